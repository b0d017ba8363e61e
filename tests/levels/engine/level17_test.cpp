// Level 17 continued from records that hold what each case needs: the
// ten-button order puzzle's presses, the button board's dials standing only
// after its four buttons, the used-up clue papers gone on continue, and the
// exit replayed by a game left while it played.
#include "support/resumed_level.h"

namespace {

using testsupport::family;

class Level17 : public testsupport::ResumedLevel {
 protected:
  Level17() : ResumedLevel(17) {}
  // Each number picks the button "S" plus that number, so 10 taps S10. The result of the tap is
  // not checked, and the 250 ms pass before the next press or check.
  void press(const std::vector<int>& buttons) {
    for (int b : buttons) {
      tap(at("orderMc.S" + std::to_string(b)));
      advance(250);
    }
  }
};

TEST_F(Level17, TheOrderPuzzleTakesOnlyOneTwoThreeFourWhileItsGateIsSet) {
  struct Case {
    const char* name;
    bool gate;
    std::vector<int> presses;
    bool solved;
  };
  // The rows show what a stray press does. Pressing 1, 1, 2, 3, 4 fails because the second 1 does
  // not count as a new start, and a 10 between 1 and 2 spoils the attempt too. A 10 before the
  // first 1 does no harm.
  const Case cases[] = {
      {"the right order", true, {1, 2, 3, 4}, true},
      {"a repeated press", true, {1, 1, 2, 3, 4}, false},
      {"ten breaks the order", true, {1, 10, 2, 3, 4}, false},
      {"ten first, then the order", true, {10, 1, 2, 3, 4}, true},
      {"the order past its end", true, {1, 2, 3, 5}, false},
      {"the right order before the safe is open", false, {1, 2, 3, 4}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    resume("zoom12", c.gate ? std::vector<std::string>{"puzzlesolved2"} : std::vector<std::string>{}, {});
    press(c.presses);
    // Read before the long wait: the flag is already set once the last press and its 250 ms are
    // over, while frame 19 is checked only after another 1200 ms.
    EXPECT_EQ(flag("puzzlesolved3"), c.solved);
    advance(1200);
    EXPECT_EQ(clip("orderMc")->currentFrame(), c.solved ? 19 : 1);
    // After a failed attempt the first button must be back on its first frame, ready to be pressed
    // again.
    if (!c.solved) {
      EXPECT_EQ(clip("orderMc.S1")->currentFrame(), 1);
    }
  }
}

TEST_F(Level17, TheOrderPuzzleStartsOverWhenItsViewIsLeft) {
  resume("zoom12", {"puzzlesolved2"}, {});
  press({1, 2});
  tap(at("downbtn"));
  advance(300);
  tap(at("zoom12"));
  advance(300);
  ASSERT_EQ(probe_->sceneLabel(), "zoom12");
  // If the 1, 2 from before the visit to the room had been kept, these two presses would complete
  // the order. They must also not stand in the way of the full order that follows.
  press({3, 4});
  EXPECT_FALSE(flag("puzzlesolved3"));
  press({1, 2, 3, 4});
  EXPECT_TRUE(flag("puzzlesolved3"));
}

TEST_F(Level17, TheButtonBoardShowsItsDialsOnlyAfterItsFourthButton) {
  resume("zoom16", {}, {1, 2, 3, 6});
  for (int b : {6, 2, 1}) {
    drag(b, "puzzleMc.bhit");
    advance(800);
  }
  EXPECT_EQ(clip("puzzleMc")->currentFrame(), 1);
  EXPECT_EQ(at("puzzleMc.N1"), nullptr);
  // The n-th placed fills the n-th place, whatever its item.
  EXPECT_TRUE(flag("button_hitted3"));
  EXPECT_FALSE(flag("button_hitted4"));
  drag(3, "puzzleMc.bhit");
  EXPECT_TRUE(flag("allbutton_hitted"));
  EXPECT_TRUE(flag("locked"));
  // The input lock covers a short pause: the board still shows frame 1 after 240 ms and has
  // reached frame 2, unlocked, 100 ms later. The dial N1 can be found only from then on.
  advance(240);
  EXPECT_EQ(clip("puzzleMc")->currentFrame(), 1);
  advance(100);
  EXPECT_EQ(clip("puzzleMc")->currentFrame(), 2);
  EXPECT_FALSE(flag("locked"));
  ASSERT_NE(at("puzzleMc.N1"), nullptr);
  // The code without its four gates opens nothing.
  turn("puzzleMc", {4, 1, 2, 3});
  EXPECT_FALSE(flag("puzzlesolved4"));
}

TEST_F(Level17, TheButtonBoardOpensWithItsGatesAndTakesTheClueAway) {
  // The gates are open2 and clue1 to clue3. The other flags put the board on its dial stage with
  // all the buttons in, so the code that failed without the gates now solves it.
  std::vector<std::string> flags = {"open2", "clue1", "clue2", "clue3", "allbutton_hitted"};
  for (auto& f : family("button_hitted", 1, 4)) flags.push_back(f);
  resume("zoom16", flags, {8, 9});
  EXPECT_EQ(clip("puzzleMc")->currentFrame(), 2);
  EXPECT_EQ(clip("puzzleMc.b4")->currentFrame(), clip("puzzleMc.b4")->totalFrames());
  turn("puzzleMc", {4, 1, 2, 3});
  EXPECT_TRUE(flag("puzzlesolved4"));
  // Item 8 is gone as soon as the code is right, before the opening has played, and item 9 stays.
  EXPECT_EQ(held(), std::vector<int>{9});
  advance(1500);
  EXPECT_EQ(clip("puzzleMc")->currentFrame(), 20);
  EXPECT_TRUE(at("puzzleMc.pt10")->visible);
}

TEST_F(Level17, EachKeyFitsOnlyItsOwnTarget) {
  struct Case {
    const char* scene;
    const char* target;
    int wrong, right;
    const char* used;
  };
  // The two rows swap the same two keys, so each key is tried once as the wrong one and once as
  // the right one.
  const Case cases[] = {{"zoom27", "doorMc", 5, 16, "key_hitted2"}, {"zoom7", "kmc", 16, 5, "key_hitted1"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.scene);
    resume(c.scene, {}, {c.wrong, c.right});
    drag(c.wrong, c.target);
    EXPECT_FALSE(flag(c.used));
    // A refused key goes back to the inventory, which keeps its order.
    EXPECT_EQ(held(), (std::vector<int>{c.wrong, c.right}));
    drag(c.right, c.target);
    EXPECT_TRUE(flag(c.used));
    EXPECT_EQ(held(), std::vector<int>{c.wrong});
  }
}

TEST_F(Level17, UsedUpCluePapersLeaveAtTheStartOfPlay) {
  // With these four flags set, items 8 and 11 go and 10 and 12 stay.
  resume("main2", {"clue_taken1", "clue_taken2", "puzzlesolved4", "puzzlesolved5"}, {8, 10, 11, 12});
  EXPECT_EQ(held(), (std::vector<int>{10, 12}));
}

TEST_F(Level17, ATwoStagePropLeftBeforeItsTapWaitsOnItsStageForIt) {
  struct Case {
    const char* scene;
    const char* prop;
    const char* used;
    const char* opened;
    int rest, last;
    const char* reward;  // "" none
  };
  const Case cases[] = {{"zoom13", "tvMc", "remote_hitted", "open2", 11, 37, ""},
                        {"zoom23", "rollMc", "lever_hitted", "open3", 18, 40, "pt14"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.prop);
    // Only the first stage's flag is in the record, so the prop must wait at "a2", frame 11 or 18,
    // until its inner mc is tapped.
    resume(c.scene, {c.used}, {});
    EXPECT_EQ(clip(c.prop)->currentFrame(), c.rest);
    EXPECT_EQ(clip(c.prop)->currentLabel(), "a2");
    tap(at(std::string(c.prop) + ".mc"));
    EXPECT_TRUE(flag(c.opened));
    EXPECT_TRUE(flag("locked"));
    advance(1500);
    EXPECT_EQ(clip(c.prop)->currentFrame(), c.last);
    EXPECT_FALSE(flag("locked"));
    if (*c.reward) {
      EXPECT_TRUE(at(std::string(c.prop) + "." + c.reward)->visible);
    }
  }
}

TEST_F(Level17, AGameLeftWhileTheExitPlayedPlaysItAgainAndEnds) {
  // Continued in "main1", or in the door's view, which passes on to "main1".
  for (const char* scene : {"main1", "zoom27"}) {
    SCOPED_TRACE(scene);
    // The last argument is the scene where play must stand after continuing, whichever scene the
    // record names. No tap follows: the exit runs to "end" by itself.
    resume(scene, {"key_hitted2", "open4"}, {}, "main1");
    EXPECT_TRUE(flag("locked"));
    EXPECT_EQ(clip("exitMc")->currentLabel(), "a2");
    advance(2000);
    EXPECT_EQ(probe_->sceneLabel(), "end");
  }
}

}  // namespace
