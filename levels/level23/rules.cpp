// Level 23's item-use rules, in testing order. Every rule tests the whole
// target; the symbols, stones and horns are chains, one drop filling the
// next stage or part whichever like item it is.
#include <tuple>

#include "levels/level23/level23.h"

namespace level23 {

using engine::UseRule;

std::vector<UseRule> rules() {
  using engine::stageRule;
  using engine::useRule;
  std::vector<UseRule> all = {
      useRule(17, "zoom4", "pot1", "", "bow_hit1"),
      useRule(5, "zoom8", "parrel", "", "key_hit1"),
      useRule(18, "zoom10", "box1", "", "key_hit2"),
  };
  const std::vector<std::string> balls = {"i7", "i8", "i9"};
  for (auto [flag, at, from] :
       {std::tuple{"ball_hit1", "s1", "s2"}, {"ball_hit2", "s3", "s4"}, {"ball_hit3", "s5", "s6"}}) {
    all.push_back(stageRule(balls, "zoom15", "box2", "", flag, at));
    all.back().playLabel = from;
  }
  all.push_back(useRule(4, "zoom16", "bigstone", "", "hammer_hit1"));
  UseRule stones =
      engine::setRule(engine::Effect::Counter, {"i10", "i11", "i12"}, "zoom19", "weightmachine", "",
                      {"c1", "c2", "c3"}, "stone_hit", "stonesolved", engine::AfterSet::PlayFrom2);
  stones.showPart = true;
  all.push_back(stones);
  for (auto [flag, at, from] : {std::tuple{"horn_hit1", "s1", "s2"}, {"horn_hit2", "s3", "s4"}}) {
    all.push_back(stageRule({"i13", "i14"}, "zoom20", "skull", "", flag, at));
    all.back().playLabel = from;
  }
  all.push_back(useRule(15, "zoom21", "box3", "", "key_hit3"));
  all.push_back(useRule(19, "zoom23", "statue", "", "chain_hit1"));
  // The rope goes on the bow without animation; the arrow then strings it.
  all.push_back(useRule(1, "iner1", "bow1", "", "rope_hit1"));
  UseRule arrow = useRule(3, "iner1", "bow1", "", "arrow_hit1");
  arrow.onFrame = 2;
  arrow.playFrom = 3;
  all.push_back(arrow);
  return all;
}

}  // namespace level23
