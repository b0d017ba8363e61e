// Level 12's item-use rules, in testing order. One drop fires one rule.
#include "levels/level12/level12.h"

namespace level12 {

using engine::AfterSet;
using engine::Effect;
using engine::itemName;
using engine::itemNames;
using engine::stageRule;
using engine::UseRule;
using engine::useRule;

std::vector<UseRule> rules() {
  // The star rule is a named variable because showPart is set on it after setRule returns. The
  // list below copies the rule, so any such change has to come before the return.
  UseRule stars =
      engine::setRule(Effect::Set, itemNames(kStars), "zoom16", "starMc", "shit", {"s1", "s2", "s3", "s4"},
                      "star_hitted", "allstar_hitted", AfterSet::PlayFrom2);
  stars.showPart = true;
  // Both lever rules accept the same two levers on the same target, so either lever can go in
  // first. Keep "lever_hitted1" ahead of "lever_hitted2", because the list order is the testing
  // order.
  return {
      useRule(kWrappedKnife, "zoom23", "wall", "rhit", "readyknife_hitted"),
      useRule(kTessaloop, "zoom28", "doorMc", "hhit", "hole_hitted"),
      useRule(kKey, "zoom27", "lockMc", "khit", "key_hitted"),
      useRule(kPaste, "iner2", "shoeMc", "phit", "paste_hitted"),
      useRule(kRocket, "main3", "lightMc", "rhit", "rocket_hitted"),
      useRule(kCloth2, "iner3", "kmc", "chit", "cloth_hitted2"),
      stageRule({itemName(kBrush)}, "iner2", "shoeMc", "bhit", "brush_hitted", "a3"),
      stageRule(itemNames({kLever1, kLever2}), "zoom24", "cupMc", "lhit", "lever_hitted1"),
      stageRule(itemNames({kLever1, kLever2}), "zoom24", "cupMc", "lhit", "lever_hitted2",
                "a2"),  // tried only when the first did not fire
      stageRule({itemName(kCloth1)}, "iner2", "shoeMc", "chit", "cloth_hitted1", "a4"),
      stars,
  };
}

}  // namespace level12
