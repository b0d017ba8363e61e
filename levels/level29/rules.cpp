// Level 29's item-use rules, in testing order; one drop fires the first rule
// that matches, no more. Every target rests on "s1" (frame 1) until its
// item arrives and plays from frame 2. The key door is hit on its keyhole `F`; the Chisel
// tries `eye1`, else `eye2`, and keeps its slot until the second eye.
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
UseRule set(Effect effect, std::vector<std::string> items, const char* scene, const char* target, int parts,
            const char* family, const char* complete) {
  std::vector<std::string> names;
  for (int k = 1; k <= parts; ++k) names.push_back("c" + std::to_string(k));
  UseRule r = engine::setRule(effect, std::move(items), scene, target, "", names, family, complete,
                              AfterSet::PlayFrom2);
  r.showPart = true;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  // The ghost takes the Chain and the Scroll only once the board has shown its clue.
  UseRule ghost =
      set(Effect::Set, {"i17", "i20"}, "main5", "ghost", 2, "ghostpart_hit", "ghostparthitsolved");
  ghost.needs = {"Clue1_Saw"};
  all.push_back(ghost);
  UseRule key = single(14, "zoom1", "door", "key_hit1");
  key.hit = "F";
  key.needs = {"open1"};
  all.push_back(key);
  all.push_back(single(1, "zoom3", "stand", "stand_hit1"));
  // The Chisel: `eye1` first, else `eye2`; the eye decides about the tool.
  for (const char* eye : {"eye1", "eye2"}) {
    UseRule r = single(3, "zoom5", eye, eye[3] == '1' ? "chisel_hit1" : "chisel_hit2");
    r.effect = Effect::KeepSlot;
    r.needs = {"stand_hit1"};
    all.push_back(r);
  }
  all.push_back(
      set(Effect::Counter, {"i4", "i5", "i6", "i7"}, "zoom10", "box", 4, "button_hit", "buttonhitsolved"));
  all.push_back(single(21, "zoom11", "door", "symbol_hit1"));
  all.push_back(
      set(Effect::Set, {"i10", "i11", "i12", "i13"}, "zoom15", "box", 4, "flower_hit", "flowerhitsolved"));
  all.push_back(set(Effect::Set, {"i9", "i22"}, "zoom18", "box", 2, "redbutton_hit", "redbuttonhitsolved"));
  all.push_back(single(16, "zoom19", "hole", "skull_hit1"));
  all.push_back(single(18, "zoom21", "board", "candle_hit1"));
  all.push_back(single(19, "zoom23", "wall", "skeleton_hit1"));
  return all;
}

}  // namespace level29
