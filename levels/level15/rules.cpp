// Level 15's item-use rules, in testing order. One drop fires one rule.
#include "levels/level15/level15.h"

namespace level15 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;
using engine::useRule;

namespace {

// The magnet hides while its target plays; the target decides what becomes of it.
UseRule magnet(const std::string& scene, const std::string& target, const std::string& flag) {
  UseRule r = useRule(kMagnet, scene, target, "mhit", flag);
  r.effect = Effect::KeepSlot;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  std::vector<UseRule> all = {
      magnet("zoom2", "holeMc", "magnet_hitted1"),
      magnet("zoom3", "lmc", "magnet_hitted2"),
      useRule(kTornPlate, "iner1", "pmc", "phit", "piece_hitted"),
      engine::stageRule({engine::itemName(kDuster)}, "iner1", "pmc", "dhit", "duster_hitted", "a2"),
      useRule(kPlug, "zoom6", "lampMc", "phit", "plug_hitted"),
  };
  // Any coin into the piggy bank's next stage: the first stage that rests fires.
  const std::vector<int> coins = {kCoin1, kCoin2, kCoin3, kCoin4, kCoin5};
  all.push_back(useRule(coins, "iner4", "pigMc", "chit", "coin_hitted1"));
  for (int k = 2; k <= 5; ++k)
    all.push_back(engine::stageRule(engine::itemNames(coins), "iner4", "pigMc", "chit",
                                    "coin_hitted" + std::to_string(k), "a" + std::to_string(k)));
  all.push_back(useRule(kLever, "zoom23", "lmc", "lhit", "lever_hitted"));
  UseRule dolls = engine::setRule(Effect::Set, engine::itemNames({kDoll1, kDoll2, kDoll3, kDoll4, kDoll5}),
                                  "zoom22", "dollMc", "dhit", {"d1", "d2", "d3", "d4", "d5"}, "doll_hitted",
                                  "alldoll_hitted", AfterSet::PlayFrom2);
  dolls.showPart = true;
  all.push_back(dolls);
  return all;
}

}  // namespace level15
