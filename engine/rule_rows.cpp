/*
 * Fills rule rows and removal rows from short argument lists, naming an item by its number, so
 * item 3 becomes "i3".
 */
#include "engine/rule_rows.h"

namespace engine {

UseRule useRule(int item, const std::string& scene, const std::string& target, const std::string& hit,
                const std::string& flag) {
  UseRule r;
  r.items = {"i" + std::to_string(item)};
  r.scene = scene;
  // One flag is both the guard and the mark of use, so using the item is what shuts the rule
  // afterwards.
  r.guard = r.used = flag;
  r.target = target;
  r.hit = hit;
  return r;
}

UseRule partsRule(Effect effect, std::vector<std::string> items, const std::string& scene,
                  const std::string& target, const std::string& hit, std::vector<std::string> parts,
                  const std::string& family, const std::string& complete, AfterSet after) {
  UseRule r;
  r.items = std::move(items);
  r.scene = scene;
  r.target = target;
  r.hit = hit;
  r.effect = effect;
  r.slots = std::move(parts);
  r.counterFlags = family;
  r.complete = complete;
  r.after = after;
  return r;
}

void addUsedUp(LevelTables& t, const std::vector<std::pair<int, std::string>>& items) {
  for (auto& [item, flag] : items) {
    // The close row also carries the item's name, to match the close-up shown; the resume row
    // needs only flag and number.
    t.closeRemovals.push_back({"i" + std::to_string(item), flag, item});
    t.resumeRemovals.push_back({flag, item});
  }
}

}  // namespace engine
