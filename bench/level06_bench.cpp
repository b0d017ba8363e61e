// Level 6's busiest view: the swap panel's sixteen tiles part-way through the
// swaps, one tile marked, the inventory as the walkthrough leaves it, ticked
// and drawn at 800x480.
#include "level_scene.h"

namespace {

void Level06SwapPanel(benchmark::State& state) { bench::playedSceneTickAndDraw(state, "level06.drive", 332); }
BENCHMARK(Level06SwapPanel)->Unit(benchmark::kMillisecond);

}  // namespace
