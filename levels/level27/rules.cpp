// Level 27's item-use rules, in testing order. Every hit is the whole target
// clip; no rule tests the holder's visibility. A staged target's second
// stage waits on its rest label "s3" and plays on from there.
#include "engine/set_rules.h"
#include "levels/level27/level27.h"

namespace level27 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

struct One {
  int item;
  const char* scene;
  const char* target;
  const char* flag;
  const char* at = "";  // the rest label it waits on ("" frame 1)
};

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all;
  auto add = [&](std::initializer_list<One> rows) {
    for (auto& r : rows)
      all.push_back(engine::stageRule({engine::itemName(r.item)}, r.scene, r.target, "", r.flag, r.at));
  };
  add({{.item = kAxe, .scene = "zoom3", .target = "tree", .flag = "hammer_hit1"}});
  all.push_back(engine::shownSetRule(Effect::Set, engine::itemNames({kSymbol1, kSymbol2}), "zoom4", "box", "",
                                     engine::partNames('c', 2), "symbol_hit", "symbolhitsolved",
                                     AfterSet::PlayFrom2));
  all.push_back(engine::shownSetRule(Effect::Set, engine::itemNames({kBall1, kBall2, kBall3}), "zoom16",
                                     "box", "", engine::partNames('c', 3), "ball_hit", "ballhitsolved",
                                     AfterSet::PlayFrom2));
  add({
      {.item = kKnife, .scene = "zoom19", .target = "parrothome", .flag = "knife_hit1"},
      {.item = kMagudi, .scene = "zoom20", .target = "snake", .flag = "magudi_hit1"},
      {.item = kHook2, .scene = "zoom20", .target = "snake", .flag = "hook_hit1", .at = "s3"},
      {.item = kCage2, .scene = "zoom21", .target = "birds", .flag = "house_hit1"},
      {.item = kFlower, .scene = "zoom23", .target = "box", .flag = "flower_hit1"},
      {.item = kKey, .scene = "zoom24", .target = "door", .flag = "key_hit1"},
      {.item = kTool, .scene = "iner1", .target = "magudi", .flag = "player_hit1"},
      {.item = kMagudiPart1, .scene = "iner2", .target = "magudi", .flag = "coconut_hit1"},
      {.item = kMagudiPart2, .scene = "iner2", .target = "magudi", .flag = "magudipart_hit1", .at = "s3"},
      {.item = kRope, .scene = "iner4", .target = "hook", .flag = "rope_hit1"},
      {.item = kHook1, .scene = "iner4", .target = "hook", .flag = "hook_hit2", .at = "s3"},
      {.item = kSnake, .scene = "iner5", .target = "house", .flag = "snake_hit1"},
  });
  return all;
}

}  // namespace level27
