// Level 7's busiest scene: the flower box of p4 showing its eight flowers,
// ticked and drawn at 800x480.
#include "level_scene.h"

namespace {

void Level07FlowerBox(benchmark::State& state) {
  bench::sceneTickAndDraw(state, 7, "p4", [](platform::Clip& game) {
    // Every flower shown in the box, as the last drop leaves it.
    if (auto* box = game.getChildByName("door1"))
      for (int k = 1; k <= 8; ++k)
        if (auto* flower = box->getChildByName("flower" + std::to_string(k))) flower->visible = true;
  });
}
BENCHMARK(Level07FlowerBox)->Unit(benchmark::kMicrosecond);

}  // namespace
