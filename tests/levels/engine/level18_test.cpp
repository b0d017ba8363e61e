// Level 18 as the shell loads it, continued from a record seeded with the
// flags and items a case needs: the pot hands the magnifier back after every
// drop, the dressed man takes his clue paper back while his last piece plays
// in under the input lock, the switch panel's switches go back off while its
// cover stays open, and the way out stands only behind the Document.
#include "support/resumed_level.h"

namespace {

using namespace platform;

class Level18 : public testsupport::ResumedLevel {
 protected:
  Level18() : ResumedLevel(18) {}
  bool shown(int item) const {
    DisplayObject* h = probe_->itemHolder("i" + std::to_string(item));
    return h && h->visible;
  }
  bool visible(const std::string& path) const {
    DisplayObject* d = at(path);
    return d && d->visible;
  }
  void inspect(int item) {
    ASSERT_TRUE(tap(probe_->itemHolder("i" + std::to_string(item))));
    advance(100);
  }
};

TEST_F(Level18, ThePotHandsTheMagnifierBackAfterEveryDrop) {
  resume("zoom11", {"magnifier_taken", "clue_taken2"}, {7, 8});
  for (int drop = 1; drop <= 2; ++drop) {
    SCOPED_TRACE(drop);
    drag(8, "potMc");
    EXPECT_TRUE(flag("magnifier_hitted"));
    EXPECT_FALSE(shown(8));
    EXPECT_EQ(held(), (std::vector<int>{7, 8}));  // its slot kept while hidden
    advance(1000);
    EXPECT_TRUE(visible("potMc.clue"));  // the code, read through the magnifier
    advance(4000);
    EXPECT_TRUE(shown(8));
    EXPECT_EQ(clip("potMc")->currentFrame(), 1);
    EXPECT_FALSE(flag("locked"));
  }
}

TEST_F(Level18, TheDressedManTakesHisClueBackAndStaysDressedWhenSeenAgain) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "seen again" : "stayed");
    resume("main2",
           {"hint_seen", "dress_hitted1", "dress_hitted2", "dress_hitted3", "clue_taken2", "picture_taken",
            "dress_taken4"},
           {7, 9, 13});
    inspect(9);
    ASSERT_EQ(probe_->sceneLabel(), "iner8");
    drag(13, "manMc");
    EXPECT_TRUE(flag("alldress_hitted"));
    // The piece plays in under the input lock: the close-up does not close.
    EXPECT_FALSE(tap(at("closeBtn")));
    ASSERT_EQ(probe_->sceneLabel(), "iner8");
    advance(400);
    EXPECT_FALSE(shown(7));
    advance(1500);
    EXPECT_FALSE(flag("locked"));
    if (leave) {
      ASSERT_TRUE(tap(at("closeBtn")));
      advance(50);
      ASSERT_EQ(probe_->sceneLabel(), "main2");
      inspect(9);
    }
    // The man stands dressed, offering his coin.
    EXPECT_EQ(clip("manMc")->currentFrame(), 24);
    EXPECT_TRUE(visible("manMc.pt24"));
    EXPECT_EQ(held(), (std::vector<int>{9}));
  }
}

TEST_F(Level18, TheSwitchesGoBackOffWhileTheCoverStaysOpen) {
  resume("zoom22", {"open6", "clue_seen7", "clue_taken3"}, {19});
  ASSERT_EQ(clip("panel")->currentFrame(), 15);
  tap(at("panel.N2"));
  tap(at("panel.N3"));
  EXPECT_EQ(clip("panel.N2")->currentFrame(), 2);
  ASSERT_TRUE(tap(at("downbtn")));
  advance(100);
  ASSERT_TRUE(tap(at("zoom22")));
  advance(100);
  EXPECT_EQ(clip("panel")->currentFrame(), 15);
  EXPECT_EQ(clip("panel.N2")->currentFrame(), 1);
  EXPECT_EQ(clip("panel.N3")->currentFrame(), 1);
  EXPECT_FALSE(flag("puzzlesolved7"));
}

TEST_F(Level18, ALockLeftWithinItsWaitStaysSolvedAndLeavesNoLock) {
  resume("zoom20", {"clue_seen5"}, {});
  turn("lock5", {9, 4, 7, 6});
  EXPECT_TRUE(flag("puzzlesolved5"));
  ASSERT_TRUE(tap(at("downbtn")));
  advance(1500);
  EXPECT_FALSE(flag("locked"));
  ASSERT_TRUE(tap(at("zoom20")));
  advance(100);
  EXPECT_EQ(clip("lock5")->currentFrame(), 20);
  EXPECT_TRUE(visible("lock5.clue"));  // the next safe's code
}

TEST_F(Level18, TheWayOutStandsOnlyBehindTheDocument) {
  resume("main1", {}, {});
  EXPECT_EQ(probe_->sceneHolding("doorMc"), "iner10");
  // No button of any scene leads there: only the Document's close-up does.
  for (const std::string& scene : probe_->sceneLabels())
    for (const NavLink& link : probe_->navigation(scene)) EXPECT_NE(link.scene, "iner10") << scene;
  resume("main3", {"file_taken", "puzzlesolved7"}, {20});
  inspect(20);
  EXPECT_EQ(probe_->sceneLabel(), "iner10");
  ASSERT_TRUE(tap(at("doorMc.mc")));
  EXPECT_TRUE(flag("open7"));
}

}  // namespace
