// Level 10's busiest views, ticked and drawn at 800x480 as the walkthrough
// leaves them: the bulb box with its four Bulbs in and its four switches,
// and the picture puzzle part-way through, a tile marked.
#include "level_scene.h"

namespace {

void Level10BulbBox(benchmark::State& state) { bench::playedSceneTickAndDraw(state, "level10.drive", 310); }
BENCHMARK(Level10BulbBox)->Unit(benchmark::kMillisecond);

void Level10PicturePuzzle(benchmark::State& state) {
  bench::playedSceneTickAndDraw(state, "level10.drive", 213);
}
BENCHMARK(Level10PicturePuzzle)->Unit(benchmark::kMillisecond);

}  // namespace
