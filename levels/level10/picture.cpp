// Level 10's picture puzzle: twelve tiles in three rows of four, each showing
// one of four faces. A tile is marked with a white glow; a tap on one of its
// grid neighbours swaps the two faces, a tap anywhere else keeps the mark.
#include <algorithm>
#include <array>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "levels/level10/level10.h"
#include "platform/symbols.h"

namespace level10 {

using namespace engine;
using namespace platform;

namespace {

constexpr int kTiles = 12, kColumns = 4, kRest = 15;
constexpr std::array<int, kTiles> kStart = {1, 4, 4, 4, 3, 4, 4, 2, 4, 4, 4, 4};  // ranArr

// Adjarr: left, right, above and below; the rows do not wrap.
std::vector<int> neighbours(int k) {
  std::vector<int> out;
  int row = (k - 1) / kColumns, col = (k - 1) % kColumns;
  if (col > 0) out.push_back(k - 1);
  if (col < kColumns - 1) out.push_back(k + 1);
  if (row > 0) out.push_back(k - kColumns);
  if (k + kColumns <= kTiles) out.push_back(k + kColumns);
  return out;
}

class PicturePuzzle : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      tempArr.clear();
      if (stopOrSkip("puzzlesolved1", kRest)) return;
      for (int k = 1; k <= kTiles; ++k)
        if (Clip* t = tile(k)) {
          t->gotoAndStop(kStart[static_cast<std::size_t>(k - 1)]);
          wire(name(k), "swapfun", [this, k](Event&) { swapfun(k); });
        }
    });
    lockDuring(2, 14);
    addFrameScript(kRest, [this] {
      stop();
      for (int k = 1; k <= kTiles; ++k)
        if (Clip* t = tile(k)) t->gotoAndStop(kPictureGoal[static_cast<std::size_t>(k - 1)]);
      offer(kCar, "car_taken");
    });
  }

  void swapfun(int k) {
    Clip* t = tile(k);
    if (!t) return;
    if (tempArr.empty()) {
      init(k);
      dstr = k;
      cframe = t->currentFrame();
      return;
    }
    if (tempArr.size() != 1) return;
    auto adj = neighbours(dstr);
    if (std::find(adj.begin(), adj.end(), k) == adj.end()) return;  // the mark stays
    init(k);
    if (Clip* first = tile(dstr)) first->gotoAndStop(t->currentFrame());
    t->gotoAndStop(cframe);
    checkans();
    enablefalse();
    after(200, [this] { swapfun2(); });
  }

 private:
  std::string name(int k) const { return "a" + std::to_string(k); }
  Clip* tile(int k) const { return child<Clip>(name(k)); }
  // Marks tile k.
  void init(int k) {
    if (Clip* t = tile(k)) t->glow = Glow{0xFFFFFF, 1};
    tempArr.push_back(k);
  }
  void swapfun2() {
    enabletrue();
    for (int k : tempArr)
      if (Clip* t = tile(k)) t->glow.reset();
    tempArr.clear();
  }
  void checkans() {
    for (int k = 1; k <= kTiles; ++k) {
      Clip* t = tile(k);
      if (!t || t->currentFrame() != kPictureGoal[static_cast<std::size_t>(k - 1)]) return;
    }
    if (!Data::flag("clue_seen1")) return;
    store("puzzlesolved1");
    for (int k = 1; k <= kTiles; ++k) unwire(name(k), "swapfun");
    after(400, [this] { gotoAndPlay(2); });
  }
  // The puzzle's own input switch; the rest of the game takes input as before.
  void enablefalse() { mouseChildren = false; }
  void enabletrue() { mouseChildren = true; }

  std::vector<int> tempArr;  // the marked tiles
  int dstr = 0, cframe = 0;
};

}  // namespace

Look tileFace(int face, double size) {
  // Face 4 is the plain background; 1 to 3 the picture's three pieces.
  static const Picture kPictures[] = {Picture::Star, Picture::Tree, Picture::House, Picture::None};
  static const Colour kColours[] = {0xF2C12E, 0x2E8B57, 0xC0392B, 0x9FC5E8};
  auto f = static_cast<std::size_t>(std::clamp(face, 1, 4) - 1);
  Look l = shape(size - 6, size - 6, kColours[f], false, {.centred = true});
  return kPictures[f] == Picture::None ? l : pictured(l, kPictures[f]);
}

void addPicturePuzzle(Library& lib) {
  std::vector<Placement> faces;
  for (int f = 1; f <= 4; ++f) {
    std::string sym = "raerts_238.face" + std::to_string(f);
    lib.add(sym, shapeSymbol(tileFace(f, 60)));
    faces.push_back(place(sym, "face", 0, 0, f, f, 1));
  }
  lib.add("raerts_238.tile", clipSymbol(shape(60, 60, 0xF4ECD8, false, {.centred = true}),
                                        frames(4, std::move(faces)), {.hand = true}));
  PropArt art = engine::told(
      lib, "raerts_238", "Picture puzzle: tap a tile, then one beside it, to swap them", Picture::Puzzle,
      kRest, {{15, 15, "The picture is whole. A toy car drops out."}}, 330, 240, {150, 0});
  std::vector<Placement> own;
  for (int k = 1; k <= kTiles; ++k) {
    int c = (k - 1) % kColumns, r = (k - 1) / kColumns;
    own.push_back(place("raerts_238.tile", "a" + std::to_string(k), -99 + c * 66, -56 + r * 66, 1, kRest, 3));
  }
  own.push_back(pickupAt(kCar, art.rewardAt, kRest, kRest));
  setDoneFlag(lib, "raerts_238", "puzzlesolved1");
  addPropSymbol(
      lib, "raerts_238", kRest, art, [] { return make<PicturePuzzle>(); }, own, true);
}

}  // namespace level10
