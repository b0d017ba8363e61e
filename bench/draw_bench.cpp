// Draw time of one frame at the design size for a stage of a few hundred
// objects of every kind, as a level with its room, props and inventory shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/symbols.h"

namespace {

using namespace platform;

constexpr LookKind kKinds[] = {LookKind::Panel, LookKind::Button, LookKind::Arrow,  LookKind::HotSpot,
                               LookKind::Door,  LookKind::Dial,   LookKind::Switch, LookKind::Box,
                               LookKind::Item,  LookKind::Coin,   LookKind::Label,  LookKind::Shape,
                               LookKind::Clue,  LookKind::Wheel};

// A room backdrop, then `count` objects in a grid, a scrolled inventory column
// and a fading panel, the things that cost most to draw.
DisplayPtr scene(Library& lib, int count) {
  auto root = make<DisplayObject>();
  Look room;
  room.kind = LookKind::Room;
  room.w = kStageWidth;
  room.h = kStageHeight;
  root->addChild(makeShape("room", room));
  for (int i = 0; i < count; ++i) {
    Look l;
    l.kind = kKinds[i % std::size(kKinds)];
    l.w = 44;
    l.h = 30;
    l.caption = "Item " + std::to_string(i);
    l.texts = {"1", "2", "3", "4"};
    l.fontSize = 11;
    Symbol s;
    s.look = l;
    s.timeline.totalFrames = 4;
    s.stopped = true;
    std::string name = "k" + std::to_string(i);
    lib.add(name, s);
    auto clip = lib.createAs<Clip>(name);
    clip->gotoAndStop(1 + i % 4);
    clip->x = 10 + (i % 16) * 48;
    clip->y = 10 + (i / 16 % 13) * 35;
    clip->rotation = i % 7 == 0 ? 10 : 0;
    root->addChild(clip);
  }
  auto column = make<DisplayObject>();
  column->x = 720;
  column->y = 20;
  column->scrollRect = Rect{0, 30, 70, 400};
  for (int i = 0; i < 10; ++i) {
    Look l;
    l.kind = LookKind::Item;
    l.w = 64;
    l.h = 64;
    l.caption = "Key " + std::to_string(i);
    column->addChild(makeShape("slot", l, 3, i * 70));
  }
  root->addChild(column);
  Look dialog;
  dialog.kind = LookKind::Panel;
  dialog.w = 300;
  dialog.h = 200;
  dialog.caption = "Paused";
  auto fading = makeShape("dialog", dialog, 250, 140);
  fading->alpha = 0.6;
  fading->glow = Glow{};
  root->addChild(fading);
  return root;
}

// A room whose hot spots are all pictures: every picture the art draws, each
// state shown, one of them under the pointer with its outline and name tag.
DisplayPtr picturedRoom(Library& lib) {
  auto root = make<DisplayObject>();
  root->addChild(makeShape("room", room(kStageWidth, kStageHeight, "Hall")));
  int n = 0;
  for (int i = 1; i < static_cast<int>(Picture::Count); ++i) {
    auto p = static_cast<Picture>(i);
    if (!art::pictureDrawing(p)) continue;
    Symbol s;
    s.look = pictured(hotspot(44, 44, art::pictureName(p)), p);
    s.timeline.totalFrames = art::pictureStates(p);
    s.stopped = true;
    std::string name = "spot" + std::to_string(i);
    lib.add(name, s);
    auto clip = lib.createAs<Clip>(name);
    clip->gotoAndStop(1 + n % s.timeline.totalFrames);
    clip->x = 30 + (n % 16) * 48;
    clip->y = 30 + (n / 16 % 9) * 48;
    root->addChild(clip);
    ++n;
  }
  return root;
}

// A data folder of the run's own, gone when it ends.
struct Scratch {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "roomescape-draw-bench";
  Scratch() { std::filesystem::create_directories(dir); }
  ~Scratch() { std::filesystem::remove_all(dir); }
};

// Draws the stage showing `build`'s tree once per iteration; a `pointer` at
// or right of 0 is moved there first, so what lies under it is marked.
template <class Build>
void drawLoop(benchmark::State& state, Build build, Point pointer = {-1, -1}) {
  Scratch scratch;
  Runtime runtime{{.headless = true,
                   .virtualClock = true,
                   .settingsFile = "",
                   .overrides = {{"dataFolder", scratch.dir.string()}}}};
  Library lib;
  runtime.stage().setRoot(build(lib));
  if (pointer.x >= 0) runtime.stage().pointerMove(pointer.x, pointer.y);
  Bitmap screen;
  screen.drawStage(runtime.stage());  // the looks drawn once, as a scene that stays shows them
  std::size_t made = art::lookCache().made;
  for (auto _ : state) {
    screen.drawStage(runtime.stage());
    benchmark::DoNotOptimize(screen.pixel(400, 240));
  }
  // Looks drawn again into the cache per frame: above 0, the cache thrashes.
  state.counters["redrawn"] = benchmark::Counter(static_cast<double>(art::lookCache().made - made),
                                                 benchmark::Counter::kAvgIterations);
  state.counters["held"] = static_cast<double>(art::lookCache().looks);
  runtime.stage().setRoot(nullptr);
}

void BM_DrawPicturedRoom(benchmark::State& state) { drawLoop(state, picturedRoom, {30, 30}); }
BENCHMARK(BM_DrawPicturedRoom)->Unit(benchmark::kMillisecond);

void BM_DrawFrame(benchmark::State& state) {
  drawLoop(state, [&](Library& lib) { return scene(lib, static_cast<int>(state.range(0))); });
  state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DrawFrame)->Arg(100)->Arg(300)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
