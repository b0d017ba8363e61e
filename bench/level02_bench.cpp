// Level 2's busiest view: the path puzzle of the floor board, a node tapped
// every frame, ticked and drawn at 800x480.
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

// The first 22 steps of a complete path: the board never solves.
const int kPath[] = {1, 2, 3, 5, 7, 10, 9, 8, 13, 14, 11, 4, 6, 12, 15, 16, 20, 19, 22, 21, 17, 18};

void Level02PathPuzzle(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "roomescape-level2-bench";
  {
    Runtime runtime({.headless = true,
                     .virtualClock = true,
                     .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR}, {"dataFolder", dir.string()}}});
    auto host = make<Clip>();
    runtime.stage().setRoot(host);
    DisplayObject* root = nullptr;
    runtime.loader().load(2, *host, [&](DisplayPtr r) { root = r.get(); }, {});
    runtime.advance(100);
    auto* game = root ? dynamic_cast<Clip*>(root->getChildByName("gameMc")) : nullptr;
    if (!game) {
      state.SkipWithError("level 2 did not load (is it built?)");
      return;
    }
    runtime.advance(3200);  // the title buttons arrive
    press(runtime, game->getChildByName("playbtn"));
    runtime.advance(50);
    press(runtime, game->getChildByName("backbtn"));
    runtime.advance(300);
    game->gotoAndStop("zoom26");
    runtime.advance(50);
    auto* board = dynamic_cast<Clip*>(game->getChildByName("puzzleMc2"));
    if (!board) {
      state.SkipWithError("no path puzzle on zoom26");
      return;
    }
    // Both figures in: the board's path stage.
    board->gotoAndStop(2);
    Bitmap screen;
    std::size_t next = 0;
    for (auto _ : state) {
      if (next == std::size(kPath)) {
        board->gotoAndStop(1);
        board->gotoAndStop(2);
        next = 0;
      }
      press(runtime, board->getChildByName("M" + std::to_string(kPath[next++])));
      runtime.advance(kFramePeriodMs);
      screen.drawStage(runtime.stage());
      benchmark::DoNotOptimize(screen.pixel(400, 240));
    }
    runtime.loader().unload();
    runtime.stage().setRoot(nullptr);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(Level02PathPuzzle)->Unit(benchmark::kMillisecond);

}  // namespace
