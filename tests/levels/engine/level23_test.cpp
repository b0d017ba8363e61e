// Level 23 in the built module: the yellow lock's gate, wheels that stay on
// 9 and start over when shown again, and the record a title drops.
#include "support/built_level.h"

namespace {

class Level23 : public enginetest::BuiltLevel {
 protected:
  Level23() : BuiltLevel(23) {}
};

// The yellow lock's gate is the chest's opening: its code alone opens nothing.
TEST_F(Level23, WheelsStayOnNineAndTheYellowLockWaitsForTheChest) {
  play();
  go("zoom17");
  for (int t = 0; t < 12; ++t) tap("dial_num4_Corrected.B2");
  EXPECT_EQ(frame("dial_num4_Corrected.B2"), 9);
  tap("dial_num4_Corrected.B1");
  for (int t = 0; t < 3; ++t) tap("dial_num4_Corrected.B3");
  for (int t = 0; t < 5; ++t) tap("dial_num4_Corrected.B4");
  EXPECT_EQ(flag("num4_Corrected"), "false");
  // Shown again, the wheels start over on 1.
  go("main3");
  go("zoom17");
  EXPECT_EQ(frame("dial_num4_Corrected.B2"), 1);
}

TEST_F(Level23, TheTitleDropsAGameLeftInProgressAndPlayStartsInTheFirstRoom) {
  play();
  go("zoom2");  // a view writes "saved"
  runtime_->advance(2000);
  ASSERT_TRUE(record().has("saved"));
  open();
  EXPECT_FALSE(record().has("saved"));
  EXPECT_FALSE(record().has("Clue2_Saw"));
  tap("playbtn");
  runtime_->advance(300);
  EXPECT_EQ(probe_->sceneLabel(), "main1");
  EXPECT_TRUE(probe_->heldItems().empty());
}

}  // namespace
