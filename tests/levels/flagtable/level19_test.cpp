// Level 19's module: its navigation map is whole and true, each puzzle keeps its
// own answer, gate and reward, the shell's hint pages name scenes it has, and
// the guarded exit door still ends the level when it is left too early.
#include <set>

#include "module.h"
#include "shell/hint_pages.h"

namespace {

class Level19 : public fttest::LevelModule {
 protected:
  Level19() : LevelModule(19) {}
};

TEST_F(Level19, EveryViewIsReachableAndEveryLinkIsTrue) {
  play();
  int links = 0;
  std::set<std::string> seen = walkMap(links);
  // Three rooms and sixteen zoom views; the two close-ups open from items.
  EXPECT_EQ(seen.size(), 19u);
  EXPECT_EQ(seen.count("p16") + seen.count("p17"), 0u);
  EXPECT_EQ(links, 16 + 16 + 4);  // hotspots, back buttons, arrows
  EXPECT_EQ(probe_->sceneHolding("Symbol11copy3_135"), "p19");
  EXPECT_EQ(probe_->sceneHolding("stone1"), "p4");
}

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
  play();
  auto* ft = ft_;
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
  go("p19");
  auto* lockbox = dynamic_cast<platform::Clip*>(child("lockbox"));
  lockbox->gotoAndStop(lockbox->totalFrames());
  ASSERT_TRUE(tap(lockbox->getChildByName("key1")));
  advance(400);
  go("p21");
  auto* door = dynamic_cast<platform::Clip*>(child("door1"));
  drag(ft_->itemHolder("key1"), door);
  ASSERT_EQ(flag("key1_hitted"), "true");
  for (int i = 0; i < 1000 && door->currentFrame() < 61; ++i) advance(5);
  ASSERT_EQ(door->currentFrame(), 61);
  ASSERT_TRUE(tap(child("back_btn")));
  advance(3000);
  EXPECT_EQ(probe_->sceneLabel(), "p1");
  game_->gotoAndStop("p21");
  advance(1600);
  EXPECT_EQ(probe_->sceneLabel(), "gover");
}

TEST_F(Level19, HintPagesNameItsScenes) {
  const auto& pages = shell::hintPages(19);
  ASSERT_FALSE(pages.empty());
  for (auto& page : pages) EXPECT_NE(game_->timeline().frameOf(page.scene), 0) << page.scene;
}

}  // namespace
