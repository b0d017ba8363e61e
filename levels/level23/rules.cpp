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
      useRule(kBow2, "zoom4", "pot1", "", "bow_hit1"),
      useRule(kKey1, "zoom8", "parrel", "", "key_hit1"),
      useRule(kKey3, "zoom10", "box1", "", "key_hit2"),
  };
  const std::vector<std::string> symbols = engine::itemNames({kSymbol1, kSymbol2, kSymbol3});
  for (auto [flag, at, from] :
       {std::tuple{"ball_hit1", "s1", "s2"}, {"ball_hit2", "s3", "s4"}, {"ball_hit3", "s5", "s6"}}) {
    all.push_back(stageRule(symbols, "zoom15", "box2", "", flag, at));
    all.back().playLabel = from;
  }
  all.push_back(useRule(kHammer, "zoom16", "bigstone", "", "hammer_hit1"));
  UseRule stones = engine::setRule(engine::Effect::Counter, engine::itemNames({kStone1, kStone2, kStone3}),
                                   "zoom19", "weightmachine", "", {"c1", "c2", "c3"}, "stone_hit",
                                   "stonesolved", engine::AfterSet::PlayFrom2);
  stones.showPart = true;
  all.push_back(stones);
  for (auto [flag, at, from] : {std::tuple{"horn_hit1", "s1", "s2"}, {"horn_hit2", "s3", "s4"}}) {
    all.push_back(stageRule(engine::itemNames({kHorn1, kHorn2}), "zoom20", "skull", "", flag, at));
    all.back().playLabel = from;
  }
  all.push_back(useRule(kKey2, "zoom21", "box3", "", "key_hit3"));
  all.push_back(useRule(kChain, "zoom23", "statue", "", "chain_hit1"));
  // The rope goes on the bow without animation; the arrow then strings it.
  all.push_back(useRule(kRope, "iner1", "bow1", "", "rope_hit1"));
  UseRule arrow = useRule(kArrow, "iner1", "bow1", "", "arrow_hit1");
  arrow.onFrame = 2;
  arrow.playFrom = 3;
  all.push_back(arrow);
  return all;
}

}  // namespace level23
