// Level 19's module: each puzzle keeps its own answer, gate and reward, and
// the guarded exit door still ends the level when it is left too early.
#include "module_fixture.h"

namespace {

using namespace platform;

class Level19 : public ::testing::Test, protected fttest::LevelModule {
 protected:
  void SetUp() override {
    if (!load(19)) GTEST_SKIP() << "level 19 is not built";
  }
  void TearDown() override { unload(); }
};

// Each puzzle waits for its own gate: solved on its answer before the gate's
// scene is entered it stays shut, and after that scene it opens and offers its
// reward. The rows run in one game, so a puzzle wired to another's gate fails.
TEST_F(Level19, EachPuzzleOpensOnItsAnswerOnlyAfterItsOwnGate) {
  struct Case {
    std::string scene, clip;
    std::string part;          // the parts pressed: part1, part2 ..
    std::vector<int> presses;  // how often each, from frame 1 to the answer
    std::string gateScene, solved, reward;
  };
  const Case cases[] = {
      {"p10", "drawer", "b", {20, 13, 8, 19}, "p9", "check6", "axe"},
      {"p13", "chest", "b", {6, 2, 1, 7, 2, 6}, "p12", "check8", "piece5"},
      {"p15", "safe", "b", {6, 3, 8, 1}, "p14", "check10", "piece6"},
      {"p8", "counter", "mc", {3, 2, 5, 7}, "p7", "check4", "piece3"},
      {"p5", "tiles", "b", std::vector<int>(12, 1), "p4", "check2", "piece1"},  // six neighbour swaps
  };
  ASSERT_TRUE(tap(game_->getChildByName("playbtn")));
  ASSERT_TRUE(tap(game_->getChildByName("nextbtn")));
  auto* ft = dynamic_cast<flagtable::FlagTableGame*>(game_);
  auto solve = [&](const Case& c) {
    game_->gotoAndStop(c.scene);
    runtime_->advance(100);
    auto* clip = game_->getChildByName(c.clip);
    ASSERT_NE(clip, nullptr);
    for (std::size_t k = 0; k < c.presses.size(); ++k)
      for (int n = 0; n < c.presses[k]; ++n) {
        std::string child = c.part + std::to_string(k + 1);
        ASSERT_TRUE(tap(clip->getChildByName(child))) << child << " " << n;
        runtime_->advance(500);  // a swap takes 101 ms + 0.3 s
      }
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.clip);
    solve(c);
    EXPECT_EQ(probe_->flag(c.solved), "false");
    game_->gotoAndStop(c.gateScene);
    runtime_->advance(100);
    solve(c);
    EXPECT_EQ(probe_->flag(c.solved), "true");
    for (int i = 0; i < 100 && ft->inputLocked(); ++i) runtime_->advance(50);
    runtime_->advance(200);  // the reward comes on the frame after the unlock
    auto* reward = game_->getChildByName(c.clip)->getChildByName(c.reward);
    ASSERT_TRUE(tap(reward));
    runtime_->advance(400);
    EXPECT_EQ(probe_->flag(c.reward + "_taken"), "true");
    EXPECT_NE(ft->itemHolder(c.reward), nullptr);
  }
}

// The exit door left in the tick between its unlock (frame 61) and its last
// frame: the key is used up, so only the door's guard can still end the level.
TEST_F(Level19, ExitDoorLeftBeforeItsLastFrameEndsTheLevelOnReturn) {
  play();
  // The key, straight from the lock box's last frame (a jump no player makes).
  game_->gotoAndStop("p19");
  runtime_->advance(100);
  auto* lockbox = dynamic_cast<Clip*>(game_->getChildByName("lockbox"));
  lockbox->gotoAndStop(lockbox->totalFrames());
  ASSERT_TRUE(tap(lockbox->getChildByName("key1")));
  runtime_->advance(400);
  game_->gotoAndStop("p21");
  runtime_->advance(100);
  auto* door = dynamic_cast<Clip*>(game_->getChildByName("door1"));
  drag(ft()->itemHolder("key1"), door);
  ASSERT_EQ(probe_->flag("key1_hitted"), "true");
  for (int i = 0; i < 1000 && door->currentFrame() < 61; ++i) runtime_->advance(5);
  ASSERT_EQ(door->currentFrame(), 61);
  ASSERT_TRUE(tap(game_->getChildByName("back_btn")));
  runtime_->advance(3000);
  EXPECT_EQ(probe_->sceneLabel(), "p1");
  game_->gotoAndStop("p21");
  runtime_->advance(1600);
  EXPECT_EQ(probe_->sceneLabel(), "gover");
}

}  // namespace
