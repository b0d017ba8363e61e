// Level 3's busiest view: the tile board while its blocks turn, one frame's
// tick and draw at the design size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/loop.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace {

using namespace platform;

void press(Runtime& runtime, DisplayObject* d) {
  if (!d) return;
  auto c = d->bounds().centre();
  runtime.stage().pointerDown(c.x, c.y);
  runtime.stage().pointerUp(c.x, c.y);
}

void Level3TileBoardTurning(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "roomescape-level3-bench";
  {
    Runtime runtime({.headless = true,
                     .virtualClock = true,
                     .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR}, {"dataFolder", dir.string()}}});
    auto host = make<Clip>();
    runtime.stage().setRoot(host);
    DisplayObject* root = nullptr;
    runtime.loader().load(3, *host, [&](DisplayPtr r) { root = r.get(); }, {});
    runtime.advance(100);
    auto* game = root ? dynamic_cast<Clip*>(root->getChildByName("gameMc")) : nullptr;
    if (!game) {
      state.SkipWithError("level 3 did not load (is it built?)");
      return;
    }
    press(runtime, game->getChildByName("playbtn"));
    runtime.advance(50);
    press(runtime, game->getChildByName("nextbtn"));
    runtime.advance(50);
    game->gotoAndStop("p16");
    runtime.advance(50);
    DisplayObject* tiles = game->getChildByName("tiles");
    if (!tiles) {
      state.SkipWithError("no tile board on p16");
      return;
    }
    Bitmap screen;
    int next = 0;
    for (auto _ : state) {
      // The corner blocks only ever turn within their quadrants: the board never solves.
      if (game->mouseChildren) press(runtime, tiles->getChildByName("c" + std::to_string(1 + next++ % 4)));
      runtime.advance(kFramePeriodMs);
      screen.drawStage(runtime.stage());
      benchmark::DoNotOptimize(screen.pixel(400, 240));
    }
    runtime.loader().unload();
    runtime.stage().setRoot(nullptr);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(Level3TileBoardTurning)->Unit(benchmark::kMillisecond);

}  // namespace
