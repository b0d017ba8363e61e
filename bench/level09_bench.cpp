// Level 9's busiest view: the needle gauge sweeping and lighting its lamps in
// "zoom3", the inventory as the walkthrough leaves it, ticked and drawn at 800x480.
#include "level_scene.h"

namespace {

void Level09NeedleGauge(benchmark::State& state) {
  bench::playedSceneTickAndDraw(state, "level09.drive", 101);
}
BENCHMARK(Level09NeedleGauge)->Unit(benchmark::kMillisecond);

}  // namespace
