// The needle gauge: a needle sweeping on its own and four lamps, one lit for
// the stretch the needle is in. It moves only in the two scenes made for it;
// its per-frame handler is its own listener, so it goes with the clip.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

using namespace engine;
using namespace platform;

namespace {

constexpr int kNeedleFrames = 240;

// The lamp for a needle frame: 1..4 for b1..b4, 0 for no change.
int lampFor(int f) {
  struct Band {
    int above, below, lamp;
  };
  // The lamps light b4, b2, b1, b3 as the needle sweeps; the band edges change nothing.
  static const Band bands[] = {{0, 51, 4}, {51, 97, 2}, {97, 145, 1}, {145, 200, 3}};
  for (auto& b : bands)
    if (f > b.above && f < b.below) return b.lamp;
  return 0;
}

class NeedleGauge : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      engine::GameMc* g = game();
      std::string scene = g ? g->currentLabel() : "";
      if (scene != "zoom3" && scene != "main3") return;
      on(Ev::EnterFrame, "moveneedlefun", [this](Event&) { moveneedlefun(); });
      on(Ev::RemovedFromStage, "moveneedlefun", [this](Event& e) {
        if (e.target == this) off(Ev::EnterFrame, "moveneedlefun");
      });
    });
  }

  void moveneedlefun() {
    auto* needle = child<Clip>("needle");
    if (!needle) return;
    int lit = lampFor(needle->currentFrame());
    if (!lit) return;
    for (int k = 1; k <= 4; ++k)
      if (auto* lamp = child<Clip>("b" + std::to_string(k))) lamp->gotoAndStop(k == lit ? 2 : 1);
  }
};

}  // namespace

void addNeedleGauge(Library& lib) {
  lib.add("egare_284.needle", clipSymbol(pictured(look(LookKind::Shape, 150, 150, "", true), Picture::Gauge),
                                         frames(kNeedleFrames), {.playing = true}));
  lib.add("egare_284.lamp",
          clipSymbol(pictured(look(LookKind::Switch, 34, 44, "", true), Picture::Lamp), frames(2)));
  std::vector<Placement> kids{place("egare_284.needle", "needle", 0, -20, 1, 1, 2)};
  for (int k = 1; k <= 4; ++k)
    kids.push_back(place("egare_284.lamp", "b" + std::to_string(k), -66 + 44 * (k - 1), 80, 1, 1, 3));
  Look face = panelPicture(190, 220, "Gauge", Picture::None);
  Symbol s = clipSymbol(face, frames(1, std::move(kids)), {.make = [] { return make<NeedleGauge>(); }});
  lib.add("egare_284", s);
}

}  // namespace level09
