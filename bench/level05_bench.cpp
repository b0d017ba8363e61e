// Level 5's busiest view: the button panel while its opening plays.
#include "level_scene.h"

namespace {

void Level05PanelFrame(benchmark::State& state) {
  bench::sceneTickAndDraw(state, 5, "p20", {}, [](platform::Clip& game, platform::Runtime&) {
    // Keep the opening running: the buttons, the box and the input lock all change.
    auto* panel = dynamic_cast<platform::Clip*>(game.getChildByName("panel"));
    if (panel && panel->currentFrame() >= panel->totalFrames() - 1) panel->gotoAndPlay(2);
  });
}
BENCHMARK(Level05PanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
