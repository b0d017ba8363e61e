// Loading a level module by number, and unloading it with all it started.
#include "platform/loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/art.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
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
  Bitmap screen;
  screen.drawStage(runtime.stage());
  EXPECT_TRUE(runtime.stage().hasListener(Ev::MouseDown, "fixture"));
  EXPECT_EQ(runtime.tweens().count(), 1u);
  EXPECT_EQ(runtime.sound().current().size(), 1u);
  EXPECT_EQ(runtime.sound().namesOf(3), 2u) << "its sound and the one it asked for in vain";
  EXPECT_GT(art::cachedLooksOf(3), 0u);
  runtime.loader().unload();
  EXPECT_FALSE(runtime.stage().hasListener(Ev::MouseDown, "fixture"));
  EXPECT_EQ(runtime.tweens().count(), 0u);
  EXPECT_TRUE(runtime.sound().current().empty());
  EXPECT_EQ(runtime.sound().namesOf(3), 0u);
  EXPECT_EQ(art::cachedLooksOf(3), 0u);
  EXPECT_EQ(container->numChildren(), 0u);
  auto& ticks = runtime.store().record("ticks@3");
  ticks.remove("n");
  runtime.advance(1000);
  EXPECT_FALSE(ticks.has("n")) << "its interval timer ended";
}

// The mappings of the fixture module's file (or of copies of it) in the process.
int mappingsOfFixture() {
  std::ifstream maps("/proc/self/maps");
  int n = 0;
  for (std::string line; std::getline(maps, line);) n += line.find("level-3") != std::string::npos;
  return n;
}

// A module is mapped once, from its own file: a later load runs its entry
// point again in the same mapping (its statics go on counting), and no copy
// of it is made anywhere. A level's object kept past its unloading still runs
// the module's code as it goes: the module is never unmapped.
TEST_F(Loading, ReloadRunsTheEntryAgainInTheOneMapping) {
  int mappings = 0;
  double first = 0;
  DisplayPtr outlives;
  for (int round = 0; round < 3; ++round) {
    load(3);
    runtime.advance(0);
    ASSERT_TRUE(loaded);
    auto* game = dynamic_cast<Clip*>(loaded->getChildByName("gameMc"));
    ASSERT_NE(game, nullptr);
    if (round == 0) {
      first = game->fields.getNum("loads");
      mappings = mappingsOfFixture();
      EXPECT_GT(mappings, 0);
    }
    EXPECT_EQ(game->fields.getNum("loads"), first + round) << "round " << round;
    EXPECT_EQ(mappingsOfFixture(), mappings) << "round " << round;
    if (round == 0) outlives = loaded;
    loaded.reset();
    runtime.loader().unload();
    runtime.advance(0);
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() /
                                       ("roomescape-levels-" + std::to_string(::getpid()))));
  outlives.reset();  // its handlers' code is the module's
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
// runtime of its own: a later runtime loads from the mapping an earlier one
// made, and its load runs the entry point again.
TEST(LoadingAcrossRuntimes, EachRuntimesLoadRunsTheEntryAgain) {
  double before = 0;
  for (int run = 0; run < 2; ++run) {
    Runtime runtime{{.headless = true,
                     .virtualClock = true,
                     .overrides = {{"levelFolder", std::string(ROOMESCAPE_BIN_DIR) + "/../fixture-levels"},
                                   {"dataFolder", testsupport::freshFolder("loader-runs")}}}};
    auto box = make<DisplayObject>();
    runtime.stage().setRoot(box);
    double loads = 0;
    runtime.loader().load(3, *box,
                          [&](DisplayPtr r) {
                            if (auto* game = dynamic_cast<Clip*>(r->getChildByName("gameMc")))
                              loads = game->fields.getNum("loads");
                          },
                          {});
    runtime.advance(0);
    EXPECT_GT(loads, before) << "run " << run;
    before = loads;
  }
}
}  // namespace
