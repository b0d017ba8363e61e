// Level 14 continued from records that hold what each case needs: the test
// tubes and the panels created again from their flags, the panels' items told
// apart, the used-up items gone on continue, and the lock of the key whose
// game left mid-way ends the level.
#include "support/resumed_level.h"

namespace {

class Level14 : public testsupport::ResumedLevel {
 protected:
  Level14() : ResumedLevel(14) {}
  // Continued in "zoom16", then the test tubes' close-up opened from the column.
  void atTubes(const std::vector<std::string>& flags, const std::vector<int>& items) {
    resume("zoom16", flags, items);
    tap(probe_->itemHolder("i14"));
    advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "iner3");
  }
};

TEST_F(Level14, TheTestTubesStandOnTheRestAfterTheirLastStageAndTakeOnlyTheNext) {
  struct Case {
    std::vector<std::string> flags;
    const char* label;
    const char* next;
  };
  const Case cases[] = {{{}, "", "syrup_hitted1"},
                        {{"syrup_hitted1"}, "a2", "syrup_hitted2"},
                        {{"syrup_hitted1", "syrup_hitted2"}, "a3", "syrup_hitted3"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.next);
    atTubes(c.flags, {16, 14});
    EXPECT_EQ(clip("flaskMc")->currentLabel(), c.label);
    drag(16, "flaskMc.shit");
    EXPECT_TRUE(flag(c.next));
    EXPECT_EQ(held(), std::vector<int>{14});
  }
  atTubes({"syrup_hitted1", "syrup_hitted2", "syrup_hitted3"}, {16, 14});
  EXPECT_EQ(clip("flaskMc")->currentLabel(), "a4");
  drag(16, "flaskMc.shit");
  EXPECT_EQ(held(), (std::vector<int>{16, 14}));
}

TEST_F(Level14, EachPanelTakesOnlyItsOwnButtonsAndShowsThePartsItHolds) {
  resume("zoom25", {"abut_hitted1"}, {9, 18});
  EXPECT_TRUE(at("amc.a1")->visible);
  EXPECT_FALSE(at("amc.a2")->visible);
  drag(9, "amc.ahit");
  EXPECT_FALSE(flag("abut_hitted2"));
  drag(18, "amc.ahit");
  EXPECT_TRUE(flag("abut_hitted2"));
  EXPECT_TRUE(at("amc.a2")->visible);
  EXPECT_EQ(held(), std::vector<int>{9});
  resume("zoom12", {"button_hitted1", "button_hitted2"}, {12, 11});
  EXPECT_TRUE(at("bmc.b2")->visible);
  EXPECT_FALSE(at("bmc.b3")->visible);
  drag(12, "bmc.bhit");
  EXPECT_FALSE(flag("button_hitted3"));
  drag(11, "bmc.bhit");
  EXPECT_TRUE(flag("allbutton_hitted"));
}

TEST_F(Level14, UsedUpItemsLeaveAtTheStartOfPlay) {
  resume("main2", {"abut_taken3", "puzzlesolved3", "puzzlesolved5"}, {7, 8, 10, 14});
  EXPECT_EQ(held(), std::vector<int>{10});
}

TEST_F(Level14, AGameLeftWhileTheLockTurnedEndsWhenContinued) {
  // The lock stands unlocked and sends the game on to room 3, where the door
  // opens; the input stays free through its first frames, locked from 23.
  resume("zoom26", {"key_hitted"}, {}, "main3");
  auto* door = clip("exitDoor");
  ASSERT_NE(door, nullptr);
  for (int i = 0; i < 300 && door->currentFrame() < 22; ++i) advance(10);
  ASSERT_EQ(door->currentFrame(), 22);
  EXPECT_FALSE(flag("locked"));
  for (int i = 0; i < 300 && door->currentFrame() < 23; ++i) advance(10);
  EXPECT_TRUE(flag("locked"));
  advance(4000);
  EXPECT_EQ(probe_->sceneLabel(), "end");
}

}  // namespace
