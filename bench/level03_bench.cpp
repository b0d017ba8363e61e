// Level 3's busiest view: the tile board while its blocks turn.
#include "level_scene.h"

namespace {

void Level3TileBoardTurning(benchmark::State& state) {
  int next = 0;
  bench::sceneTickAndDraw(state, 3, "p16", {}, [&next](platform::Clip& game, platform::Runtime& runtime) {
    // The corner blocks only ever turn within their quadrants: the board never solves.
    auto* tiles = game.getChildByName("tiles");
    if (tiles && game.mouseChildren)
      bench::press(runtime, tiles->getChildByName("c" + std::to_string(1 + next++ % 4)));
  });
}
BENCHMARK(Level3TileBoardTurning)->Unit(benchmark::kMillisecond);

}  // namespace
