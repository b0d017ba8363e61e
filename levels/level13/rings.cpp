// Level 13's ring puzzle: five rings of eight tiles, each tile showing one of
// eight pictures. A ring's button turns it one place on; the puzzle opens
// when the first tiles of the rings show the clue paper's pictures.
#include <algorithm>
#include <array>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using namespace engine;
using namespace platform;

namespace {

// Frame 1 is the puzzle in play, 2 to 13 play once it is solved, and 14 is where it stays.
constexpr int kRings = 5, kPerRing = 8, kRest = 14;
const char* const kSymbol = "rhsetcopy2_196";

// The tile numbers of ring r (1..5) in ring order: its first tile m<r>, then seven of its own.
std::array<int, kPerRing> ringTiles(int r) {
  // Ring 1 gets 1 and 6 to 12, ring 2 gets 2 and 13 to 19, and ring 5 gets 5 and 34 to 40, so the
  // numbers 1 to 40 are each used once. With the first tile numbered r, the checks can ask for
  // tile(r) directly.
  std::array<int, kPerRing> t{};
  t[0] = r;
  for (int p = 1; p < kPerRing; ++p) t[static_cast<std::size_t>(p)] = 5 + (r - 1) * 7 + p;
  return t;
}

// The rings have no data of their own: a tile's current frame is the number of its picture. Only
// the solved flag is stored, and frame 1 sets an unsolved puzzle back to its starting order.
class RingPuzzle : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      if (stopOrSkip("puzzlesolved4", kRest)) return;
      for (int r = 1; r <= kRings; ++r) {
        wire("b" + std::to_string(r), "rot_fun", [this, r](Event&) { rot_fun(r); });
        // Every ring starts with pictures 1 to 8 in ring order.
        auto tiles = ringTiles(r);
        for (int p = 0; p < kPerRing; ++p)
          if (Clip* t = tile(tiles[static_cast<std::size_t>(p)])) t->gotoAndStop(p + 1);
      }
    });
    lockDuring(2, kRest - 1);
    addFrameScript(kRest, [this] {
      stop();
      // This frame can be reached from the stored flag without a single turn, so the first tiles
      // are set to the goal here.
      for (int r = 1; r <= kRings; ++r)
        if (Clip* t = tile(r)) t->gotoAndStop(ringGoal()[static_cast<std::size_t>(r - 1)]);
      offer(kSword1, "sword_taken1");
    });
  }

  // Reads the ring's pictures, turns the list and writes it back. From the start, one turn of ring
  // 1 makes 1 to 8 into 8, 1, 2 up to 7, and its first tile then shows the 8 it needs.
  void rot_fun(int r) {
    auto tiles = ringTiles(r);
    std::vector<int> pictures;
    // The whole ring is read before a tile changes. A tile that isn't there counts as picture 1,
    // which keeps the list eight long for the loop below.
    for (int n : tiles) pictures.push_back(tile(n) ? tile(n)->currentFrame() : 1);
    turnRing(pictures);
    for (int p = 0; p < kPerRing; ++p)
      if (Clip* t = tile(tiles[static_cast<std::size_t>(p)]))
        t->gotoAndStop(pictures[static_cast<std::size_t>(p)]);
    checkfun();
  }

 private:
  Clip* tile(int n) const { return child<Clip>("m" + std::to_string(n)); }
  void checkfun() {
    // A turn keeps the order round the ring, so the first tile settles where the other seven are.
    for (int r = 1; r <= kRings; ++r)
      if (!tile(r) || tile(r)->currentFrame() != ringGoal()[static_cast<std::size_t>(r - 1)]) return;
    // The right pictures don't count until the clue paper has been looked at. The check runs only
    // after a turn, so seeing the paper later doesn't open the puzzle by itself.
    if (!Data::flag("clue_seen4")) return;
    store("puzzlesolved4");
    if (engine::GameMc* g = game()) g->visiblefalse(7);
    // The buttons are unwired before the wait of 400 ms, or a tap in that time could still turn a
    // ring.
    for (int r = 1; r <= kRings; ++r) unwire("b" + std::to_string(r), "rot_fun");
    after(400, [this] { gotoAndPlay(2); });
  }
};

}  // namespace

Look tilePicture(int picture, double size) {
  static const Picture kPictures[] = {Picture::Star, Picture::Heart,  Picture::Crown, Picture::Ring,
                                      Picture::Gem,  Picture::Flower, Picture::Leaf,  Picture::Feather};
  static const Colour kColours[] = {0xF2C12E, 0xE05A6A, 0xD4AF37, 0x9FC5E8,
                                    0x6FD08C, 0xE79BD8, 0x4E9A6B, 0xB0A090};
  // Picture numbers start at 1 and the arrays at 0. Numbers out of range are held to the nearest
  // end, so 0 gives the star and 9 the feather.
  auto f = static_cast<std::size_t>(std::clamp(picture, 1, kPerRing) - 1);
  return pictured(shape(size - 6, size - 6, kColours[f], false, {.centred = true}), kPictures[f]);
}

void addRingPuzzle(Library& lib) {
  std::vector<Placement> faces;
  for (int f = 1; f <= kPerRing; ++f) {
    std::string sym = std::string(kSymbol) + ".face" + std::to_string(f);
    lib.add(sym, shapeSymbol(tilePicture(f, 40)));
    // Face f is on frame f alone, which is what makes a tile's frame equal its picture number.
    faces.push_back(place(sym, "face", 0, 0, f, f, 1));
  }
  std::string tileSym = std::string(kSymbol) + ".tile";
  lib.add(tileSym,
          clipSymbol(shape(40, 40, 0xF4ECD8, false, {.centred = true}), frames(kPerRing, std::move(faces))));
  PropArt art = told(lib, kSymbol, "Ring puzzle: each button turns its ring one place on", Picture::Puzzle,
                     kRest, {{14, 14, "Solved. A sword lies in the middle."}}, 520, 300, {0, 110});
  std::vector<Placement> own;
  for (int r = 1; r <= kRings; ++r) {
    double y = -110 + (r - 1) * 48;
    auto tiles = ringTiles(r);
    // The first tile stands at -150, the next at -92 and the last at 184. The extra 12 sets apart
    // the tile that counts.
    for (int p = 0; p < kPerRing; ++p)
      own.push_back(place(tileSym, "m" + std::to_string(tiles[static_cast<std::size_t>(p)]),
                          -150 + p * 46 + (p ? 12 : 0), y, 1, kRest, 3));
    std::string buttonSym = std::string(kSymbol) + ".turn" + std::to_string(r);
    lib.add(buttonSym, buttonSymbol(80, 44, "Ring " + std::to_string(r)));
    // The buttons end one frame before kRest, while the tiles stay on it.
    own.push_back(place(buttonSym, "b" + std::to_string(r), -225, y, 1, kRest - 1, 3));
  }
  own.push_back(pickupAt(kSword1, art.rewardAt, kRest, kRest));
  setDoneFlag(lib, kSymbol, "puzzlesolved4");
  addPropSymbol(
      lib, kSymbol, kRest, art, [] { return make<RingPuzzle>(); }, own, true);
}

}  // namespace level13
