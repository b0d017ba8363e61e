// Level 20's TV: once the remote is used its ten channel buttons work; four
// channels have a picture of their own, the others show the first.
#include <algorithm>
#include <array>

#include "engine/props/kinds.h"
#include "levels/level20/level20.h"
#include "platform/symbols.h"

namespace level20 {

using namespace engine;
using namespace platform;

namespace {

// The channels with a picture of their own, shown on the frame of their
// number; every other channel shows the first frame.
constexpr std::array<int, 4> kChannels = {2, 5, 6, 9};

int screenFrame(int channel) {
  return std::find(kChannels.begin(), kChannels.end(), channel) != kChannels.end() ? channel : 1;
}

class Tv : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (Data::flag("remote_hitted")) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
      stop();
      for (int n = 0; n <= 9; ++n)
        wire("n" + std::to_string(n), "tunefun", [this, n](Event&) { tunefun(n); });
    });
  }

 private:
  void tunefun(int channel) {
    if (auto* screen = child<Clip>("tvMc")) screen->gotoAndStop(screenFrame(channel));
  }
};

}  // namespace

void addTv(Library& lib) {
  std::vector<Placement> kids;
  // Each channel of its own shows its number; the first frame no signal.
  std::vector<std::string> faces(9);
  faces[0] = "No signal";
  for (int c : kChannels) faces[static_cast<std::size_t>(c - 1)] = std::to_string(c);
  Look screen = button(150, 90, "", faces, {.size = 30});
  lib.add("Symbol12_957.screen", clipSymbol(screen, frames(9)));
  kids.push_back(place("Symbol12_957.screen", "tvMc", 0, -45, 1, INT_MAX, 2));
  lib.add("Symbol12_957.rhit", shapeSymbol(hotspot(220, 160, "")));
  kids.push_back(place("Symbol12_957.rhit", "rhit", 0, -40, 1, 1, 1));
  for (int n = 0; n <= 9; ++n) {
    std::string sym = "Symbol12_957.n" + std::to_string(n);
    lib.add(sym, shapeSymbol(button(44, 44, std::to_string(n), {}, kButtonFace), {.hand = true}));
    kids.push_back(place(sym, "n" + std::to_string(n), -92 + 46.0 * (n % 5), 52 + 46.0 * (n / 5), 2, 2, 3));
  }
  PropArt art = told(lib, "Symbol12_957", "TV", Picture::Tv, 2,
                     {{1, 1, "No remote, no picture."}, {2, 2, "Tap a channel."}}, 240, 240);
  addPropSymbol(
      lib, "Symbol12_957", 2, art, [] { return make<Tv>(); }, kids, true);
}

}  // namespace level20
