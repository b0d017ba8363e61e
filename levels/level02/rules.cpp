// Level 2's item-use rules, in testing order. One drop fires one rule.
#include "levels/level02/level02.h"

namespace level02 {

using engine::AfterSet;
using engine::Effect;
using engine::itemNames;
using engine::setRule;
using engine::UseRule;
using engine::useRule;

// The strings are instance names and must match the art: the syringe rule aims at "shit", the hit
// area that addTargets gives the hand.
std::vector<UseRule> rules() {
  UseRule coins = setRule(Effect::Counter, itemNames({kCoin1, kCoin2, kCoin3}), "zoom10", "cmc", "chit",
                          {"c1", "c2", "c3"}, "coin_hitted", "allcoins_hitted", AfterSet::PlayOn);
  // The cutter and the coins share the target "chit" on "cmc", so the coin rule is tied to label
  // "a2", the stage after the wire is cut, instead of a frame number.
  coins.onFrame = 0;
  coins.onLabel = "a2";
  // The sets end differently: the buttons play on from frame 2, while the Man and the Coffin go to
  // frame 2, where the path begins.
  return {
      useRule(kSyringe, "zoom3", "handMc", "shit", "syringe_hitted"),
      useRule(kLighter, "iner1", "simMc", "lhit", "lighter_hitted"),
      useRule(kCloth, "iner4", "cupMc", "chit", "cloth_hitted"),
      useRule(kCutter, "zoom10", "cmc", "chit", "cutter_hitted"),
      useRule(kZipOpener, "iner2", "purseMc", "zhit", "zip_hitted"),
      useRule(kKey, "zoom16", "cageMc", "khit", "key_hitted1"),
      coins,
      setRule(Effect::Set, itemNames({kButton1, kButton2, kButton3, kButton4}), "zoom23", "puzzleMc", "bhit",
              {"b1", "b2", "b3", "b4"}, "button_hitted", "allbuttons_hitted", AfterSet::PlayFrom2),
      setRule(Effect::Set, itemNames({kMan, kCoffin}), "zoom26", "puzzleMc2", "ihit", {"i1", "i2"},
              "item_hitted", "allitems_hitted", AfterSet::GoTo2),
  };
}

}  // namespace level02
