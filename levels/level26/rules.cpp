// Level 26's item-use rules, in testing order. Each waits on its target's
// frame 1 ("s1") and tests the whole target clip, or the star box's drop area.
// The two sets take each item into its own slot and act 500 ms after the fourth.
#include "engine/set_rules.h"
#include "levels/level26/level26.h"

namespace level26 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

// A set of four whose filled slots c1..c4 show what was put in, 500 ms from the fourth to its `after`.
UseRule fourSet(std::vector<int> items, const char* scene, const char* target, const char* hit,
                const char* family, const char* complete, AfterSet after) {
  UseRule r = engine::shownSetRule(Effect::Set, engine::itemNames(items), scene, target, hit,
                                   engine::partNames('c', 4), family, complete, after);
  r.delayMs = 500;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  UseRule door = fourSet({kDoorSymbol1, kDoorSymbol2, kDoorSymbol3, kDoorSymbol4}, "zoom16", "door", "",
                         "symbol_hit", "symbolhitsolved", AfterSet::GoTo2);
  door.onLabel = "s1";
  all.push_back(door);
  all.push_back(engine::useRule(kHook, "zoom21", "ground", "", "hook_hit1"));
  all.push_back(fourSet({kStar1, kStar2, kStar3, kStar4}, "zoom22", "box", "chit", "star_hit",
                        "starhitsolved", AfterSet::PlayFrom2));
  all.push_back(engine::useRule(kKey, "zoom23", "door", "", "key_hit1"));
  return all;
}

}  // namespace level26
