// Level 28's item-use rules: one chain keyed on the item id, so one drop
// fires the first row that fits and no other. Sticks and the first Hammer
// go to the pegs of the tree in "zoom12", tried in the order i1, i2, i3 and
// hit through the tree; a stick stops its peg on "s2", the Hammer keeps its
// slot while a peg is struck from "s3".
#include "engine/set_rules.h"
#include "levels/level28/level28.h"

namespace level28 {

using engine::AfterSet;
using engine::Effect;
using engine::itemNames;
using engine::UseRule;

namespace {

// A peg of the tree: any of `items` while it rests on `at`.
UseRule peg(int k, std::vector<std::string> items, const char* at, const char* family) {
  std::string flag = family + std::to_string(k);
  UseRule r = engine::stageRule(std::move(items), "zoom12", "tree.i" + std::to_string(k), "", flag, at);
  r.hitParent = true;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  all.push_back(engine::useRule(kSpade, "zoom6", "box", "", "spade_hit1"));
  for (int k = 1; k <= 3; ++k) {
    UseRule stick = peg(k, itemNames({kStick1, kStick2, kStick3}), "s1", "wood_hit");
    stick.stopLabel = "s2";
    all.push_back(stick);
  }
  for (int k = 1; k <= 3; ++k) {
    UseRule stroke = peg(k, itemNames({kHammer1}), "s2", "hammer_hit");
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
      {.item = kKey, .scene = "zoom16", .target = "box", .flag = "key_hit1"},
      {.item = kHammer2, .scene = "zoom18", .target = "box", .flag = "plier_hit1"},
      {.item = kHook, .scene = "zoom22", .target = "box", .flag = "hook_hit1"},
      {.item = kCutter, .scene = "zoom24", .target = "tree", .flag = "cutter_hit1"},
      {.item = kLeaf, .scene = "zoom25", .target = "fire", .flag = "leaf_hit1"},
      {.item = kFire, .scene = "zoom26", .target = "fire", .flag = "fire_hit1"},
  };
  for (auto& r : ones) all.push_back(engine::useRule(r.item, r.scene, r.target, "", r.flag));
  all.push_back(engine::shownSetRule(Effect::Set, itemNames({kSymbol1, kSymbol2, kSymbol3}), "zoom28", "box",
                                     "chit", engine::partNames('c', 3), "symbol_hit", "symbolhitsolved",
                                     AfterSet::PlayFrom2));
  UseRule bow = engine::stageRule(itemNames({kBow}), "zoom29", "board", "", "bow_hit1", "s1");
  bow.stopLabel = "s2";
  all.push_back(bow);
  UseRule arrow = engine::stageRule(itemNames({kArrow}), "zoom29", "board", "", "arrow_hit1", "s2");
  arrow.playLabel = "s3";
  all.push_back(arrow);
  all.push_back(engine::shownSetRule(Effect::Counter, itemNames({kButton1, kButton2, kButton3, kButton4}),
                                     "zoom32", "box", "chit", engine::partNames('c', 4), "button_hit",
                                     "buttonhitsolved", AfterSet::GoTo2));
  return all;
}

}  // namespace level28
