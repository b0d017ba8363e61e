#pragma once
// Tick and draw of one scene of a built level module at the design size: the
// level is loaded, played from its title to `scene`, and `setUp` may fill the
// scene as a player would leave it before the frames are timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace bench {

inline void sceneTickAndDraw(benchmark::State& state, int level, const std::string& scene,
                             const std::function<void(platform::Clip& game)>& setUp = {}) {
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
  Bitmap screen;
  for (auto _ : state) {
    runtime.frame();
    screen.drawStage(runtime.stage());
    benchmark::DoNotOptimize(screen.pixel(400, 240));
  }
  runtime.loader().unload();
  std::filesystem::remove_all(dir);
}

}  // namespace bench
