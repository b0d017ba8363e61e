// The fruit bowl's tap sequence: four buttons pressed in one long order. A
// wrong press empties what was tapped so far and does not count as the first
// press of a new try.
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "engine/symbols.h"
#include "levels/level04/level04.h"
#include "levels/level04/tap_order.h"
#include "platform/art/faces.h"
#include "platform/runtime.h"
#include "platform/symbols.h"

namespace level04 {

using namespace engine;
using platform::Event;

namespace {

using P = platform::Picture;

// The tap order as the buttons' names run: "S1S1...".
std::string tapNames() {
  std::string names;
  for (int k : kTapOrder) names += "S" + std::to_string(k);
  return names;
}

class TapSequence : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      order_.clear();
      if (stopOrSkip("puzzlesolved4", 11) || !Data::flag("open11")) return;
      for (int k = 1; k <= 4; ++k)
        wire("S" + std::to_string(k), "orderclickfun", [this, k](Event&) { orderclickfun(k); });
    });
    lockDuring(2, 10);
    addFrameScript(11, [this] {
      stop();
      offer(kPlate, "plate_taken");
    });
  }

 private:
  void orderclickfun(int k) {
    std::string button = "S" + std::to_string(k);
    press(button);
    TapOrder::Tap t = order_.add(button);
    if (t == TapOrder::Tap::Wrong) return;
    playsound("click");
    if (t != TapOrder::Tap::Complete || !Data::flag("open11")) return;
    store("puzzlesolved4");
    for (int b = 1; b <= 4; ++b) unwire("S" + std::to_string(b), "orderclickfun");
    after(400, [this] { gotoAndPlay(2); });
  }

  // The button shows pressed for 50 ms.
  void press(const std::string& button) {
    auto* b = child<platform::Clip>(button);
    if (!b) return;
    b->gotoAndStop(2);
    std::weak_ptr<platform::DisplayObject> weak = b->weak_from_this();
    platform::rt().loop().setTimeout(50, [weak] {
      if (auto c = std::dynamic_pointer_cast<platform::Clip>(weak.lock())) c->gotoAndStop(1);
    });
  }

  // Six taps of S1, two of S2, three of S3, six of S4.
  TapOrder order_{tapNames()};
};

}  // namespace

void addTapSequence(platform::Library& lib) {
  using namespace platform;
  // Four buttons on the fruit, two a row.
  FaceLayout lay = layOnFace(P::Fruit, 400, 260, true, {.count = 4, .cell = {70, 70}, .perRow = 2});
  PropArt art;
  art.look = panelPicture(lay.w, lay.h, "Fruit bowl", P::Fruit);
  art.rewardAt = {0, -20};
  tellSteps(lib, art, "Symbol7copy3_256",
            {{1, 1, "Four buttons on the fruit."}, {2, 10, "Something slides out..."}, {11, 11, "A plate."}},
            300, lay.h / 2 + 22, 11);
  double side = lay.cells.front().w;
  // A pressed button is shaded.
  Symbol down = shapeSymbol(shape(side - 4, side - 4, 0x000000, false, {.centred = true}));
  down.make = [] {
    auto d = make<DisplayObject>();
    d->alpha = 0.35;
    d->mouseEnabled = false;
    return d;
  };
  lib.add("Symbol7copy3_256.down", down);
  std::vector<Placement> own;
  for (int k = 1; k <= 4; ++k) {
    std::string sym = "Symbol7copy3_256.S" + std::to_string(k);
    Look face = pictured(button(side, side, std::to_string(k), {}, {.size = 22}), Picture::PushButton);
    lib.add(sym, clipSymbol(face, frames(2, {place("Symbol7copy3_256.down", "down", 0, 0, 2, 2, 1)}),
                            {.hand = true}));
    Point at = lay.cells[static_cast<std::size_t>(k - 1)].centre();
    own.push_back(place(sym, "S" + std::to_string(k), at.x, at.y, 1, 1, 3));
  }
  own.push_back(pickupAt(kPlate, art.rewardAt, 11, 11));
  setDoneFlag(lib, "Symbol7copy3_256", "puzzlesolved4");
  addPropSymbol(
      lib, "Symbol7copy3_256", 11, art, [] { return make<TapSequence>(); }, own, true);
}

}  // namespace level04
