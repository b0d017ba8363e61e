// Level 5's busiest view, the sequence panel with its eighteen buttons: one
// frame's tick and draw at the design size, while the panel plays its opening.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace {

using namespace platform;

void tapAt(Runtime& runtime, DisplayObject* d) {
  if (!d) return;
  auto c = d->bounds().centre();
  runtime.stage().pointerDown(c.x, c.y);
  runtime.stage().pointerUp(c.x, c.y);
  runtime.advance(50);
}

void Level05PanelFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "roomescape-level05-bench";
  Runtime runtime({.headless = true,
                   .virtualClock = true,
                   .settingsFile = ROOMESCAPE_BIN_DIR "/settings.json",
                   .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR}, {"dataFolder", dir.string()}}});
  auto host = make<Clip>();
  runtime.stage().setRoot(host);
  DisplayObject* root = nullptr;
  runtime.loader().load(5, *host, [&](DisplayPtr r) { root = r.get(); }, {});
  runtime.advance(100);
  auto* game = root ? dynamic_cast<Clip*>(root->getChildByName("gameMc")) : nullptr;
  if (!game) {
    state.SkipWithError("level 5 did not load (is it built?)");
    return;
  }
  tapAt(runtime, game->getChildByName("playbtn"));
  tapAt(runtime, game->getChildByName("nextbtn"));
  game->gotoAndStop("p20");
  runtime.advance(50);
  auto* panel = dynamic_cast<Clip*>(game->getChildByName("panel"));
  if (!panel) {
    state.SkipWithError("no panel in p20");
    return;
  }
  Bitmap screen;
  for (auto _ : state) {
    // Keep the opening running: the buttons, the box and the input lock all change.
    if (panel->currentFrame() >= panel->totalFrames() - 1) panel->gotoAndPlay(2);
    runtime.frame();
    screen.drawStage(runtime.stage());
    benchmark::DoNotOptimize(screen.pixel(400, 240));
  }
  runtime.loader().unload();
  std::filesystem::remove_all(dir);
}
BENCHMARK(Level05PanelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
