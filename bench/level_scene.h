#pragma once
// Tick and draw of one scene of a built level at the design size. The scene is
// reached either by a jump (flag-table levels: from the title through "init")
// or by playing the first lines of the level's walkthrough through the driver,
// so it holds what a player would have gathered by then.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/drive/driver.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace bench {

// Before each timed frame: keeps an animation running, presses a button.
using EachFrame = std::function<void(platform::Clip& game, platform::Runtime& runtime)>;

// A press and release at the centre of `d`.
inline void press(platform::Runtime& runtime, platform::DisplayObject* d) {
  if (!d) return;
  auto c = d->bounds().centre();
  runtime.stage().pointerDown(c.x, c.y);
  runtime.stage().pointerUp(c.x, c.y);
}

// The timed frames: a tick, then the whole stage drawn.
inline void timeFrames(benchmark::State& state, platform::Runtime& runtime, platform::Clip& game,
                       const EachFrame& each) {
  platform::Bitmap screen;
  for (auto _ : state) {
    if (each) each(game, runtime);
    runtime.frame();
    screen.drawStage(runtime.stage());
    benchmark::DoNotOptimize(screen.pixel(400, 240));
  }
}

inline void sceneTickAndDraw(benchmark::State& state, int level, const std::string& scene,
                             const std::function<void(platform::Clip& game)>& setUp = {},
                             const EachFrame& each = {}) {
  using namespace platform;
  auto dir = std::filesystem::temp_directory_path() / ("roomescape-scene-bench-" + std::to_string(level));
  Runtime runtime({.headless = true,
                   .virtualClock = true,
                   .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR}, {"dataFolder", dir.string()}}});
  auto box = make<Clip>();
  runtime.stage().setRoot(box);
  DisplayObject* root = nullptr;
  runtime.loader().load(level, *box, [&](DisplayPtr r) { root = r.get(); }, {});
  runtime.advance(100);
  auto* game = root ? dynamic_cast<Clip*>(root->getChildByName("gameMc")) : nullptr;
  if (!game) {
    state.SkipWithError("the module did not load (is it built?)");
    return;
  }
  game->gotoAndStop("init");
  runtime.advance(100);
  game->gotoAndStop(scene);
  runtime.advance(100);
  if (setUp) setUp(*game);
  runtime.advance(2000);  // whatever the scene plays on entry has played
  timeFrames(state, runtime, *game, each);
  runtime.loader().unload();
  std::filesystem::remove_all(dir);
}

// The scene the first `lines` lines of tests/walkthroughs/`script` leave the
// level on, played through the driver as a player would; `each` runs before each timed frame.
inline void playedSceneTickAndDraw(benchmark::State& state, const std::string& script, int lines,
                                   const EachFrame& each = {}) {
  std::ifstream in(std::string(ROOMESCAPE_SOURCE_DIR) + "/tests/walkthroughs/" + script);
  drive::Driver driver;
  std::string line, failure;
  for (int n = 1; n <= lines && failure.empty() && std::getline(in, line); ++n)
    if (std::string err = driver.runLine(line); !err.empty())
      failure = script + ":" + std::to_string(n) + ": " + err;
  auto* app =
      driver.runtime() ? dynamic_cast<platform::AppProbe*>(driver.runtime()->stage().root()) : nullptr;
  auto* game = app ? dynamic_cast<platform::Clip*>(app->gameClip()) : nullptr;
  if (!failure.empty() || !game) {
    state.SkipWithError(failure.empty() ? "no level is running" : failure.c_str());
    return;
  }
  timeFrames(state, *driver.runtime(), *game, each);
}

}  // namespace bench
