// Level 18's item-use rules, in testing order. One drop fires one rule.
#include "levels/level18/level18.h"

namespace level18 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

std::vector<UseRule> rules() {
  // The magnifier hides while the pot plays; the pot hands it back, every time.
  UseRule magnifier = engine::useRule(kMagnifier, "zoom11", "potMc", "mhit", "magnifier_hitted");
  magnifier.guard.clear();
  magnifier.effect = Effect::KeepSlot;
  // Any coin into the cup's lowest empty place.
  UseRule coins = engine::setRule(
      Effect::Counter, engine::itemNames({kCoin1, kCoin2, kCoin3, kCoin4, kCoin5, kCoin6}), "zoom24", "cupMc",
      "chit", {"c1", "c2", "c3", "c4", "c5", "c6"}, "coin_hitted", "allcoin_hitted", AfterSet::PlayFrom2);
  // Each piece of clothing onto the man, once his clue paper has been read;
  // dressed, he takes that clue paper back.
  UseRule clothes =
      engine::setRule(Effect::Set, engine::itemNames({kCap, kTie, kShirt, kPant}), "iner8", "manMc", "dhit",
                      {"d1", "d2", "d3", "d4"}, "dress_hitted", "alldress_hitted", AfterSet::PlayFrom2);
  clothes.needs = {"hint_seen"};
  clothes.afterRemoves = {kPinkCluePaper};
  return {magnifier, engine::useRule(kBlade, "iner2", "boxMc", "bhit", "blade_hitted"), coins, clothes};
}

}  // namespace level18
