// Level 9's item-use rules, in testing order. One drop fires one rule.
#include "levels/level09/level09.h"

namespace level09 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

using engine::useRule;
constexpr auto set = engine::setRule;

std::vector<UseRule> rules() {
  // The cigarette goes on the oiled wood, resting on "a2"; its stage plays from frame 57.
  UseRule cigarette = useRule(kCigarette, "iner1", "woodMc", "chit", "ciggar_hitted");
  cigarette.onFrame = 0;
  cigarette.onLabel = "a2";
  cigarette.playFrom = 57;
  UseRule diamonds =
      set(Effect::Set, engine::itemNames({kDiamond1, kDiamond3, kDiamond2}), "zoom31", "chestMc", "dhit",
          {"d1", "d2", "d3"}, "diamond_hitted", "alldiamond_hitted", AfterSet::PlayOn);
  diamonds.onFrame = 0;
  diamonds.onLabel = "a2";
  return {
      // Each skull holder takes its own skull; the holder itself marks whether it took the last.
      useRule(kSkull2, "zoom11", "smc1", "shit", "skull_hitted1"),
      useRule(kSkull1, "zoom12", "smc2", "shit", "skull_hitted2"),
      useRule(kSkull4, "zoom13", "smc3", "shit", "skull_hitted3"),
      useRule(kSkull3, "zoom14", "smc4", "shit", "skull_hitted4"),
      useRule(kOilCan, "iner1", "woodMc", "ohit", "oilcan_hitted"),
      cigarette,
      useRule(kFireTorch, "zoom18", "snakeMc", "fhit", "firetorch_hitted"),
      useRule(kPiece, "zoom20", "smc", "phit", "piece_hitted"),
      useRule(kKey, "iner4", "boxMc", "khit", "key_hitted"),
      useRule(kCrown, "zoom33", "crownMc", "chit", "crown_hitted"),
      diamonds,
      set(Effect::Counter, engine::itemNames({kButton1, kButton2, kButton3}), "zoom26", "cupMc", "bhit",
          {"b1", "b2", "b3"}, "button_hitted", "allbutton_hitted", AfterSet::PlayFrom2),
      set(Effect::Counter, engine::itemNames({kBone1, kBone2, kBone3, kBone4}), "zoom15", "bmc", "bhit",
          {"b1", "b2", "b3", "b4"}, "bone_hitted", "allbone_hitted", AfterSet::PlayFrom2),
  };
}

}  // namespace level09
