// The tap effect of the levels whose tables turn it on: a spark at the
// pointer on every press that reaches the game clip during play.
#include "engine/game_mc.h"
#include "engine/symbols.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

void GameMc::stag_press_fun(Event& e) {
  if (gameEnd) return;
  auto* spark = as<Clip>("effect_mc");
  if (!spark) return;
  Point p = globalToLocal({e.stageX, e.stageY});
  spark->x = p.x;
  spark->y = p.y;
  spark->gotoAndPlay(2);
}

void GameMc::exitTapped() {
  if (tables_.tapEffect.on && tables_.tapEffect.gameEndAtTap) gameEnd = true;
}

namespace {
// Runs once through on its own when created and stops on frame 16; it never
// takes the pointer, so a press goes to whatever lies beneath.
class Spark : public Clip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      mouseEnabled = false;
      mouseChildren = false;
    });
    addFrameScript(16, [this] { stop(); });
  }
};
}  // namespace

void addSpark(Library& lib) {
  // Frames 1 and 16 show nothing; 2 to 15 a star that flares and fades.
  lib.add("spark_30.star",
          stillShape(pictured(shape(40, 40, 0xFFE066, true, {.centred = true}), Picture::Star)));
  std::vector<Placement> star;
  const struct {
    int from, to;
    double size;
  } steps[] = {{2, 4, 24}, {5, 8, 40}, {9, 12, 32}, {13, 15, 18}};
  for (auto& s : steps) {
    Placement p = place("spark_30.star", "star", 0, 0, s.from, s.to, 1);
    p.w = p.h = s.size;
    star.push_back(p);
  }
  lib.add("spark_30", clipSymbol({}, frames(16, std::move(star)),
                                 {.playing = true, .make = [] { return platform::make<Spark>(); }}));
}

}  // namespace engine
