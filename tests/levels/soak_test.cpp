// Random taps and drags on every level module that is built: no crash, no
// sanitizer report, and the input lock never stays on once things settle.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/random_input.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

// Input reaches the game clip: neither it nor a parent has input switched off.
bool inputOpen(const DisplayObject* game) {
  for (const DisplayObject* d = game; d; d = d->parent())
    if (!d->mouseEnabled && d != game) return false;
  return game->mouseChildren;
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, RandomInputLeavesTheLevelPlayable) {
  int level = GetParam();
  std::string folder = ROOMESCAPE_LEVEL_DIR;
  if (!std::filesystem::exists(folder + "/level-" + std::to_string(level) + ".so"))
    GTEST_SKIP() << "level " << level << " is not built yet";
  Runtime runtime({.headless = true,
                   .virtualClock = true,
                   .overrides = {{"levelFolder", folder},
                                 {"dataFolder", testsupport::freshFolder("soak-" + std::to_string(level))}}});
  auto host = make<Clip>();
  runtime.stage().setRoot(host);
  DisplayObject* root = nullptr;
  runtime.loader().load(level, *host, [&](DisplayPtr r) { root = r.get(); }, {});
  runtime.advance(100);
  ASSERT_NE(root, nullptr);

  std::mt19937 rng(static_cast<unsigned>(level) * 7919u);
  for (int event = 0; event < 3000 && runtime.loader().loaded() == level; ++event)
    if (!testsupport::randomAction(runtime, runtime.stage(), rng)) break;
  if (runtime.loader().loaded() != level) return;  // the level ended itself: fine
  runtime.advance(10000);
  auto* game = root->getChildByName("gameMc");
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(inputOpen(game)) << "input still locked 10 s after the last event";
}

INSTANTIATE_TEST_SUITE_P(Levels, Soak, ::testing::Range(1, 31));

}  // namespace
