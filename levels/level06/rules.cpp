// Level 6's item-use rules, in testing order. One drop fires one rule.
#include "levels/level06/level06.h"

namespace level06 {

using engine::AfterSet;
using engine::Effect;
using engine::itemNames;
using engine::setRule;
using engine::UseRule;
using engine::useRule;

// A flag named here is what makes a prop respond: kKey on zoom37 gives key_hitted2, the flag of
// the locked cabinet in addTargets(). Scene, hit area and flag must each match the prop's own
// strings.
std::vector<UseRule> rules() {
  // The symbol panel fills its slots in its own order: b1, b2, b4, b3, b5.
  UseRule symbols = setRule(Effect::Counter, itemNames({kSymbol1, kSymbol2, kSymbol3, kSymbol4, kSymbol5}),
                            "zoom12", "phit9", "chit", {"b1", "b2", "b3", "b4", "b5"}, "button_hitted",
                            "allbuttons_hitted", AfterSet::PlayOn);
  // Positions in the slot list, counted from 1: the third symbol goes to b4, at x = 80 on the
  // panel, and the fourth to b3, at x = 0.
  symbols.order = {1, 2, 4, 3, 5};
  symbols.onFrame = 0;
  // Matches the waitLabel of the symbol panel's target in addSymbolPanel().
  symbols.onLabel = "a2";
  return {
      useRule(kStick1, "zoom4", "phit1", "mc", "syringe_hitted"),
      useRule(kStick2, "zoom5", "phit2", "mc", "lighter_hitted"),
      useRule(kHandle1, "zoom18", "phit3", "mc", "cloth_hitted"),
      useRule(kScrewDriver, "zoom22", "phit4", "mc", "cutter_hitted"),
      useRule(kHandle2, "zoom32", "phit5", "mc", "zip_hitted"),
      useRule(kKnife, "zoom36", "phit6", "mc", "key_hitted1"),
      useRule(kKey, "zoom37", "phit7", "mc", "key_hitted2"),
      useRule(kFluePluge, "zoom43", "phit8", "mc", "key_hitted3"),
      symbols,
      setRule(Effect::Set, itemNames({kSymbol7, kSymbol6}), "zoom31", "phit10", "bhit", {"b1", "b2"},
              "coin_hitted", "allcoins_hitted", AfterSet::GoTo2),
      setRule(Effect::Set, itemNames({kWheel2, kWheel1, kWheel3}), "zoom44", "phit11", "ihit",
              {"i1", "i2", "i3"}, "item_hitted", "allitems_hitted", AfterSet::Nothing),
  };
}

}  // namespace level06
