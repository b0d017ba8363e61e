// Level 14's two-state toggle: a switch that each tap flips. Its second
// state shows the code of the three-dial drawer and, the first time it is
// shown, sets that lock's gate. The state lives in `open4` and `open5`.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "levels/level14/level14.h"
#include "platform/symbols.h"

namespace level14 {

using namespace engine;

namespace {

class Toggle : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (Data::flag("open4")) {
        gotoAndStop(2);
        return;
      }
      flipOn("open4", "open5", 2);
    });
    addFrameScript(2, [this] {
      stop();
      if (!Data::flag("clue_seen6")) store("clue_seen6");
      flipOn("open5", "open4", 1);
    });
  }

 private:
  // The tap of the state shown (movefun4 on frame 1, movefun5 on frame 2): "click", `on` set, `off` cleared,
  // both stored, then frame `to`.
  void flipOn(const std::string& on, const std::string& off, int to) {
    // One key for both, so that the handler of the state shown replaces the other.
    wire("mc", "movefun", [this, on, off, to](platform::Event&) {
      playsound("click");
      store(on);
      store(off, false);
      gotoAndStop(to);
    });
  }
};

}  // namespace

void addToggle(platform::Library& lib) {
  PropArt art = told(lib, "tsjsrt_199", "Switch", platform::Picture::Switch, 2,
                     {{1, 1, "Off. Tap it."}, {2, 2, "On. Tap it again to turn it off."}}, 260, 200);
  art.extra.push_back(
      codeCard(lib, "Code_switch", "Three-dial drawer", {codeText(kDrawerCode)}, 2, 2, {0, -70}, 200, 60));
  addPropSymbol(lib, "tsjsrt_199", 2, art, [] { return platform::make<Toggle>(); });
}

}  // namespace level14
