// Level 2's item-use rules, in testing order. One drop fires one rule.
#include "engine/rule_rows.h"
#include "levels/level02/level02.h"

namespace level02 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

constexpr auto use = engine::useRule;
constexpr auto set = engine::partsRule;

std::vector<UseRule> rules() {
  UseRule coins = set(Effect::Counter, {"i1", "i3", "i6"}, "zoom10", "cmc", "chit", {"c1", "c2", "c3"},
                      "coin_hitted", "allcoins_hitted", AfterSet::PlayOn);
  coins.onFrame = 0;
  coins.onLabel = "a2";
  return {
      use(2, "zoom3", "handMc", "shit", "syringe_hitted"),
      use(4, "iner1", "simMc", "lhit", "lighter_hitted"),
      use(15, "iner4", "cupMc", "chit", "cloth_hitted"),
      use(21, "zoom10", "cmc", "chit", "cutter_hitted"),
      use(7, "iner2", "purseMc", "zhit", "zip_hitted"),
      use(11, "zoom16", "cageMc", "khit", "key_hitted1"),
      coins,
      set(Effect::Set, {"i9", "i10", "i13", "i16"}, "zoom23", "puzzleMc", "bhit", {"b1", "b2", "b3", "b4"},
          "button_hitted", "allbuttons_hitted", AfterSet::PlayFrom2),
      set(Effect::Set, {"i20", "i19"}, "zoom26", "puzzleMc2", "ihit", {"i1", "i2"}, "item_hitted",
          "allitems_hitted", AfterSet::GoTo2),
  };
}

}  // namespace level02
