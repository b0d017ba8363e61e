// Random taps and drags on every level module that is built: no crash, no
// sanitizer report, and the input lock never stays on once things settle.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"

using namespace platform;

namespace {

std::vector<DisplayObject*> shownObjects(DisplayObject& root) {
  std::vector<DisplayObject*> out, todo{&root};
  while (!todo.empty()) {
    DisplayObject* d = todo.back();
    todo.pop_back();
    if (!d->visible) continue;
    if (d->look.kind != LookKind::None && d->shownOnStage()) out.push_back(d);
    for (auto& c : d->children()) todo.push_back(c.get());
  }
  return out;
}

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
                                 {"dataFolder", ::testing::TempDir() + "/soak-" + std::to_string(level)}}});
  auto host = make<Clip>();
  runtime.stage().setRoot(host);
  DisplayObject* root = nullptr;
  runtime.loader().load(level, *host, [&](DisplayPtr r) { root = r.get(); }, {});
  runtime.advance(100);
  ASSERT_NE(root, nullptr);

  std::mt19937 rng(static_cast<unsigned>(level) * 7919u);
  Stage& stage = runtime.stage();
  for (int event = 0; event < 3000 && runtime.loader().loaded() == level; ++event) {
    auto objects = shownObjects(stage);
    if (objects.empty()) break;
    auto pick = [&] { return objects[rng() % objects.size()]->bounds().centre(); };
    Point a = pick();
    switch (rng() % 10) {
      case 0:  // a point anywhere
        a = {static_cast<double>(rng() % 800), static_cast<double>(rng() % 480)};
        [[fallthrough]];
      default:
        stage.pointerMove(a.x, a.y);
        stage.pointerDown(a.x, a.y);
        stage.pointerUp(a.x, a.y);
        break;
      case 1:
      case 2: {
        Point b = pick();
        stage.pointerMove(a.x, a.y);
        stage.pointerDown(a.x, a.y);
        for (int i = 1; i <= 4; ++i) {
          stage.pointerMove(a.x + (b.x - a.x) * i / 4, a.y + (b.y - a.y) * i / 4);
          runtime.advance(kFramePeriodMs);
        }
        stage.pointerUp(b.x, b.y);
        break;
      }
    }
    runtime.advance(static_cast<double>(rng() % 600));
  }
  if (runtime.loader().loaded() != level) return;  // the level ended itself: fine
  runtime.advance(10000);
  auto* game = root->getChildByName("gameMc");
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(inputOpen(game)) << "input still locked 10 s after the last event";
}

INSTANTIATE_TEST_SUITE_P(Levels, Soak, ::testing::Range(1, 31));

}  // namespace
