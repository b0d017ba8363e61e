// Level 20's bulb sockets and their light switches in "zoom45", all on the
// game clip itself. A socket takes a bulb; its switch lights it, and a lit
// socket records its clue. A socket whose switch is on shows lit whenever the
// view is shown, whichever of the two is created first.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "levels/level20/level20.h"
#include "platform/symbols.h"

namespace level20 {

using namespace engine;
using namespace platform;

namespace {

constexpr int kIn = 12, kLit = 22;

// Socket k's lit bulb shows digit k of the door lock's code.
struct Bulb {
  const char* socket;
  const char* switchSymbol;
  const char* on;
  const char* off;
};
const Bulb kBulbs[] = {
    {.socket = "GHFGHFGcopy_888", .switchSymbol = "Symbol36copy2_906", .on = "first_on", .off = "first_off"},
    {.socket = "GHFGHFGcopy2_886",
     .switchSymbol = "Symbol36copy_909",
     .on = "second_on",
     .off = "second_off"},
    {.socket = "GHFGHFGcopy3_881", .switchSymbol = "Symbol36copy7_911", .on = "third_on", .off = "third_off"},
    {.socket = "GHFGHFGcopy4_890",
     .switchSymbol = "Symbol36copy8_913",
     .on = "fourth_on",
     .off = "fourth_off"}};

class Socket : public Prop {
 public:
  explicit Socket(int k) : k_(k) {}
  void init() override {
    const Bulb& b = kBulbs[k_ - 1];
    addFrameScript(1, [this, b] {
      stop();
      if (!Data::flag("bulb_hitted" + std::to_string(k_))) return;
      gotoAndStop(Data::flag(b.on) ? kLit : kIn);
    });
    lockDuring(2, 11);
    addFrameScript(kIn, [this] { stop(); });
    addFrameScript(kLit, [this] {
      stop();
      store("bclue" + std::to_string(k_));
    });
  }

 private:
  int k_;
};

// A bulb drawn on its last frame: lit.
class LitBulb : public Clip {
 public:
  void init() override {
    addFrameScript(1, [this] { gotoAndStop(2); });
  }
};

class Switch : public Prop {
 public:
  explicit Switch(int k) : k_(k) {}
  void init() override {
    const Bulb& b = kBulbs[k_ - 1];
    addFrameScript(1, [this, b] {
      stop();
      if (Data::flag(b.on)) {
        gotoAndStop(2);
        return;
      }
      wire("mc", "onTap", [this, b](Event&) {
        Clip* s = socket();
        if (currentFrame() != 1 || !s || s->currentLabel() != "a2") return;
        store(b.on);
        store(b.off, false);
        gotoAndStop(2);
      });
    });
    addFrameScript(2, [this, b] {
      stop();
      Clip* s = socket();
      if (Data::flag(b.off)) {
        if (s) s->gotoAndStop(kIn);
        gotoAndStop(1);
        return;
      }
      if (s) s->gotoAndStop(kLit);
      wire("mc1", "offTap", [this, b](Event&) {
        Clip* lit = socket();
        if (currentFrame() != 2 || !lit || lit->currentFrame() != kLit) return;
        store(b.on, false);
        store(b.off);
        lit->gotoAndStop(kIn);
        gotoAndStop(1);
      });
    });
  }

 private:
  Clip* socket() const {
    engine::GameMc* g = game();
    return g ? g->as<Clip>("b" + std::to_string(k_)) : nullptr;
  }
  int k_;
};

}  // namespace

void addSwitches(Library& lib) {
  lib.add("Bulb_in", stillShape(pictured(look(LookKind::Shape, 60, 70, "", true), Picture::Bulb)));
  Look lit = pictured(look(LookKind::Shape, 60, 70, "", true), Picture::Bulb);
  lib.add("Bulb_lit", clipSymbol(lit, frames(2), {.make = [] { return make<LitBulb>(); }}));
  for (int k = 1; k <= 4; ++k) {
    const Bulb& b = kBulbs[k - 1];
    std::string sym = b.socket;
    Look look = pictured(panel(90, 110, ""), Picture::Slot);
    std::vector<Placement> kids{place("Bulb_in", "bulb", 0, -5, 2, kLit - 1, 2),
                                place("Bulb_lit", "lit", 0, -5, kLit, kLit, 2)};
    lib.add(sym + ".number",
            shapeSymbol(label(40, 30, std::to_string(kBulbCode[static_cast<std::size_t>(k - 1)]), 26)));
    kids.push_back(place(sym + ".number", "number", 0, 45, kLit, kLit, 3));
    Timeline tl = frames(kLit, kids);
    tl.labels = {{kIn, "a2"}};
    lib.add(sym, clipSymbol(look, tl, {.make = [k] { return make<Socket>(k); }}));
    // The switch: off on frame 1 (tap `mc` to switch on), on on frame 2 (tap `mc1` to switch off).
    std::string sw = b.switchSymbol;
    lib.add(sw + ".mc", shapeSymbol(label(80, 90, "")));
    lib.add(sw + ".mc1", shapeSymbol(label(80, 90, "")));
    Timeline st =
        frames(2, {place(sw + ".mc", "mc", 0, 0, 1, 1, 2), place(sw + ".mc1", "mc1", 0, 0, 2, 2, 2)});
    lib.add(sw, clipSymbol(pictured(panel(80, 90, ""), Picture::Switch), st,
                           {.make = [k] { return make<Switch>(k); }}));
  }
}

}  // namespace level20
