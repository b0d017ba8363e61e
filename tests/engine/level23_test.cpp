// Level 23 in the built module: its four dial locks (targets, gates, wheels
// that stay on 9) and the record a title drops.
#include "tests/engine/built_level.h"

namespace {

class Level23 : public enginetest::BuiltLevel {
 protected:
  Level23() : BuiltLevel(23) {}
  void play() {
    open();
    tap("playbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
};

TEST_F(Level23, EachDialLockOpensOnItsCodeOnlyOnceEveryGateIsSeen) {
  struct Case {
    const char* scene;
    const char* lock;
    std::vector<int> code;
    std::vector<const char*> gates;  // the views that show its clue
    const char* reward;
  };
  const Case cases[] = {
      {"zoom7", "dial_num1_Corrected", {8, 4, 1, 6}, {"zoom11"}, "pt5"},
      {"zoom14", "dial_num2_Corrected", {6, 8, 4}, {"zoom2", "zoom12", "zoom18"}, "pt9"},
      {"zoom22", "dial_num3_Corrected", {3, 1, 4, 1, 2, 3}, {"zoom3"}, "pt12"},
  };
  for (auto& c : cases) {
    play();
    // Every gate but the last seen: the right code leaves it shut.
    for (std::size_t g = 0; g + 1 < c.gates.size(); ++g) go(c.gates[g]);
    for (int round = 0; round < 2; ++round) {
      if (round == 1) go(c.gates.back());
      go(c.scene);
      std::string lock = c.lock;
      for (std::size_t w = 0; w < c.code.size(); ++w)
        for (int t = 1; t < c.code[w]; ++t) tap(lock + ".B" + std::to_string(w + 1));
      EXPECT_EQ(flag(std::string(lock).substr(5)), round ? "true" : "false") << lock;
      runtime_->advance(1500);
      EXPECT_EQ(frame(lock), round ? 16 : 1) << lock;
      EXPECT_EQ(flag("locked"), "false");
    }
    EXPECT_TRUE(game_->at(std::string(c.lock) + "." + c.reward)->visible) << c.lock;
  }
}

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
