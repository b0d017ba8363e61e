// Level 21 continued from records that hold what each case needs: the
// shark's window and the failing third tap, the failure kept across a
// continue, the order puzzle's one-character compare and the Scrolls kept
// until the puzzles in their close-ups have given their rewards.
#include "support/resumed_level.h"

namespace {

class Level21 : public testsupport::ResumedLevel {
 protected:
  Level21() : ResumedLevel(21) {}
  // Continued at the pool with the gun laid in, the shark held on `frame`.
  void aimingAt(int frame) {
    resume("zoom3a", {"meat_hitted", "gun_hitted"}, {});
    ASSERT_EQ(clip("sharkMc")->currentFrame(), 75);
    clip("sharkMc.shark")->gotoAndStop(frame);
  }
  // A shot with the shark on `frame`, then the gun's firing played out.
  void shootAt(int frame) {
    clip("sharkMc.shark")->gotoAndStop(frame);
    ASSERT_TRUE(tap(at("sharkMc.gun")));
    advance(800);
  }
  // The cream Scroll's close-up opened from room 1's lid view, the lid open.
  void atScroll() {
    resume("zoom21", {"open2"}, {21});
    ASSERT_TRUE(tap(probe_->itemHolder("i21")));
    advance(100);
    ASSERT_EQ(probe_->sceneLabel(), "iner1");
  }
  void press(std::initializer_list<int> buttons) {
    for (int b : buttons) tap(at("order_puzzlesolved3.S" + std::to_string(b)));
  }
  void pressAll() {
    for (int b = 1; b <= 26; ++b) press({b});
  }
};

TEST_F(Level21, AShotHitsOnlyWhileTheSharkIsInsideItsWindow) {
  struct Case {
    int frame;
    bool hits;
  };
  for (auto c : {Case{79, false}, Case{80, true}, Case{110, true}, Case{111, false}}) {
    SCOPED_TRACE(c.frame);
    aimingAt(c.frame);
    shootAt(c.frame);
    EXPECT_EQ(flag("success"), c.hits);
    advance(1600);
    EXPECT_EQ(clip("sharkMc")->currentFrame(), c.hits ? 111 : 75);
  }
}

TEST_F(Level21, TwoMissesLeaveTheGunLiveAndTheThirdTapFailsTheAttempt) {
  aimingAt(1);
  shootAt(1);
  // Leaving after one miss and coming back leaves one shot.
  game_->gotoAndStop("main2");
  advance(50);
  game_->gotoAndStop("zoom3a");
  advance(50);
  shootAt(1);
  EXPECT_FALSE(flag("failure"));
  EXPECT_EQ(clip("sharkMc")->currentFrame(), 75);
  shootAt(95);  // the third tap fails whatever the shark shows
  EXPECT_FALSE(flag("success"));
  EXPECT_TRUE(flag("failure"));
  EXPECT_EQ(probe_->sceneLabel(), "zoom29");
  EXPECT_TRUE(at("openable_open5.tmc")->visible);
}

TEST_F(Level21, AStoredFailureKeepsThePoolOnTheBombStageAndTheTrapdoorOpenable) {
  resume("zoom3a", {"meat_hitted", "gun_hitted", "failure"}, {});
  EXPECT_EQ(clip("sharkMc")->currentLabel(), "a5");
  EXPECT_EQ(at("sharkMc.gun"), nullptr);
  // Finished after the bomb: the closing tap area stood only on its rest frame.
  resume("zoom3a", {"meat_hitted", "gun_hitted", "failure", "bomb_hitted", "success"}, {});
  EXPECT_EQ(clip("sharkMc")->currentFrame(), 233);
  EXPECT_EQ(at("sharkMc.mc"), nullptr);
  // Before the failure the trapdoor does not give way, and its view does not open.
  resume("main2", {}, {});
  ASSERT_TRUE(tap(at("zoom29")));
  advance(100);
  EXPECT_EQ(probe_->sceneLabel(), "main2");
  resume("zoom29", {"failure"}, {});
  ASSERT_TRUE(tap(at("openable_open5.mc")));
  EXPECT_TRUE(flag("open5"));
}

TEST_F(Level21, AGameContinuedWithTheLastObjectInPlaysTheFinalAnimationAndEnds) {
  // Whatever scene the record names, play resumes where the boat leaves.
  resume("main1", {"success", "object_hitted1", "object_hitted2", "allobject_hitted"}, {}, "zoom31");
  EXPECT_GT(clip("exit_allobject_hitted")->currentFrame(), 1);
  EXPECT_TRUE(flag("locked"));
  advance(6000);
  EXPECT_EQ(probe_->sceneLabel(), "end");
  EXPECT_FALSE(runtime_->sharedObject("abcd@21").has("saved"));
}

TEST_F(Level21, TheOrderPuzzleComparesOnlyTheLastCharacterOfEachPress) {
  struct Case {
    const char* name;
    std::vector<int> first;  // pressed before the whole order
    bool solves;
  };
  const Case cases[] = {
      {"S1 to S9, then S20 matches like S10 and spoils the attempt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 20}, false},
      {"S1 S2 S1 empties the string and the next S2 is refused", {1, 2, 1, 2}, true},
      {"a wrong first press is refused", {5}, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    atScroll();
    for (int b : c.first) press({b});
    if (c.solves) {
      pressAll();
    } else {
      for (int b = 11; b <= 26; ++b) press({b});
    }
    EXPECT_EQ(flag("puzzlesolved3"), c.solves);
    advance(1000);
    EXPECT_EQ(clip("order_puzzlesolved3")->currentFrame() == 10, c.solves);  // solved, it offers the gun
  }
}

TEST_F(Level21, EachScrollStaysUntilThePuzzleInItsCloseUpHasGivenItsReward) {
  std::vector<std::string> order;
  for (int b = 1; b <= 26; ++b) order.push_back("S" + std::to_string(b));
  const std::vector<std::string> dials = {"N2", "N2", "N3", "N3", "N3", "N4"};  // 1 3 4 2
  struct Case {
    const char* puzzle;
    int scroll;
    const char* gate;
    const char* solved;
    std::vector<std::string> taps;
    int reward;
    const char* rewardFlag;
  };
  const Case cases[] = {
      {"order_puzzlesolved3", 21, "open2", "puzzlesolved3", order, 22, "gun_taken"},
      {"dial_puzzlesolved5", 23, "open3", "puzzlesolved5", dials, 31, "meat_taken"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.puzzle);
    const std::string scroll = "i" + std::to_string(c.scroll);
    resume("main1", {c.gate}, {c.scroll});
    ASSERT_TRUE(tap(probe_->itemHolder(scroll)));
    advance(100);
    for (auto& t : c.taps) tap(at(std::string(c.puzzle) + "." + t));
    ASSERT_TRUE(flag(c.solved));
    advance(1500);
    // Closed before the reward is taken: the Scroll stays, and leads back to it.
    ASSERT_TRUE(tap(at("closeBtn")));
    advance(100);
    EXPECT_EQ(held(), std::vector<int>{c.scroll});
    ASSERT_TRUE(tap(probe_->itemHolder(scroll)));
    advance(100);
    ASSERT_TRUE(tap(at(std::string(c.puzzle) + ".pt" + std::to_string(c.reward))));
    advance(800);
    ASSERT_TRUE(tap(at("closeBtn")));
    advance(100);
    EXPECT_EQ(held(), std::vector<int>{c.reward});
    // Continued with the puzzle open: the Scroll stays until its reward is taken.
    resume("main1", {c.gate, c.solved}, {c.scroll});
    EXPECT_EQ(held(), std::vector<int>{c.scroll});
    resume("main1", {c.gate, c.solved, c.rewardFlag}, {c.scroll});
    EXPECT_EQ(held(), std::vector<int>{});
  }
}

TEST_F(Level21, TheOrderPuzzleShownWithTheLidShutIgnoresEveryPress) {
  resume("zoom21", {}, {21});
  ASSERT_TRUE(tap(probe_->itemHolder("i21")));
  advance(100);
  pressAll();
  EXPECT_FALSE(flag("puzzlesolved3"));
}

}  // namespace
