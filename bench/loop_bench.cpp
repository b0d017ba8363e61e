// Frame tick cost of a busy stage, and the time a level module takes to load.
#include <benchmark/benchmark.h>

#include "built_levels.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"

using namespace platform;

namespace {

DisplayPtr busyStage(int objects) {
  auto root = make<Clip>();
  for (int i = 0; i < objects; ++i) {
    auto c = make<Clip>();
    Timeline t;
    t.totalFrames = 12;
    c->setTimeline(t);
    c->look = Look{.kind = LookKind::Box, .w = 30, .h = 30};
    c->x = (i * 37) % 800;
    c->y = (i * 53) % 480;
    c->on(Ev::EnterFrame, "spin", [raw = c.get()](Event&) { raw->rotation += 1; });
    root->addChild(c);
    c->start();
  }
  return root;
}

void FrameTick(benchmark::State& state) {
  Runtime runtime({.headless = true, .virtualClock = true});
  runtime.stage().setRoot(busyStage(static_cast<int>(state.range(0))));
  for (auto _ : state) runtime.frame();
}
BENCHMARK(FrameTick)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void PointerMove(benchmark::State& state) {
  Runtime runtime({.headless = true, .virtualClock = true});
  runtime.stage().setRoot(busyStage(300));
  double x = 0;
  for (auto _ : state) {
    x = x > 790 ? 0 : x + 7;
    runtime.stage().pointerMove(x, 240);
  }
}
BENCHMARK(PointerMove)->Unit(benchmark::kMicrosecond);

// Loading and unloading a level module: the loader's test module (3) and the
// real levels that are built.
// Loads and unloads a level module from `folder`, over and over.
void loadLoop(benchmark::State& state, const std::string& folder) {
  int level = static_cast<int>(state.range(0));
  Runtime runtime({.headless = true,
                   .virtualClock = true,
                   .overrides = {{"levelFolder", folder}, {"dataFolder", "/tmp/roomescape-bench"}}});
  auto box = make<DisplayObject>();
  runtime.stage().setRoot(box);
  for (auto _ : state) {
    bool ok = false;
    runtime.loader().load(level, *box, [&](DisplayPtr) { ok = true; }, {});
    runtime.advance(0);
    if (!ok) {
      state.SkipWithError("the module did not load (is it built?)");
      break;
    }
    runtime.loader().unload();
  }
}

// The built levels.
void LevelLoad(benchmark::State& state) { loadLoop(state, ROOMESCAPE_LEVEL_DIR); }
// The loader's small test module, for the loader's own cost.
void FixtureLevelLoad(benchmark::State& state) {
  loadLoop(state, std::string(ROOMESCAPE_BIN_DIR) + "/../fixture-levels");
}
// Every built level, one load figure each.
BENCHMARK(LevelLoad)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int n : bench::builtLevels()) b->Arg(n);
    })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FixtureLevelLoad)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
