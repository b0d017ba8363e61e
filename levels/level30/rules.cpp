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
    {.item = kSquare, .scene = "zoom4", .target = "Bhit", .used = "i3_hit"},
    {.item = kScrewDriver,
     .scene = "main5",
     .target = "Screwhit",
     .used = "i1_hit",
     .effect = Effect::KeepSlot},
    {.item = kCutter,
     .scene = "main5",
     .target = "Screwhit",
     .used = "i11_hit",
     .at = "a",
     .from = "a1",
     .needs = "swaped"},
    {.item = kSword, .scene = "zoom6", .target = "Shit", .used = "i4_hit"},
    {.item = kEmptyCaste, .scene = "zoom9", .target = "Chit", .used = "i9_hit"},
    {.item = kLadder, .scene = "zoom10", .target = "Lhit", .used = "i13_hit"},
    {.item = kScrewDriver,
     .scene = "zoom11",
     .target = "Chit",
     .used = "i1_hit2",
     .effect = Effect::KeepSlot},
    {.item = kKey, .scene = "zoom12", .target = "khit", .used = "i10_hit", .needs = "i12_hit"},
    {.item = kCaste, .scene = "zoom13", .target = "ahit", .used = "i12_hit"},
    {.item = kWoodenPiece2, .scene = "iner2", .target = "Lhit", .used = "i6_hit"},
    {.item = kWoodenPieces, .scene = "iner2", .target = "Lhit", .used = "i8_hit", .at = "a", .from = "a1"},
    {.item = kRope, .scene = "iner2", .target = "Lhit", .used = "i7_hit", .at = "b", .from = "b1"},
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
