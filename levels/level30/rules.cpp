// Level 30's item-use rules, in testing order. Every target is hit through
// its child `f`; no rule tests the holder's visibility. The screw panel and
// the ladder take their items in turn, each waiting on its own rest label.
#include "levels/level30/level30.h"

namespace level30 {

using engine::Effect;
using engine::UseRule;

namespace {

struct Row {
  int item;
  const char* scene;
  const char* target;
  const char* used;
  const char* at = "";    // rest label it waits on ("": frame 1)
  const char* from = "";  // start label it plays ("": frame 2)
  const char* needs = "";
  Effect effect = Effect::Use;
};

const Row kRows[] = {
    {3, "zoom4", "Bhit", "i3_hit"},
    {1, "main5", "Screwhit", "i1_hit", "", "", "", Effect::KeepSlot},
    {11, "main5", "Screwhit", "i11_hit", "a", "a1", "swaped"},
    {4, "zoom6", "Shit", "i4_hit"},
    {9, "zoom9", "Chit", "i9_hit"},
    {13, "zoom10", "Lhit", "i13_hit"},
    {1, "zoom11", "Chit", "i1_hit2", "", "", "", Effect::KeepSlot},
    {10, "zoom12", "khit", "i10_hit", "", "", "i12_hit"},
    {12, "zoom13", "ahit", "i12_hit"},
    {6, "iner2", "Lhit", "i6_hit"},
    {8, "iner2", "Lhit", "i8_hit", "a", "a1"},
    {7, "iner2", "Lhit", "i7_hit", "b", "b1"},
};

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  for (auto& r : kRows) {
    UseRule u = engine::useRule(r.item, r.scene, r.target, "f", r.used);
    u.effect = r.effect;
    if (*r.at) {
      u.onFrame = 0;
      u.onLabel = r.at;
      u.playLabel = r.from;
    }
    if (*r.needs) u.needs = {r.needs};
    all.push_back(u);
  }
  return all;
}

}  // namespace level30
