// Level 12's item-use rules, in testing order. One drop fires one rule.
#include "levels/level12/level12.h"

namespace level12 {

using engine::AfterSet;
using engine::Effect;
using engine::stageRule;
using engine::UseRule;
using engine::useRule;

std::vector<UseRule> rules() {
  UseRule stars =
      engine::setRule(Effect::Set, {"i1", "i2", "i3", "i8"}, "zoom16", "starMc", "shit",
                      {"s1", "s2", "s3", "s4"}, "star_hitted", "allstar_hitted", AfterSet::PlayFrom2);
  stars.showPart = true;
  return {
      useRule(17, "zoom23", "wall", "rhit", "readyknife_hitted"),
      useRule(16, "zoom28", "doorMc", "hhit", "hole_hitted"),
      useRule(19, "zoom27", "lockMc", "khit", "key_hitted"),
      useRule(4, "iner2", "shoeMc", "phit", "paste_hitted"),
      useRule(18, "main3", "lightMc", "rhit", "rocket_hitted"),
      useRule(11, "iner3", "kmc", "chit", "cloth_hitted2"),
      stageRule({"i5"}, "iner2", "shoeMc", "bhit", "brush_hitted", "a3"),
      stageRule({"i9", "i12"}, "zoom24", "cupMc", "lhit", "lever_hitted1"),
      stageRule({"i9", "i12"}, "zoom24", "cupMc", "lhit", "lever_hitted2",
                "a2"),  // tried only when the first did not fire
      stageRule({"i7"}, "iner2", "shoeMc", "chit", "cloth_hitted1", "a4"),
      stars,
  };
}

}  // namespace level12
