// Level 8's busiest scene: the sixteen-dial lock of p17, ticked and drawn at 800x480.
#include "level_scene.h"

namespace {

void Level08BigLock(benchmark::State& state) { bench::sceneTickAndDraw(state, 8, "p17"); }
BENCHMARK(Level08BigLock)->Unit(benchmark::kMicrosecond);

}  // namespace
