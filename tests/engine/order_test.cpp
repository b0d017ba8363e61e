// The order puzzle: its comparison, both of its styles, the gate, and an
// attempt that lives only as long as the clip.
#include <sstream>

#include "engine/props/order_puzzle.h"
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// The mini level's zoom view holds "pair"; here it is an order puzzle.
constexpr const char* kPuzzle = "pair";

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class OrderTest : public EngineTest {
 protected:
  GameMc& playOrder(OrderPuzzleRow row) {
    auto lib = miniLibrary();
    PropArt box;
    box.look = panel(400, 200, "order", {}, kPanelFace);
    row.solved = "solved2";
    row.buttonSize = 26;
    row.release = 9;
    row.item = 3;
    row.itemFlag = "taken3";
    addOrderPuzzle(*lib, "Pair", row, box);
    GameMc& g = playLibrary(lib);
    g.goScene("zoom1");
    return g;
  }
  void press(const std::string& taps) {
    for (auto& b : words(taps)) {
      DisplayObject* d = game().at(std::string(kPuzzle) + "." + b);
      ASSERT_NE(d, nullptr) << b;
      tap(d);
    }
  }
  Clip& puzzle() { return *game().as<Clip>(kPuzzle); }
  int clicksPlaying() {
    int n = 0;
    for (auto& [id, p] : runtime_->sound().current()) n += p.linkage == "click";
    return n;
  }
};

TEST(OrderTapFits, ComparesTheLastCharacterWithTheOneExpectedThere) {
  struct Case {
    const char* entered;
    const char* expected;
    bool fits;
  };
  const Case cases[] = {
      {"S9", "S9S7S2", true},        {"S7", "S9S7S2", false},
      {"S9S7", "S9S7S2", true},      {"S9S9", "S9S7S2", false},
      {"S9S7S2S1", "S9S7S2", false},  // past the end fits nothing
      {"S1", "S10S2", true},          // "S1" begins "S10"
      {"S1S2", "S10S2", false},      {"", "S1", false},
  };
  for (auto& c : cases) EXPECT_EQ(orderTapFits(c.entered, c.expected), c.fits) << c.entered;
}

