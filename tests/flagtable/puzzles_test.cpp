// The click counter, the swap puzzle and the dial lock, with their gates.
#include "fixture.h"

namespace fttest {
namespace {

using PuzzleTest = Game;

// The answer is three clicks on mc1 and two on mc2. The row with two and three has the same total
// of five, so the counts must match button by button.
TEST_F(PuzzleTest, CounterWantsExactCountsAndItsGate) {
  struct Case {
    std::vector<int> clicks;  // per button
    bool gate, solved;
  };
  const Case cases[] = {
      {{3, 2}, true, true},  {{3, 2}, false, false},
      {{2, 2}, true, false}, {{4, 2}, true, false},  // an overshoot cannot be undone in this visit
      {{2, 3}, true, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.clicks) + (c.gate ? " gate" : " no gate"));
    // Flags set by one row, such as check1 or check3, would decide the next one.
    restart();
    play();
    if (c.gate) Var::set("check1");
    go("p8");
    for (std::size_t b = 0; b < c.clicks.size(); ++b)
      for (int n = 0; n < c.clicks[b]; ++n) ASSERT_TRUE(tap(find("mc" + std::to_string(b + 1))));
    EXPECT_EQ(Var::get("check3"), c.solved);
    auto* cc = dynamic_cast<flagtable::ClickCounter*>(find("counter"));
    // The counter leaves its first frame only when it is solved.
    EXPECT_EQ(cc->currentFrame() > 1, c.solved);
  }
}

TEST_F(PuzzleTest, CounterStartsAgainOnReentry) {
  play();
  Var::set("check1");
  go("p8");
  for (int n = 0; n < 4; ++n) tap(find("mc1"));
  // The index is the button's number, so 1 stands for mc1. Four clicks are one too many, which
  // only a new visit clears.
  EXPECT_EQ(dynamic_cast<flagtable::ClickCounter*>(find("counter"))->counts()[1], 4);
  go("p3");
  go("p8");
  // The counter is looked up again after the scene is entered anew, not kept from the first visit.
  EXPECT_EQ(dynamic_cast<flagtable::ClickCounter*>(find("counter"))->counts()[1], 0);
  EXPECT_EQ(dynamic_cast<platform::Clip*>(find("mc1"))->currentFrame(), 1);
  for (int n = 0; n < 3; ++n) tap(find("mc1"));
  for (int n = 0; n < 2; ++n) tap(find("mc2"));
  EXPECT_TRUE(Var::get("check3"));
}

TEST_F(PuzzleTest, SwapPuzzleSolvesInPairs) {
  play();
  Var::set("check1");
  go("p8");
  auto* swap = dynamic_cast<flagtable::SwapPuzzle*>(find("swap"));
  ASSERT_NE(swap, nullptr);
  EXPECT_FALSE(swap->check());  // the start arrangement is off by one pair each
  ASSERT_TRUE(tap(find("b1")));
  EXPECT_TRUE(find("b1")->glow.has_value());
  // The held value is the number of the chosen button, and 0 when none is chosen.
  EXPECT_EQ(swap->held(), 1);
  ASSERT_TRUE(tap(find("b2")));
  EXPECT_TRUE(swap->busy());
  tap(find("b3"));  // ignored while the swap runs
  EXPECT_FALSE(find("b3")->glow.has_value());
  wait(500);
  EXPECT_FALSE(swap->busy());
  EXPECT_FALSE(find("b1")->glow.has_value());
  // b1 now lies on the marker m1. That is one pair of two, so the flag stays off until b3 and b4
  // are swapped as well.
  EXPECT_TRUE(find("b1")->hitTestObject(*find("m1")));
  EXPECT_FALSE(Var::get("check4"));
  tap(find("b3"));
  tap(find("b4"));
  // Shorter than the wait above: the swap must have ended and been tested within 405 ms.
  wait(405);
  EXPECT_TRUE(Var::get("check4"));
  playOut(swap);
}

TEST_F(PuzzleTest, SwapSelectionCanBeTakenBack) {
  play();
  go("p8");
  auto* swap = dynamic_cast<flagtable::SwapPuzzle*>(find("swap"));
  tap(find("b1"));
  // A second tap on the same button lets it go and starts no swap.
  tap(find("b1"));
  EXPECT_EQ(swap->held(), 0);
  EXPECT_FALSE(find("b1")->glow.has_value());
  EXPECT_FALSE(swap->busy());
}

TEST_F(PuzzleTest, SwapSolvedWithoutItsGateWaitsForALaterSwap) {
  play();
  go("p8");
  // Both pairs end up right, but check1 is not set, so the solved arrangement does not count yet.
  for (auto [a, b] : {std::pair{"b1", "b2"}, std::pair{"b3", "b4"}}) {
    tap(find(a));
    tap(find(b));
    wait(500);
  }
  EXPECT_FALSE(Var::get("check4"));
  Var::set("check1");
  // The number of swaps must be even. The first spoils the arrangement and the second restores it,
  // and the test after that second swap finds both the arrangement and the gate in order.
  for (int i = 0; i < 2; ++i) {  // away and back again
    tap(find("b1"));
    tap(find("b2"));
    wait(500);
  }
  EXPECT_TRUE(Var::get("check4"));
}

TEST_F(PuzzleTest, DialLockTestsOnlyPressesMadeWhileGated) {
  play();
  pick(9, 9);
  go("p8");
  auto* lock = dynamic_cast<flagtable::DialLock*>(find("lock"));
  ASSERT_NE(lock, nullptr);
  // The search is limited to the lock because the swap puzzle in the same scene has a b1 and b2
  // too. One press takes a dial from 1 to 2, and the answer is 2 and 3.
  tap(find("b1", lock));                              // 2
  for (int n = 0; n < 2; ++n) tap(find("b2", lock));  // 3: the answer, but no gate
  EXPECT_FALSE(Var::get("check5"));
  Var::set("check1");
  // Setting the gate does not test the dials by itself, though they already show the answer.
  EXPECT_FALSE(Var::get("check5"));
  // Dials do not wrap: a dial past its answer only comes back on a new visit.
  go("p3");
  go("p8");
  lock = dynamic_cast<flagtable::DialLock*>(find("lock"));
  tap(find("b1", lock));
  tap(find("b2", lock));
  // The dials stand at 2 and 2, one press short.
  EXPECT_FALSE(Var::get("check5"));
  tap(find("b2", lock));
  EXPECT_TRUE(Var::get("check5"));
  EXPECT_EQ(game->itemHolder("gem9"), nullptr);  // its clue is used up
  playOut(lock);
  // Solved: shown finished on the next visit.
  go("p3");
  go("p8");
  lock = dynamic_cast<flagtable::DialLock*>(find("lock"));
  // A solved lock stands on its last frame at once, with no animation to wait for.
  EXPECT_EQ(lock->currentFrame(), lock->totalFrames());
}

TEST_F(PuzzleTest, DialsStopAtTheirLastFrame) {
  play();
  go("p8");
  auto* dial = dynamic_cast<platform::Clip*>(find("b1", find("lock")));
  // Nine presses from frame 1 get to frame 10 at the furthest, so this holds for dials of up to
  // ten frames.
  for (int n = 0; n < 9; ++n) tap(dial);
  EXPECT_EQ(dial->currentFrame(), dial->totalFrames());
}

}  // namespace
}  // namespace fttest
