// Level 27's item-use rules, in testing order. Every hit is the whole target
// clip; no rule tests the holder's visibility. A staged target's second
// stage waits on its rest label "s3" and plays on from there.
#include "levels/level27/level27.h"

namespace level27 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

UseRule box(std::vector<std::string> items, const char* scene, const char* family, const char* complete) {
  std::vector<std::string> parts;
  for (std::size_t k = 1; k <= items.size(); ++k) parts.push_back("c" + std::to_string(k));
  UseRule r = engine::setRule(Effect::Set, std::move(items), scene, "box", "", parts, family, complete,
                              AfterSet::PlayFrom2);
  r.showPart = true;
  return r;
}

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
      all.push_back(engine::stageRule({"i" + std::to_string(r.item)}, r.scene, r.target, "", r.flag, r.at));
  };
  add({{2, "zoom3", "tree", "hammer_hit1"}});
  all.push_back(box({"i1", "i3"}, "zoom4", "symbol_hit", "symbolhitsolved"));
  all.push_back(box({"i10", "i11", "i22"}, "zoom16", "ball_hit", "ballhitsolved"));
  add({{14, "zoom19", "parrothome", "knife_hit1"},
       {21, "zoom20", "snake", "magudi_hit1"},
       {23, "zoom20", "snake", "hook_hit1", "s3"},
       {24, "zoom21", "birds", "house_hit1"},
       {18, "zoom23", "box", "flower_hit1"},
       {19, "zoom24", "door", "key_hit1"},
       {4, "iner1", "magudi", "player_hit1"},
       {6, "iner2", "magudi", "coconut_hit1"},
       {7, "iner2", "magudi", "magudipart_hit1", "s3"},
       {13, "iner4", "hook", "rope_hit1"},
       {12, "iner4", "hook", "hook_hit2", "s3"},
       {16, "iner5", "house", "snake_hit1"}});
  return all;
}

}  // namespace level27
