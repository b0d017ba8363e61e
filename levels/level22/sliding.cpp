// The sliding puzzle `sliding_puzzlesolved10`: a tap on a tile touching the
// empty place slides the two past each other in 0.5 s, the tile glowing,
// while the puzzle takes no taps; then they jump home with their faces
// exchanged. The goal (a column of each picture, place 19 empty) takes the
// Card, closes the board and ends the level on "cong".
#include "levels/level22/sliding.h"

#include <string>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "levels/level22/level22.h"
#include "platform/runtime.h"
#include "platform/symbols.h"
#include "platform/tween.h"

namespace level22 {

using namespace engine;
using namespace platform;
using sliding::kEmpty;
using sliding::kPlaces;

namespace {

constexpr int kClosed = 24, kLast = 25;
constexpr double kTile = 56, kStep = 62;
const Picture kFaces[] = {Picture::Star, Picture::Heart, Picture::Flower,
                          Picture::Fish, Picture::Leaf,  Picture::Gem};
constexpr Colour kColours[] = {0xD4AC0D, 0xC0392B, 0x8E44AD, 0x2E86C1, 0x27AE60, 0xE67E22};

// Centre of a place, laid out for a step of 62 and scaled to `step`. At 62, place 9 is column 2,
// row 1, so it lands on (-31, 34). Place 19 sits one step above the first row, at (0, -90), midway
// between columns 3 and 4.
Point placeAt(int place, double step) {
  if (place == kPlaces) return {0, -90 * step / kStep};
  int c = (place - 1) % 6, r = (place - 1) / 6;
  return {(c - 2.5) * step, (r * kStep - 28) * step / kStep};
}

// Face symbols `prefix`.face1..7 of `size`.
void addFaces(Library& lib, const std::string& prefix, double size) {
  for (int f = 1; f <= kEmpty; ++f) {
    // The colour and picture arrays hold six entries, so face 7 has to take the plain branch
    // before they are indexed.
    Look l = f == kEmpty
                 ? shape(size, size, 0x3B3B3B, false, {.centred = true})
                 : pictured(shape(size, size, kColours[f - 1], false, {.centred = true}), kFaces[f - 1]);
    lib.add(prefix + ".face" + std::to_string(f), stillShape(l));
  }
}

class SlidingPuzzle : public engine::Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      count_ = 0;
      clearMove();
      // A board already solved goes straight to the last frame, past the tile setup and the lock
      // pair on frames 2 and 24.
      if (Data::flag("puzzlesolved10")) {
        gotoAndStop(kLast);
        return;
      }
      puz1fun1();
    });
    addFrameScript(2, [this] { lockOn(); });
    addFrameScript(kClosed, [this] { lockOff(); });
    addFrameScript(kLast, [this] {
      stop();
      if (engine::GameMc* g = game()) {
        g->removel();
        g->goScene("cong");
      }
    });
  }

 private:
  Clip* tile(int place) const { return dynamic_cast<Clip*>(at("puz1.i" + std::to_string(place))); }
  int face(int place) const {
    Clip* t = tile(place);
    return t ? t->currentFrame() : 0;
  }
  // The tiles' current frames are the only record of the board. A missing tile reads as 0, which
  // is no face, so such a board never equals the goal.
  sliding::Faces faces() const {
    sliding::Faces f{};
    for (int p = 1; p <= kPlaces; ++p) f[static_cast<std::size_t>(p - 1)] = face(p);
    return f;
  }

  void puz1fun1() {
    for (int p = 1; p <= kPlaces; ++p) {
      Clip* t = tile(p);
      if (!t) continue;
      t->gotoAndStop(sliding::kStart[static_cast<std::size_t>(p - 1)]);
      t->buttonMode = true;
      t->glow.reset();
      // Kept before the first slide, because the tweens move the clips and these positions are
      // what they aim for and return to.
      home_[static_cast<std::size_t>(p)] = {t->x, t->y};
      t->on(Ev::Click, "puz1fun2", [this, p](Event&) { puz1fun2(p); });
    }
  }

  void puz1fun2(int place) {
    // At the start only places 3 and 4 touch the empty place 19. A tap on 3 gives 19, and a tap on
    // 1 gives 0 and is dropped below.
    int empty = sliding::emptyNeighbour(faces(), place);
    Clip *t = tile(place), *e = tile(empty);
    if (!empty || !t || !e) return;
    t->glow = Glow{0xFFFFFF, 1};
    moving_ = place;
    empty_ = empty;
    // The faces each clip will show after the exchange: the tapped one turns empty, the empty one
    // takes the tapped picture.
    frm1_ = kEmpty;
    frm2_ = t->currentFrame();
    // The board takes no taps while the two slide; the rest of the game does.
    mouseChildren = false;
    slide(*e, home_[static_cast<std::size_t>(place)]);
    slide(*t, home_[static_cast<std::size_t>(empty)]);
  }

  void slide(Clip& c, Point to) {
    // The callback holds a bare `this`, so it runs only while the weak pointer still finds the
    // board alive.
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    rt().tweens().to(c.self(), TweenSpec{.to = {{platform::Prop::X, to.x}, {platform::Prop::Y, to.y}},
                                         .seconds = 0.5,
                                         .onComplete = [this, weak] {
                                           if (weak.lock()) tweenEndFun2();
                                         }});
  }

  // Both tweens end here, and only the second call does the work. Sending the clips home and
  // swapping their frames in one go leaves the same picture on screen, while clip "iN" goes on
  // standing at place N, as faces() and the neighbour table expect.
  void tweenEndFun2() {
    if (++count_ < 2) return;
    count_ = 0;
    Clip *t = tile(moving_), *e = tile(empty_);
    if (t && e) {
      for (auto [c, p] : {std::pair{t, moving_}, std::pair{e, empty_}}) {
        c->x = home_[static_cast<std::size_t>(p)].x;
        c->y = home_[static_cast<std::size_t>(p)].y;
        c->glow.reset();
      }
      e->gotoAndStop(frm2_);
      t->gotoAndStop(frm1_);
    }
    clearMove();
    mouseChildren = true;
    checkFun();
  }

  void checkFun() {
    // Compares faces, not clips, so the three tiles of one picture are interchangeable.
    if (faces() != sliding::kGoal) return;
    store("puzzlesolved10");
    if (engine::GameMc* g = game()) g->visiblefalse(17);
    for (int p = 1; p <= kPlaces; ++p)
      if (Clip* t = tile(p)) t->off(Ev::Click, "puz1fun2");
    // Plays the closing frames on to the last one, whose script leaves for "cong".
    gotoAndPlay(2);
  }

  void clearMove() { moving_ = empty_ = 0; }

  // Indexed by the place itself, so slot 0 stays unused, unlike Faces, which starts at place 1.
  std::array<Point, kPlaces + 1> home_{};
  int count_ = 0, moving_ = 0, empty_ = 0, frm1_ = kEmpty, frm2_ = kEmpty;
};

}  // namespace

