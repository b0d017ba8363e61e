// The tap effect of the levels whose tables turn it on: a spark at the
// pointer on every press that reaches the game clip during play.
#include "engine/game_mc.h"
#include "engine/symbols.h"
#include "platform/art.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

// Frames 1 and 16 show nothing; 2 to 15 a star that flares and fades.
constexpr struct {
  int from, to;
  double size;
} kSteps[] = {{2, 4, 24}, {5, 8, 40}, {9, 12, 32}, {13, 15, 18}};
constexpr double kLargest = 40;

// Runs once through on its own when created and stops on frame 16; it never
// takes the pointer, so a press goes to whatever lies beneath. The clip
// stands at the pointer; its star stands `starAt` from there, off any writing.
class Spark : public Clip {
 public:
  Point starAt;

  void init() override {
    addFrameScript(1, [this] {
      mouseEnabled = false;
      mouseChildren = false;
    });
    for (auto& s : kSteps)
      addFrameScript(s.from, [this] {
        if (DisplayObject* star = getChildByName("star")) star->x = starAt.x, star->y = starAt.y;
      });
    addFrameScript(16, [this] { stop(); });
  }
};

// Where the star may stand about the pointer, nearest first.
std::vector<Point> starPlaces() {
  std::vector<Point> out{{0, 0}};
  for (double r : {34.0, 54.0, 76.0, 100.0, 128.0})
    for (Point d : {Point{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}})
      out.push_back({d.x * r, d.y * r});
  return out;
}

}  // namespace

void GameMc::stag_press_fun(Event& e) {
  if (gameEnd) return;
  auto* spark = as<Clip>("effect_mc");
  if (!spark) return;
  Point p = globalToLocal({e.stageX, e.stageY});
  spark->x = p.x;
  spark->y = p.y;
  if (auto* own = dynamic_cast<Spark*>(spark)) {
    // A sparkle never covers a code or a button's caption: it moves aside.
    static const std::vector<Point> places = starPlaces();
    std::vector<Rect> boxes;
    for (Point d : places) {
      Point at = localToGlobal({p.x + d.x, p.y + d.y});
      boxes.push_back({at.x - kLargest / 2, at.y - kLargest / 2, kLargest, kLargest});
    }
    own->starAt = places[art::clearestOf(boxes, art::writingOn(*this, spark))];
  }
  spark->gotoAndPlay(2);
}

void GameMc::exitTapped() {
  if (tables_.tapEffect.on && tables_.tapEffect.gameEndAtTap) gameEnd = true;
}

void addSpark(Library& lib) {
  lib.add("spark_30.star",
          stillShape(pictured(shape(kLargest, kLargest, 0xFFE066, true, {.centred = true}), Picture::Star)));
  std::vector<Placement> star;
  for (auto& s : kSteps) {
    Placement p = place("spark_30.star", "star", 0, 0, s.from, s.to, 1);
    p.w = p.h = s.size;
    star.push_back(p);
  }
  lib.add("spark_30", clipSymbol({}, frames(16, std::move(star)),
                                 {.playing = true, .make = [] { return platform::make<Spark>(); }}));
}

}  // namespace engine
