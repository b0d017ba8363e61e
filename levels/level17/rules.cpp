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
      useRule(kStar, "zoom6", "smc", "shit", "star_hitted"),
      useRule(kRemote1, "zoom13", "tvMc", "rhit", "remote_hitted"),
      useRule(kKey2, "zoom27", "doorMc", "khit", "key_hitted2"),
      useRule(kKey1, "zoom7", "kmc", "khit", "key_hitted1"),
      useRule(kHammer1, "zoom9", "mirrorMc", "hhit", "hammer_hitted"),
      useRule(kLever1, "zoom23", "rollMc", "lhit", "lever_hitted"),
      // The fourth Button also frees the input: the board's dials show at once.
      board(engine::itemNames({kButton1, kButton2, kButton3, kButton4}), "zoom16", "puzzleMc",
            "button_hitted", "allbutton_hitted", AfterSet::UnlockPlay2),
      board(engine::itemNames({kBulb1, kBulb2, kBulb3, kBulb4}), "zoom25", "bulbMc", "bulb_hitted",
            "allbulb_hitted", AfterSet::PlayFrom2),
  };
}

}  // namespace level17
