// Level 6's module as the shell loads it: its navigation listens on the
// stage but acts only on clicks inside the level, and a release over the
// shell still meets the rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/symbols.h"
#include "support/tap.h"

using namespace platform;

namespace {

class Level06 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-6.so")) GTEST_SKIP() << "level 6 is not built";
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/level6-test"}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    runtime_->loader().load(6, *host_, [&](DisplayPtr r) { root_ = r.get(); }, {});
    runtime_->advance(100);
    ASSERT_NE(root_, nullptr);
    game_ = dynamic_cast<Clip*>(root_->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
    runtime_->advance(3200);
    ASSERT_TRUE(tap(game_->getChildByName("playbtn")));
    ASSERT_TRUE(tap(game_->getChildByName("backbtn"), 400));
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  bool tap(DisplayObject* d, double after = 100) { return testsupport::tapCentre(*runtime_, d, after); }
  // A control of the shell named `name`, over the stage outside the level movie.
  DisplayObject* shellControl(const std::string& name) {
    auto c = makeShape(name, hotspot(60, 60, "shell"), 740, 440);
    host_->addChild(c);
    return c.get();
  }

  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<Clip> host_;
  DisplayObject* root_ = nullptr;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

TEST_F(Level06, AShellControlNamedLikeASceneButtonMovesNothing) {
  for (const char* name : {"zoom1", "main2", "zoom44", "downbtn", "closeBtn"}) {
    SCOPED_TRACE(name);
    DisplayObject* c = shellControl(name);
    EXPECT_TRUE(tap(c));
    EXPECT_EQ(probe_->sceneLabel(), "main1");
    host_->removeChild(c);
  }
  // The room's own button for the same view still opens it.
  EXPECT_TRUE(tap(game_->getChildByName("zoom1")));
  EXPECT_EQ(probe_->sceneLabel(), "zoom1");
}

}  // namespace
