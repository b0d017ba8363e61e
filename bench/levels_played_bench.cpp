// The busiest scenes of levels 1 and 19, reached through their walkthroughs:
// rooms full of pictured props with the inventory well filled.
#include "level_scene.h"

namespace {

// Level 1, room 6, holding what the first six rooms give.
void Level01RoomSix(benchmark::State& state) { bench::playedSceneTickAndDraw(state, "level01.drive", 440); }
BENCHMARK(Level01RoomSix)->Unit(benchmark::kMillisecond);

// Level 19, the picture frame with its pieces and lock box, the strip full.
void Level19PictureFrame(benchmark::State& state) {
  bench::playedSceneTickAndDraw(state, "level19.drive", 307);
}
BENCHMARK(Level19PictureFrame)->Unit(benchmark::kMillisecond);

}  // namespace
