// Level 4's busiest view: the ball box on its tile stage, with its six balls
// in and a tile picked, the inventory as the walkthrough leaves it, ticked and
// drawn at 800x480.
#include "level_scene.h"

namespace {

void Level04BallBox(benchmark::State& state) { bench::playedSceneTickAndDraw(state, "level04.drive", 395); }
BENCHMARK(Level04BallBox)->Unit(benchmark::kMillisecond);

}  // namespace
