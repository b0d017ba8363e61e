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
  UseRule cigarette = useRule(11, "iner1", "woodMc", "chit", "ciggar_hitted");
  cigarette.onFrame = 0;
  cigarette.onLabel = "a2";
  cigarette.playFrom = 57;
  UseRule diamonds = set(Effect::Set, {"i17", "i20", "i19"}, "zoom31", "chestMc", "dhit", {"d1", "d2", "d3"},
                         "diamond_hitted", "alldiamond_hitted", AfterSet::PlayOn);
  diamonds.onFrame = 0;
  diamonds.onLabel = "a2";
  return {
      // Each skull holder takes its own skull; the holder itself marks whether it took the last.
      useRule(5, "zoom11", "smc1", "shit", "skull_hitted1"),
      useRule(4, "zoom12", "smc2", "shit", "skull_hitted2"),
      useRule(7, "zoom13", "smc3", "shit", "skull_hitted3"),
      useRule(6, "zoom14", "smc4", "shit", "skull_hitted4"),
      useRule(9, "iner1", "woodMc", "ohit", "oilcan_hitted"),
      cigarette,
      useRule(23, "zoom18", "snakeMc", "fhit", "firetorch_hitted"),
      useRule(13, "zoom20", "smc", "phit", "piece_hitted"),
      useRule(21, "iner4", "boxMc", "khit", "key_hitted"),
      useRule(24, "zoom33", "crownMc", "chit", "crown_hitted"),
      diamonds,
      set(Effect::Counter, {"i12", "i14", "i15"}, "zoom26", "cupMc", "bhit", {"b1", "b2", "b3"},
          "button_hitted", "allbutton_hitted", AfterSet::PlayFrom2),
      set(Effect::Counter, {"i1", "i2", "i3", "i8"}, "zoom15", "bmc", "bhit", {"b1", "b2", "b3", "b4"},
          "bone_hitted", "allbone_hitted", AfterSet::PlayFrom2),
  };
}

}  // namespace level09
