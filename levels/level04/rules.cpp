// Level 4's item-use rules, in testing order. One drop fires one rule.
#include "levels/level04/level04.h"

namespace level04 {

using engine::AfterSet;
using engine::Effect;
using engine::UseRule;

namespace {

using engine::setRule;

// An item on a target; the book's items wait for a stage label and play on from it.
UseRule use(int item, const std::string& scene, const std::string& target, const std::string& hit,
            const std::string& flag, const std::string& atLabel = "", int playFrom = 2) {
  UseRule r = engine::useRule(item, scene, target, hit, flag);
  if (!atLabel.empty()) {
    r.onFrame = 0;
    r.onLabel = atLabel;
  }
  r.playFrom = playFrom;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  UseRule balls =
      setRule(Effect::Set, {"i1", "i2", "i6", "i7", "i12", "i18"}, "zoom28", "cmc", "bhit",
              {"b1", "b2", "b3", "b4", "b5", "b6"}, "ball_hitted", "allball_hitted", AfterSet::PlayOn);
  balls.onFrame = 0;
  balls.onLabel = "a2";
  return {
      use(4, "zoom5", "smc", "shit", "sdriver_hitted"),
      use(5, "zoom6", "dmc1", "khit", "key_hitted1"),
      // The book plays on from the rest where it waits for the item.
      use(22, "iner4", "bookMc", "chit", "coin_hitted", "a3", 15),
      use(17, "zoom20", "dmc2", "khit", "key_hitted2"),
      use(21, "zoom29", "doorMc", "khit", "key_hitted3"),
      use(10, "iner4", "bookMc", "phit", "pencil_hitted", "a4", 29),
      balls,
      setRule(Effect::Set, {"i13", "i14", "i15", "i16"}, "zoom18", "hmc", "dhit", {"d1", "d2", "d3", "d4"},
              "dollar_hitted", "alldollar_hitted", AfterSet::UnlockPlay2),
  };
}

}  // namespace level04
