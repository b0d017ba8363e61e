// Level 22's item-use rules, in testing order. One drop fires one rule; no
// rule waits, tests the holder's visibility or keeps the slot.
#include "levels/level22/level22.h"

namespace level22 {

using engine::UseRule;

std::vector<UseRule> rules() {
  struct Row {
    int item;
    const char* scene;
    const char* target;
    const char* hit;
  };
  const Row rows[] = {
      {1, "zoom2", "aanim", ""},  {2, "zoom3", "manim", ""},   {3, "zoom4", "kanim", "hit"},
      {4, "zoom6", "kanim", ""},  {7, "zoom10", "sanim", ""},  {8, "zoom11", "banim", ""},
      {9, "zoom12", "wanim", ""}, {13, "zoom18", "lanim", ""}, {14, "zoom21", "sanim", ""},
  };
  std::vector<UseRule> all;
  for (auto& r : rows)
    all.push_back(engine::useRule(r.item, r.scene, r.target, r.hit, "i" + std::to_string(r.item) + "_hit"));
  // The Shovel digs on only once the Magnet has left the stand on "a1".
  all.push_back(engine::stageRule({"i15"}, "zoom21", "sanim", "", "i15_hit", "a1"));
  return all;
}

}  // namespace level22