void addSlidingPuzzle(Library& lib) {
  const std::string symbol = "Sliding_ps10";
  addFaces(lib, symbol, kTile - 6);
  // Face f stands on frame f alone, which is why a tile's frame number can serve as its face.
  std::vector<Placement> faces;
  for (int f = 1; f <= kEmpty; ++f)
    faces.push_back(place(symbol + ".face" + std::to_string(f), "face", 0, 0, f, f, 1));
  lib.add(symbol + ".tile", clipSymbol(shape(kTile, kTile, 0xF4ECD8, false, {.centred = true}),
                                       frames(kEmpty, std::move(faces)), {.hand = true}));
  Timeline board = frames(1);
  for (int p = 1; p <= kPlaces; ++p) {
    Point at = placeAt(p, kStep);
    // The names "i1" to "i19" here and "puz1" below form the paths tile() looks up, so they must
    // change together.
    board.placements.push_back(place(symbol + ".tile", "i" + std::to_string(p), at.x, at.y, 1, 1, 1));
  }
  lib.add(symbol + ".board", clipSymbol({}, std::move(board)));
  PropArt art = told(lib, symbol, "Picture tiles", Picture::Puzzle, kLast,
                     {{1, 1, "Tap a tile beside the empty place to slide it."},
                      {2, kClosed, "The board closes..."},
                      {kLast, kLast, "Solved."}},
                     440, 300);
  art.extra.push_back(place(symbol + ".board", "puz1", 0, 0, 1, kLast, 3));
  setDoneFlag(lib, symbol, "puzzlesolved10");
  addPropSymbol(
      lib, symbol, kLast, art, [] { return make<SlidingPuzzle>(); }, {}, true);
}

void addSlidingGoal(Library& lib, const std::string& symbol) {
  addFaces(lib, symbol, 30);
  Timeline card = frames(1);
  for (int p = 1; p <= kPlaces; ++p) {
    int f = sliding::kGoal[static_cast<std::size_t>(p - 1)];
    // Drawn from the same kGoal that checkFun() tests, so the card cannot disagree with the
    // solution.
    Point at = placeAt(p, 36);
    card.placements.push_back(
        place(symbol + ".face" + std::to_string(f), "f" + std::to_string(p), at.x, at.y + 20, 1, 1, 2));
  }
  Look look = pictured(clue(300, 230, "Picture tiles: the goal", {}), Picture::Card);
  lib.add(symbol, clipSymbol(look, std::move(card)));
}

}  // namespace level22
