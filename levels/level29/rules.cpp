// Level 29's item-use rules, in testing order; one drop fires the first rule
// that matches, no more. Every target rests on "s1" (frame 1) until its
// item arrives and plays from frame 2. The key door is hit on its keyhole `F`; the Chisel
// tries `eye1`, else `eye2`, and keeps its slot until the second eye.
#include "engine/set_rules.h"
#include "levels/level29/level29.h"

namespace level29 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

UseRule single(int item, const char* scene, const char* target, const char* flag) {
  UseRule r = engine::useRule(item, scene, target, "", flag);
  r.onLabel = "s1";
  return r;
}

// An item set's rule: each filled part is shown at once; the full set plays
// its target from frame 2 300 ms later.
// A set whose filled parts c1.. show what was put in.
UseRule shown(Effect effect, std::vector<int> items, const char* scene, const char* target,
              const char* family, const char* complete) {
  auto parts = engine::partNames('c', static_cast<int>(items.size()));
  return engine::shownSetRule(effect, engine::itemNames(items), scene, target, "", std::move(parts), family,
                              complete, AfterSet::PlayFrom2);
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  // The ghost takes the Chain and the Scroll only once the board has shown its clue.
  UseRule ghost =
      shown(Effect::Set, {kChain, kScroll}, "main5", "ghost", "ghostpart_hit", "ghostparthitsolved");
  ghost.needs = {"Clue1_Saw"};
  all.push_back(ghost);
  UseRule key = single(kKey, "zoom1", "door", "key_hit1");
  key.hit = "F";
  key.needs = {"open1"};
  all.push_back(key);
  all.push_back(single(kStand, "zoom3", "stand", "stand_hit1"));
  // The Chisel: `eye1` first, else `eye2`; the eye decides about the tool.
  for (const char* eye : {"eye1", "eye2"}) {
    UseRule r = single(kChisel, "zoom5", eye, eye[3] == '1' ? "chisel_hit1" : "chisel_hit2");
    r.effect = Effect::KeepSlot;
    r.needs = {"stand_hit1"};
    all.push_back(r);
  }
  all.push_back(shown(Effect::Counter, {kButton1, kButton2, kButton3, kButton4}, "zoom10", "box",
                      "button_hit", "buttonhitsolved"));
  all.push_back(single(kSymbol, "zoom11", "door", "symbol_hit1"));
  all.push_back(shown(Effect::Set, {kFlower1, kFlower2, kFlower3, kFlower4}, "zoom15", "box", "flower_hit",
                      "flowerhitsolved"));
  all.push_back(
      shown(Effect::Set, {kRedButton1, kRedButton2}, "zoom18", "box", "redbutton_hit", "redbuttonhitsolved"));
  all.push_back(single(kSkull, "zoom19", "hole", "skull_hit1"));
  all.push_back(single(kCandle, "zoom21", "board", "candle_hit1"));
  all.push_back(single(kSkeleton, "zoom23", "wall", "skeleton_hit1"));
  return all;
}

}  // namespace level29
