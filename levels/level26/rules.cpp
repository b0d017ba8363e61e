// Level 26's item-use rules, in testing order. Each waits on its target's
// frame 1 ("s1") and tests the whole target clip, or the star box's drop area.
// The two sets take each item into its own slot and act 500 ms after the fourth.
#include "levels/level26/level26.h"

namespace level26 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

UseRule set(std::vector<std::string> items, const char* scene, const char* target, const char* hit,
            const char* family, const char* complete, AfterSet after) {
  UseRule r = engine::setRule(Effect::Set, std::move(items), scene, target, hit, {"c1", "c2", "c3", "c4"},
                              family, complete, after);
  r.showPart = true;
  r.delayMs = 500;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  UseRule door = set({"i15", "i16", "i17", "i18"}, "zoom16", "door", "", "symbol_hit", "symbolhitsolved",
                     AfterSet::GoTo2);
  door.onLabel = "s1";
  all.push_back(door);
  all.push_back(engine::useRule(12, "zoom21", "ground", "", "hook_hit1"));
  all.push_back(set({"i9", "i10", "i11", "i13"}, "zoom22", "box", "chit", "star_hit", "starhitsolved",
                    AfterSet::PlayFrom2));
  all.push_back(engine::useRule(14, "zoom23", "door", "", "key_hit1"));
  return all;
}

}  // namespace level26
