// Level 11's busiest view: the seed pot growing after the chemical, with the
// inventory as the walkthrough leaves it, ticked and drawn at 800x480. The
// growth is started again whenever it ends, so every timed frame animates.
#include "level_scene.h"

namespace {

void Level11SeedPotGrowing(benchmark::State& state) {
  bench::playedSceneTickAndDraw(state, "level11.drive", 250, [](platform::Clip& game, platform::Runtime&) {
    auto* pot = dynamic_cast<platform::Clip*>(game.getChildByName("potMc"));
    if (pot && pot->currentFrame() >= 171) pot->gotoAndPlay(44);
  });
}
BENCHMARK(Level11SeedPotGrowing)->Unit(benchmark::kMillisecond);

}  // namespace
