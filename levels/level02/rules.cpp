// Level 2's item-use rules, in testing order. One drop fires one rule.
#include "levels/level02/level02.h"

namespace level02 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

using engine::setRule;
using engine::useRule;

std::vector<UseRule> rules() {
  UseRule coins = setRule(Effect::Counter, {"i1", "i3", "i6"}, "zoom10", "cmc", "chit", {"c1", "c2", "c3"},
                          "coin_hitted", "allcoins_hitted", AfterSet::PlayOn);
  coins.onFrame = 0;
  coins.onLabel = "a2";
  return {
      useRule(2, "zoom3", "handMc", "shit", "syringe_hitted"),
      useRule(4, "iner1", "simMc", "lhit", "lighter_hitted"),
      useRule(15, "iner4", "cupMc", "chit", "cloth_hitted"),
      useRule(21, "zoom10", "cmc", "chit", "cutter_hitted"),
      useRule(7, "iner2", "purseMc", "zhit", "zip_hitted"),
      useRule(11, "zoom16", "cageMc", "khit", "key_hitted1"),
      coins,
      setRule(Effect::Set, {"i9", "i10", "i13", "i16"}, "zoom23", "puzzleMc", "bhit",
              {"b1", "b2", "b3", "b4"}, "button_hitted", "allbuttons_hitted", AfterSet::PlayFrom2),
      setRule(Effect::Set, {"i20", "i19"}, "zoom26", "puzzleMc2", "ihit", {"i1", "i2"}, "item_hitted",
              "allitems_hitted", AfterSet::GoTo2),
  };
}

}  // namespace level02
