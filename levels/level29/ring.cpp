// Level 29's ring puzzle of "zoom24": nine places `L1` (the centre) to `L9`
// (the ring, in order), one of them empty. A tap moves the tapped piece into
// the empty place if it neighbours it. Every showing lays out the start
// anew; once every place k shows piece k (the centre empty) it opens 400 ms
// later and offers the Scroll.
#include <cmath>

#include "engine/props/prop.h"
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

using namespace engine;
using namespace platform;

// Row 0 is a filler so that a place number is its own index. The centre touches all eight ring
// places; a ring place touches the centre and the two beside it, with 2 and 9 closing the circle.
const std::vector<std::vector<int>>& RingBoard::firstarr() {
  static const std::vector<std::vector<int>> next = {
      {},        {2, 3, 4, 5, 6, 7, 8, 9},
      {1, 3, 9}, {4, 1, 2},
      {5, 1, 3}, {6, 1, 4},
      {7, 1, 5}, {8, 1, 6},
      {9, 1, 7}, {2, 1, 8},
  };
  return next;
}

const std::vector<int>& RingBoard::stoparr() {
  static const std::vector<int> start = {0, 1, 3, 5, 7, 9, 2, 4, 6, 8};
  return start;
}

// `faces` needs ten entries, index 0 unused. From the start layout, a tap on place 2 (face 3)
// finds the centre empty, so place 1 becomes 3 and place 2 becomes 1. A tap on the empty place
// itself finds no other empty one and returns false.
bool RingBoard::tap(std::vector<int>& faces, int p) {
  if (p < 1 || p > 9) return false;
  auto at = [&](int n) -> int& { return faces[static_cast<std::size_t>(n)]; };
  for (int n : firstarr()[static_cast<std::size_t>(p)])
    if (at(n) == 1) {
      at(n) = at(p);
      at(p) = 1;
      return true;
    }
  return false;
}

bool RingBoard::solved(const std::vector<int>& faces) {
  for (int k = 1; k <= 9; ++k)
    if (faces[static_cast<std::size_t>(k)] != k) return false;
  return true;
}

namespace {

constexpr int kRelease = 14, kRest = 15;

std::string place(int p) { return "L" + std::to_string(p); }

class Ring : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      for (int p = 1; p <= 9; ++p) {
        if (auto* c = child<Clip>(place(p)))
          c->gotoAndStop(RingBoard::stoparr()[static_cast<std::size_t>(p)]);
        wire(place(p), "L_clkfun", [this, p](Event&) { L_clkfun(p); });
      }
    });
    lockDuring(2, kRelease);
    addFrameScript(kRest, [this] {
      stop();
      offer("ob", kScroll, "scroll_taken1");
    });
  }

 private:
  // The frames of the nine clips are the board; no other copy is kept. A clip that is not found
  // leaves 0, which counts neither as empty nor as solved.
  void L_clkfun(int p) {
    std::vector<int> faces(10, 0);
    for (int n = 1; n <= 9; ++n)
      if (auto* c = child<Clip>(place(n))) faces[static_cast<std::size_t>(n)] = c->currentFrame();
    if (RingBoard::tap(faces, p))
      for (int n = 1; n <= 9; ++n)
        if (auto* c = child<Clip>(place(n))) c->gotoAndStop(faces[static_cast<std::size_t>(n)]);
    checkfun(faces);
  }
  void checkfun(const std::vector<int>& faces) {
    if (!RingBoard::solved(faces)) return;
    // The flag is set before the wait, so the solution already counts if the player leaves during
    // the 400 ms. The places are unwired at once because the input lock starts only on frame 2,
    // and a tap before that could move a piece out of the solved layout.
    Data::set("puzzlesolved1", true);
    for (int n = 1; n <= 9; ++n) {
      unwire(place(n), "L_clkfun");
      if (DisplayObject* d = getChildByName(place(n))) d->buttonMode = false;
    }
    after(400, [this] { gotoAndPlay(2); });
  }
};

}  // namespace

void addRing(Library& lib) {
  Look face = pictured(look(LookKind::Dial, 56, 56, "", true), Picture::Dial);
  face.fontSize = 24;
  face.texts = {""};
  // Text n belongs to frame n, so the blank first entry makes frame 1 the empty place and frame k
  // shows the number k.
  for (int k = 2; k <= 9; ++k) face.texts.push_back(std::to_string(k));
  lib.add("Ring.place", clipSymbol(face, frames(9), {.hand = true}));
  // The ring stands on the board's face, under its title.
  const double kRingY = 24, kRadius = 80;
  std::vector<Placement> own;
  own.push_back(platform::place("Ring.place", "L1", 0, kRingY, 1, kRest, 3));
  for (int k = 2; k <= 9; ++k) {
    // With y growing downwards, place 2 is at -90 degrees, the top (0, -56), and place 4 at 0
    // degrees, the right. The numbers therefore run clockwise, as the goal card says.
    double angle = (-90.0 + 45.0 * (k - 2)) * M_PI / 180.0;
    own.push_back(platform::place("Ring.place", place(k), kRadius * std::cos(angle),
                                  kRingY + kRadius * std::sin(angle), 1, kRest, 3));
  }
  PropArt art = told(lib, "Ring", "Ring puzzle", Picture::None, kRest,
                     {{1, 1, "Tap a piece beside the empty place to slide it in."},
                      {2, kRelease, "The ring turns and opens..."},
                      {kRest, kRest, "Solved: a scroll."}},
                     300, 300, {0, 0});
  art.extra.push_back(codeCard(lib, "Ring.goal", "Goal",
                               {"Centre: EMPTY", "From the top, clockwise:", "2 3 4 5 6 7 8 9"}, 1, kRest,
                               {300, -40}, 210, 120));
  own.push_back(pickupAt(kScroll, art.rewardAt, kRest, kRest, "ob"));
  addPropSymbol(
      lib, "Ring", kRest, art, [] { return platform::make<Ring>(); }, own, true);
}

}  // namespace level29
