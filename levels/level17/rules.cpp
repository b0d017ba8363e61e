// Level 17's item-use rules, in testing order. One drop fires one rule.
#include "levels/level17/level17.h"

namespace level17 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

// Any of four like items into the board's next free place b1..b4.
UseRule board(std::vector<std::string> items, const std::string& scene, const std::string& target,
              const std::string& family, const std::string& complete, AfterSet after) {
  return engine::setRule(Effect::Counter, std::move(items), scene, target, "bhit", {"b1", "b2", "b3", "b4"},
                         family, complete, after);
}

}  // namespace

std::vector<UseRule> rules() {
  using engine::useRule;
  return {
      useRule(4, "zoom6", "smc", "shit", "star_hitted"),
      useRule(9, "zoom13", "tvMc", "rhit", "remote_hitted"),
      useRule(16, "zoom27", "doorMc", "khit", "key_hitted2"),
      useRule(5, "zoom7", "kmc", "khit", "key_hitted1"),
      useRule(7, "zoom9", "mirrorMc", "hhit", "hammer_hitted"),
      useRule(13, "zoom23", "rollMc", "lhit", "lever_hitted"),
      // The fourth Button also frees the input: the board's dials show at once.
      board({"i1", "i2", "i3", "i6"}, "zoom16", "puzzleMc", "button_hitted", "allbutton_hitted",
            AfterSet::UnlockPlay2),
      board({"i10", "i12", "i14", "i15"}, "zoom25", "bulbMc", "bulb_hitted", "allbulb_hitted",
            AfterSet::PlayFrom2),
  };
}

}  // namespace level17
