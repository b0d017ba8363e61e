/*
 * Numbers part names from 1 and makes set rules that show their parts, leaving every field but
 * showPart to setRule.
 */
#include "engine/set_rules.h"

#include <utility>

namespace engine {

std::vector<std::string> partNames(char letter, int count) {
  std::vector<std::string> names;
  // Letter 'c' and count 3 give "c1", "c2", "c3"; a count of 0 or less gives an empty list.
  for (int k = 1; k <= count; ++k) names.push_back(letter + std::to_string(k));
  return names;
}

UseRule shownSetRule(Effect effect, std::vector<std::string> items, const std::string& scene,
                     const std::string& target, const std::string& hit, std::vector<std::string> parts,
                     const std::string& family, const std::string& complete, AfterSet after) {
  UseRule r =
      setRule(effect, std::move(items), scene, target, hit, std::move(parts), family, complete, after);
  r.showPart = true;
  return r;
}

}  // namespace engine
