// Level 2's busiest view: the floor board's path puzzle part-way through a
// path, the inventory as the walkthrough leaves it, ticked and drawn at 800x480.
#include "level_scene.h"

namespace {

void Level02PathPuzzle(benchmark::State& state) {
  bench::playedSceneTickAndDraw(state, "level02.drive", 402);
}
BENCHMARK(Level02PathPuzzle)->Unit(benchmark::kMillisecond);

}  // namespace
