// Level 28's item-use rules: one chain keyed on the item id, so one drop
// fires the first row that fits and no other. Sticks and the first Hammer
// go to the pegs of the tree in "zoom12", tried in the order i1, i2, i3 and
// hit through the tree; a stick stops its peg on "s2", the Hammer keeps its
// slot while a peg is struck from "s3".
#include "levels/level28/level28.h"

namespace level28 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

// A peg of the tree: any of `items` while it rests on `at`.
UseRule peg(int k, std::vector<std::string> items, const char* at, const char* family) {
  std::string flag = family + std::to_string(k);
  UseRule r = engine::stageRule(std::move(items), "zoom12", "tree.i" + std::to_string(k), "", flag, at);
  r.hitParent = true;
  return r;
}

UseRule parts(Effect effect, std::vector<std::string> items, const char* scene, int n, const char* family,
              const char* complete, AfterSet after) {
  std::vector<std::string> places;
  for (int k = 1; k <= n; ++k) places.push_back("c" + std::to_string(k));
  UseRule r =
      engine::setRule(effect, std::move(items), scene, "box", "chit", places, family, complete, after);
  r.showPart = true;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  all.push_back(engine::useRule(2, "zoom6", "box", "", "spade_hit1"));
  for (int k = 1; k <= 3; ++k) {
    UseRule stick = peg(k, {"i1", "i4", "i5"}, "s1", "wood_hit");
    stick.stopLabel = "s2";
    all.push_back(stick);
  }
  for (int k = 1; k <= 3; ++k) {
    UseRule stroke = peg(k, {"i3"}, "s2", "hammer_hit");
    stroke.effect = Effect::KeepSlot;
    stroke.playLabel = "s3";
    all.push_back(stroke);
  }
  struct One {
    int item;
    const char* scene;
    const char* target;
    const char* flag;
  };
  const One ones[] = {
      {7, "zoom16", "box", "key_hit1"},    {9, "zoom18", "box", "plier_hit1"},
      {12, "zoom22", "box", "hook_hit1"},  {14, "zoom24", "tree", "cutter_hit1"},
      {15, "zoom25", "fire", "leaf_hit1"}, {16, "zoom26", "fire", "fire_hit1"},
  };
  for (auto& r : ones) all.push_back(engine::useRule(r.item, r.scene, r.target, "", r.flag));
  all.push_back(parts(Effect::Set, {"i13", "i17", "i18"}, "zoom28", 3, "symbol_hit", "symbolhitsolved",
                      AfterSet::PlayFrom2));
  UseRule bow = engine::stageRule({"i11"}, "zoom29", "board", "", "bow_hit1", "s1");
  bow.stopLabel = "s2";
  all.push_back(bow);
  UseRule arrow = engine::stageRule({"i6"}, "zoom29", "board", "", "arrow_hit1", "s2");
  arrow.playLabel = "s3";
  all.push_back(arrow);
  all.push_back(parts(Effect::Counter, {"i10", "i19", "i20", "i21"}, "zoom32", 4, "button_hit",
                      "buttonhitsolved", AfterSet::GoTo2));
  return all;
}

}  // namespace level28
