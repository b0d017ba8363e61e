// A level from the loader's request to its first frame drawn on the screen:
// the module mapped, its root made and placed, and every look of its title
// screen drawn afresh (the looks of a level leave the cache with it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "built_levels.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace {

using namespace platform;

void loadToFirstFrame(benchmark::State& state, int level) {
  auto dir = std::filesystem::temp_directory_path() / "roomescape-load-bench";
  Runtime runtime({.headless = true,
                   .virtualClock = true,
                   .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR}, {"dataFolder", dir.string()}}});
  auto box = make<Clip>();
  runtime.stage().setRoot(box);
  Bitmap screen(800, 480);
  for (auto _ : state) {
    bool ok = false;
    runtime.loader().load(level, *box, [&](DisplayPtr) { ok = true; }, {});
    runtime.advance(0);
    if (!ok) {
      state.SkipWithError("the module did not load (is it built?)");
      break;
    }
    screen.drawStage(runtime.stage());
    benchmark::DoNotOptimize(screen.pixel(400, 240));
    state.PauseTiming();
    runtime.loader().unload();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
// Every level that is built.
const bool registered = [] {
  for (int n : bench::builtLevels())
    benchmark::RegisterBenchmark(("LevelLoadToFirstFrame/" + std::to_string(n)).c_str(),
                                 [n](benchmark::State& s) { loadToFirstFrame(s, n); })
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
