// Level 25 in the built module: the ground's chain of sticks (one drop, one
// stage) and the flower box showing what is in when seen again.
#include "support/built_level.h"

namespace {

class Level25 : public enginetest::BuiltLevel {
 protected:
  Level25() : BuiltLevel(25) {}
  void SetUp() override {
    BuiltLevel::SetUp();
    if (!IsSkipped()) play();
  }
  // Takes the pickup `ob` of a holder in `scene`.
  void take(const std::string& scene, const std::string& holder) {
    go(scene);
    tap(holder + ".ob");
    runtime_->advance(800);
  }
};

TEST_F(Level25, OneStickFillsOneStageOfTheGround) {
  take("zoom6", "holder_spade_taken1");
  take("zoom11", "holder_plantsticks_taken1");
  take("zoom11", "holder_plantsticks_taken2");
  go("zoom14");
  drag("i6", "ground");
  runtime_->advance(6000);
  ASSERT_EQ(frame("ground"), 126);
  drag("i10", "ground");
  EXPECT_EQ(flag("plantstick_hit1"), "true");
  EXPECT_EQ(flag("plantstick_hit2"), "false");
  EXPECT_EQ(flag("plantstick_hit3"), "false");
  EXPECT_EQ(probe_->heldItems().size(), 1u);
  runtime_->advance(1000);
  // Seen again, the ground rests on the stage its flags reach.
  go("main2");
  go("zoom14");
  EXPECT_EQ(frame("ground"), 137);
}

TEST_F(Level25, TheFlowerBoxShowsExactlyThePlacedFlowersWhenSeenAgain) {
  take("zoom2", "holder_flower_taken1");
  take("zoom4", "holder_flower_taken3");
  go("zoom5");
  drag("i4", "box");
  drag("i2", "box");
  go("main1");
  go("zoom5");
  EXPECT_EQ(frame("box"), 1);
  EXPECT_TRUE(shown("box.i1"));
  EXPECT_FALSE(shown("box.i2"));
  EXPECT_TRUE(shown("box.i3"));
  EXPECT_EQ(flag("flowerhitsolved"), "false");
}

}  // namespace
