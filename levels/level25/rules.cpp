// Level 25's item-use rules, in testing order. Every hit is the whole target
// clip; no rule tests the holder's visibility. The sticks on the ground and
// the planks on the path are chains: one drop fires the first stage that waits.
#include "engine/set_rules.h"
#include "levels/level25/level25.h"

namespace level25 {

using engine::AfterSet;
using engine::Effect;
using engine::itemNames;
using engine::UseRule;

namespace {

// The stages of a staged target: `items` at rest label `at` set `flag`.
struct Stage {
  std::vector<std::string> items;
  const char* at;
  const char* flag;
};

// One item on a target's whole clip.
struct One {
  int item;
  const char* scene;
  const char* target;
  const char* flag;
};

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  const auto boxParts = engine::partNames('i', 3);
  all.push_back(engine::shownSetRule(Effect::Set, itemNames({kFlower1, kFlower2, kFlower3}), "zoom5", "box",
                                     "", boxParts, "flower_hit", "flowerhitsolved", AfterSet::PlayFrom2));
  const auto sticks = itemNames({kStick1, kStick2, kStick3}), woods = itemNames({kWood1, kWood2, kWood3});
  const Stage ground[] = {
      {itemNames({kSpade}), "", "spade_hit1"},  {sticks, "s3", "plantstick_hit1"},
      {sticks, "s5", "plantstick_hit2"},        {sticks, "s7", "plantstick_hit3"},
      {itemNames({kLeaf}), "s9", "leafs_hit1"}, {itemNames({kStone}), "s11", "stone_hit1"},
      {itemNames({kNut3}), "s13", "nut_hit1"},
  };
  for (auto& s : ground) all.push_back(engine::stageRule(s.items, "zoom14", "ground", "", s.flag, s.at));
  const One before[] = {
      {.item = kNut4, .scene = "zoom15", .target = "wood", .flag = "nut_hit2"},
      {.item = kFrog, .scene = "zoom17", .target = "bug", .flag = "frog_hit1"},
      {.item = kBug, .scene = "zoom18", .target = "bird", .flag = "bug_hit1"},
      {.item = kWorm, .scene = "zoom20", .target = "bird", .flag = "worm_hit1"},
  };
  for (auto& r : before) all.push_back(engine::useRule(r.item, r.scene, r.target, "", r.flag));
  all.push_back(engine::shownSetRule(Effect::Set, itemNames({kFeather1, kFeather2, kFeather3}), "zoom22",
                                     "box", "", boxParts, "feather_hit", "featherhitsolved",
                                     AfterSet::PlayFrom2));
  const Stage path[] = {{woods, "", "wood_hit1"}, {woods, "s3", "wood_hit2"}, {woods, "s5", "wood_hit3"}};
  for (auto& s : path) all.push_back(engine::stageRule(s.items, "zoom23", "path", "", s.flag, s.at));
  const One after[] = {
      {.item = kCutter, .scene = "zoom26", .target = "grass", .flag = "cutter_hit1"},
      {.item = kHook2, .scene = "zoom28", .target = "water", .flag = "hook_hit1"},
      {.item = kHammer, .scene = "zoom30", .target = "pot", .flag = "hammer_hit1"},
      {.item = kBoatPart, .scene = "zoom32", .target = "boat", .flag = "boatpart_hit1"},
      {.item = kStick4, .scene = "iner1", .target = "nut", .flag = "stick_hit1"},
      {.item = kHook1, .scene = "iner3", .target = "hook", .flag = "hook_hit2"},
      {.item = kKnife, .scene = "iner4", .target = "shoe", .flag = "knife_hit1"},
      {.item = kCluePiece2, .scene = "iner5", .target = "cluepaper", .flag = "cluepiece_hit1"},
  };
  for (auto& r : after) all.push_back(engine::useRule(r.item, r.scene, r.target, "", r.flag));
  return all;
}

}  // namespace level25
