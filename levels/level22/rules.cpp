// Level 22's item-use rules, in testing order. One drop fires one rule; no
// rule waits, tests the holder's visibility or keeps the slot. Each rule's
// used flag is its item's name + "_hit".
#include "levels/level22/level22.h"

namespace level22 {

using engine::itemName;
using engine::UseRule;

std::vector<UseRule> rules() {
  struct Row {
    int item;
    const char* scene;
    const char* target;
    const char* hit;
  };
  const Row rows[] = {
      {.item = kAxe, .scene = "zoom2", .target = "aanim", .hit = ""},
      {.item = kMushroom, .scene = "zoom3", .target = "manim", .hit = ""},
      {.item = kKey1, .scene = "zoom4", .target = "kanim", .hit = "hit"},
      {.item = kKey2, .scene = "zoom6", .target = "kanim", .hit = ""},
      {.item = kScrewDriver, .scene = "zoom10", .target = "sanim", .hit = ""},
      {.item = kBucket, .scene = "zoom11", .target = "banim", .hit = ""},
      {.item = kWaterBucket, .scene = "zoom12", .target = "wanim", .hit = ""},
      {.item = kLighter, .scene = "zoom18", .target = "lanim", .hit = ""},
      {.item = kMagnet, .scene = "zoom21", .target = "sanim", .hit = ""},
  };
  std::vector<UseRule> all;
  for (auto& r : rows)
    all.push_back(engine::useRule(r.item, r.scene, r.target, r.hit, itemName(r.item) + "_hit"));
  // The Shovel digs on only once the Magnet has left the stand on "a1".
  all.push_back(
      engine::stageRule({itemName(kShovel)}, "zoom21", "sanim", "", itemName(kShovel) + "_hit", "a1"));
  return all;
}

}  // namespace level22
