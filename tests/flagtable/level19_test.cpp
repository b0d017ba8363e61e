// Level 19's module: its navigation map is whole and true, and the shell's
// hint pages name scenes it has.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>

#include "flagtable/game.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "shell/hint_pages.h"

namespace {

using namespace platform;

class Level19 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-19.so")) GTEST_SKIP() << "level 19 is not built";
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/level19-test"}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    runtime_->loader().load(19, *host_, [&](DisplayPtr r) { root_ = r.get(); }, {});
    runtime_->advance(100);
    ASSERT_NE(root_, nullptr);
    game_ = dynamic_cast<Clip*>(root_->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  bool tap(DisplayObject* d) {
    if (!d || !d->shownOnStage()) return false;
    auto c = d->bounds().centre();
    DisplayObject* hit = runtime_->stage().hitTarget(c.x, c.y);
    bool reached = hit && d->contains(hit);
    runtime_->stage().pointerDown(c.x, c.y);
    runtime_->stage().pointerUp(c.x, c.y);
    runtime_->advance(50);
    return reached;
  }

  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  DisplayObject* root_ = nullptr;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

TEST_F(Level19, EveryViewIsReachableAndEveryLinkIsTrue) {
  ASSERT_TRUE(tap(game_->getChildByName("playbtn")));
  ASSERT_TRUE(tap(game_->getChildByName("nextbtn")));
  ASSERT_EQ(probe_->sceneLabel(), "p1");
  std::set<std::string> seen{"p1"};
  std::deque<std::string> todo{"p1"};
  int links = 0;
  while (!todo.empty()) {
    std::string scene = todo.front();
    todo.pop_front();
    for (auto& link : probe_->navigation(scene)) {
      SCOPED_TRACE(scene + " " + link.path);
      game_->gotoAndStop(scene);
      // A jump no player can make may cut an animation short; its lock goes on the next frame.
      runtime_->advance(100);
      auto* ft = dynamic_cast<flagtable::FlagTableGame*>(game_);
      for (int i = 0; i < 100 && ft->inputLocked(); ++i) runtime_->advance(50);  // a scene's own animation
      ASSERT_TRUE(tap(game_->getChildByName(link.path)));
      EXPECT_EQ(probe_->sceneLabel(), link.scene);
      ++links;
      if (seen.insert(link.scene).second) todo.push_back(link.scene);
    }
  }
  // Three rooms and sixteen zoom views; the two close-ups open from items.
  EXPECT_EQ(seen.size(), 19u);
  EXPECT_EQ(seen.count("p16") + seen.count("p17"), 0u);
  EXPECT_EQ(links, 16 + 16 + 4);  // hotspots, back buttons, arrows
  EXPECT_EQ(probe_->sceneHolding("Symbol11copy3_135"), "p19");
  EXPECT_EQ(probe_->sceneHolding("stone1"), "p4");
}

TEST_F(Level19, HintPagesNameItsScenes) {
  const auto& pages = shell::hintPages(19);
  ASSERT_FALSE(pages.empty());
  for (auto& page : pages) EXPECT_NE(game_->timeline().frameOf(page.scene), 0) << page.scene;
}

}  // namespace