TEST_F(OrderTest, OnlyTheExactOrderWithTheGateSetSolvesIt) {
  struct Case {
    const char* expected;
    int buttons;
    const char* before;  // tapped with the gate as `gateFirst`
    bool gateFirst;
    const char* after;  // tapped once the gate is set
    bool solved;
  };
  const Case cases[] = {
      {"S9S7S2S6S3", 9, "S9 S7 S2 S6 S3", true, "", true},
      // A wrong tap empties the attempt; what follows is a fresh start.
      {"S9S7S2S6S3", 9, "S9 S7 S7 S2 S6 S3", true, "", false},
      {"S9S7S2S6S3", 9, "S9 S7 S7 S2 S6 S3 S9 S7 S2 S6 S3", true, "", true},
      // The rejected tap does not begin a new attempt.
      {"S9S7S2S6S3", 9, "S9 S9 S7 S2 S6 S3", true, "", false},
      // Entered whole before the gate: nothing; the next tap runs past the end.
      {"S9S7S2S6S3", 9, "S9 S7 S2 S6 S3", false, "", false},
      {"S9S7S2S6S3", 9, "S9 S7 S2 S6 S3", false, "S9 S7 S2 S6 S3", false},
      {"S9S7S2S6S3", 9, "S9 S7 S2 S6 S3", false, "S1 S9 S7 S2 S6 S3", true},
      // Two-digit names: S1 where S10 is due passes the check but never solves.
      {"S10S2", 10, "S1 S2", true, "", false},
      {"S10S2", 10, "S1 S2 S10 S2", true, "", true},
      {"S1S2S2S3S1S3", 3, "S1 S2 S2 S3 S1 S3", true, "", true},
      // Ten buttons and the order 1 2 3 4: S10 is always refused, and an
      // order entered before the gate must be entered again, after a tap
      // that runs past the end.
      {"S1S2S3S4", 10, "S1 S10 S2 S3 S4", true, "", false},
      {"S1S2S3S4", 10, "S10 S1 S2 S3 S4", true, "", true},
      {"S1S2S3S4", 10, "S1 S2 S3 S4", false, "S1 S2 S3 S4", false},
      {"S1S2S3S4", 10, "S1 S2 S3 S4", false, "S1 S1 S2 S3 S4", true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " / " + c.after);
    GameMc& g = playOrder({.buttons = c.buttons, .correctstring = c.expected, .gate = "gate"});
    if (c.gateFirst) g.storeFlag("gate");
    press(c.before);
    if (!c.gateFirst) {
      EXPECT_FALSE(Data::flag("solved2"));
      g.storeFlag("gate");
    }
    press(c.after);
    // Stored at once, before the opening starts.
    EXPECT_EQ(Data::flag("solved2"), c.solved);
    EXPECT_EQ(record().getBool("solved2"), c.solved);
    EXPECT_EQ(puzzle().currentFrame(), 1);
    advance(399);
    EXPECT_EQ(puzzle().currentFrame(), 1);
    advance(1000);
    EXPECT_EQ(puzzle().currentFrame(), c.solved ? 10 : 1);
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(OrderTest, ATapShowsItsButtonPressedForAMoment) {
  struct Case {
    OrderStyle style;
    double shown;
  };
  for (auto c : {Case{OrderStyle::Plain, 200}, Case{OrderStyle::Sounding, 50}}) {
    GameMc& g = playOrder({.buttons = 3, .correctstring = "S1S2", .gate = "gate", .style = c.style});
    g.storeFlag("gate");
    // The sounding style arms only when shown with the gate set.
    g.zoomFun("downbtn");
    g.goScene("zoom1");
    press("S3");
    auto* b = g.as<Clip>(std::string(kPuzzle) + ".S3");
    EXPECT_EQ(b->currentFrame(), 2);
    advance(c.shown - 10);
    EXPECT_EQ(b->currentFrame(), 2);
    advance(20);
    EXPECT_EQ(b->currentFrame(), 1);
  }
}

TEST_F(OrderTest, TheSoundingStyleClicksOnPassingTapsNeedsItsGateToArmAndTakesItsClue) {
  GameMc& g = playOrder({.buttons = 3,
                         .correctstring = "S1S2S3",
                         .gate = "gate",
                         .style = OrderStyle::Sounding,
                         .clueItem = 2});
  pick(2);
  // Shown with the gate unset: no button reacts, even once the gate is set.
  g.storeFlag("gate");
  press("S1 S2 S3");
  EXPECT_FALSE(Data::flag("solved2"));
  EXPECT_EQ(clicksPlaying(), 0);
  g.zoomFun("downbtn");
  g.goScene("zoom1");
  press("S2");
  EXPECT_EQ(clicksPlaying(), 0);  // rejected: silent
  press("S1");
  EXPECT_EQ(clicksPlaying(), 1);
  press("S2 S3");
  EXPECT_TRUE(Data::flag("solved2"));
  EXPECT_TRUE(shownItems().empty());  // the clue item went with the success
}

TEST_F(OrderTest, AnAttemptEndsWithItsClipAndASolvedPuzzleShowsItsReward) {
  GameMc& g = playOrder({.buttons = 9, .correctstring = "S9S7S2S6S3", .gate = "gate"});
  g.storeFlag("gate");
  press("S9 S7 S2");
  g.zoomFun("downbtn");
  g.goScene("zoom1");
  press("S6 S3");
  EXPECT_FALSE(Data::flag("solved2"));
  press("S9 S7 S2 S6 S3");
  EXPECT_TRUE(Data::flag("solved2"));
  // Left within the 400 ms: the delayed opening does nothing, the lock stays off.
  g.zoomFun("downbtn");
  advance(1000);
  EXPECT_FALSE(Data::locked());
  g.goScene("zoom1");
  EXPECT_EQ(puzzle().currentFrame(), 10);
  EXPECT_TRUE(g.at(std::string(kPuzzle) + ".pt3")->visible);
  tap(g.at(std::string(kPuzzle) + ".pt3"));
  advance(800);
  g.zoomFun("downbtn");
  g.goScene("zoom1");
  EXPECT_FALSE(g.at(std::string(kPuzzle) + ".pt3")->visible);
}

}  // namespace
}  // namespace enginetest
