// Loading a level module by number, and unloading it with all it started.
#include <gtest/gtest.h>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"
#include "platform/tween.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

struct Loading : ::testing::Test {
  Runtime runtime{{.headless = true,
                   .virtualClock = true,
                   .overrides = {{"levelFolder", std::string(ROOMESCAPE_BIN_DIR) + "/../fixture-levels"},
                                 {"dataFolder", testsupport::freshFolder("loader-test")}}}};
  DisplayPtr root = make<DisplayObject>();
  DisplayPtr container = make<DisplayObject>();
  DisplayPtr loaded;
  std::string failure;
  int doneCalls = 0;

  void SetUp() override {
    runtime.stage().setRoot(root);
    root->addChild(container);
  }
  void load(int n) {
    loaded.reset();
    failure.clear();
    runtime.loader().load(
        n, *container,
        [this](DisplayPtr r) {
          loaded = r;
          ++doneCalls;
        },
        [this](const std::string& why) { failure = why; });
  }
};

TEST_F(Loading, CompletesOnALaterTurnIntoTheContainer) {
  load(3);
  EXPECT_FALSE(loaded) << "never inside the call";
  runtime.advance(0);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->parent(), container.get());
  EXPECT_NE(loaded->getChildByName("gameMc"), nullptr);
  EXPECT_EQ(runtime.loader().loaded(), 3);
  loaded.reset();
}

TEST_F(Loading, UnloadEndsEverythingTheLevelStarted) {
  load(3);
  runtime.advance(0);
  loaded.reset();
  runtime.advance(250);
  EXPECT_TRUE(runtime.stage().hasListener(Ev::MouseDown, "fixture"));
  EXPECT_EQ(runtime.tweens().count(), 1u);
  EXPECT_EQ(runtime.sound().current().size(), 1u);
  runtime.loader().unload();
  EXPECT_FALSE(runtime.stage().hasListener(Ev::MouseDown, "fixture"));
  EXPECT_EQ(runtime.tweens().count(), 0u);
  EXPECT_TRUE(runtime.sound().current().empty());
  EXPECT_EQ(container->numChildren(), 0u);
  auto& ticks = runtime.store().record("ticks@3");
  ticks.remove("n");
  runtime.advance(1000);
  EXPECT_FALSE(ticks.has("n")) << "its interval timer ended";
}

TEST_F(Loading, ReloadGivesTheModuleFreshState) {
  for (int round = 0; round < 3; ++round) {
    load(3);
    runtime.advance(0);
    ASSERT_TRUE(loaded);
    auto* game = dynamic_cast<Clip*>(loaded->getChildByName("gameMc"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->fields.getNum("loads"), 1) << "round " << round;
    loaded.reset();
    runtime.loader().unload();
    runtime.advance(0);
  }
}

TEST_F(Loading, BadLevelsFailWithoutCrashing) {
  for (int n : {0, -1, 31, 12 /* no such file */, 4 /* no entry point */}) {
    load(n);
    runtime.advance(0);
    EXPECT_FALSE(loaded) << n;
    EXPECT_FALSE(failure.empty()) << n;
    EXPECT_EQ(runtime.loader().loaded(), 0) << n;
  }
}

TEST_F(Loading, UnloadBeforeCompletionCancelsIt) {
  load(3);
  runtime.loader().unload();
  runtime.advance(100);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(doneCalls, 0);
}

}  // namespace

namespace {
// Scripts of the driver run one after another in one process, each with a
// runtime of its own: a later runtime's first load must not meet the
// statics an earlier runtime's load left in the process.
TEST(LoadingAcrossRuntimes, EachRuntimesFirstLoadIsFresh) {
  for (int run = 0; run < 2; ++run) {
    Runtime runtime{{.headless = true,
                     .virtualClock = true,
                     .overrides = {{"levelFolder", std::string(ROOMESCAPE_BIN_DIR) + "/../fixture-levels"},
                                   {"dataFolder", testsupport::freshFolder("loader-runs")}}}};
    auto box = make<DisplayObject>();
    runtime.stage().setRoot(box);
    double loads = 0;
    runtime.loader().load(
        3, *box,
        [&](DisplayPtr r) {
          if (auto* game = dynamic_cast<Clip*>(r->getChildByName("gameMc"))) loads = game->fields.getNum("loads");
        },
        {});
    runtime.advance(0);
    EXPECT_EQ(loads, 1) << "run " << run;
  }
}
}  // namespace
