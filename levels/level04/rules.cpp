// Level 4's item-use rules, in testing order. One drop fires one rule.
#include "levels/level04/level04.h"

namespace level04 {

using engine::AfterSet;
using engine::Effect;
using engine::itemNames;
using engine::setRule;
using engine::UseRule;
using engine::useRule;

namespace {

// An item on the book in its close-up: it waits at the stage label `at` and
// plays on from frame `from`.
UseRule bookRule(int item, const std::string& hit, const std::string& flag, const std::string& at, int from) {
  UseRule r = useRule(item, "iner4", "bookMc", hit, flag);
  r.onFrame = 0;
  r.onLabel = at;
  r.playFrom = from;
  return r;
}

}  // namespace

std::vector<UseRule> rules() {
  UseRule balls = setRule(Effect::Set, itemNames({kBall1, kBall2, kBall3, kBall4, kBall5, kBall6}), "zoom28",
                          "cmc", "bhit", {"b1", "b2", "b3", "b4", "b5", "b6"}, "ball_hitted",
                          "allball_hitted", AfterSet::PlayOn);
  balls.onFrame = 0;
  balls.onLabel = "a2";
  return {
      useRule(kScrewDriver, "zoom5", "smc", "shit", "sdriver_hitted"),
      useRule(kKey1, "zoom6", "dmc1", "khit", "key_hitted1"),
      // The book plays on from the rest where it waits for the item.
      bookRule(kCoin, "chit", "coin_hitted", "a3", 15),
      useRule(kKey2, "zoom20", "dmc2", "khit", "key_hitted2"),
      useRule(kKey3, "zoom29", "doorMc", "khit", "key_hitted3"),
      bookRule(kPencil, "phit", "pencil_hitted", "a4", 29),
      balls,
      setRule(Effect::Set, itemNames({kSymbol1, kSymbol2, kSymbol3, kSymbol4}), "zoom18", "hmc", "dhit",
              {"d1", "d2", "d3", "d4"}, "dollar_hitted", "alldollar_hitted", AfterSet::UnlockPlay2),
  };
}

}  // namespace level04
