// Level 13's wish entry, in the Glimmerpot's close-up: a tap opens it, the
// player types a wish into `wtxt` and taps OK; any text but the empty one
// plays the closing, after which the level ends.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using namespace engine;
using namespace platform;

namespace {

constexpr int kOpenEnd = 5, kRest = 6, kLast = 64;
const char* const kSymbol = "_ClipGroup__207";

class WishEntry : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      if (stopOrSkip("open7", kRest)) return;
      wire("mc", "movefun7", [this](Event&) { movefun7(); });
    });
    lockDuring(2, kOpenEnd);
    addFrameScript(kRest, [this] {
      stop();
      // What was typed before is never shown again.
      if (auto* field = child<TextField>("wtxt")) {
        field->text.clear();
        field->editable = true;
        field->maxChars = kWishChars;
      }
      wire("okBut", "okfun", [this](Event&) { okfun(); });
    });
    addFrameScript(kRest + 1, [this] { lockOn(); });
    addFrameScript(kLast, [this] {
      stop();
      endLevelSoon();
    });
  }

  void movefun7() {
    playsound("click");
    store("open7");
    gotoAndPlay(2);
  }

  void okfun() {
    auto* field = child<TextField>("wtxt");
    if (!field || !isWish(field->text)) return;
    unwire("okBut", "okfun");
    gotoAndPlay(kRest + 1);
  }
};

}  // namespace

void addWishEntry(Library& lib) {
  std::string fieldSym = std::string(kSymbol) + ".wtxt";
  lib.add(fieldSym, textSymbol(field(300, 40, 18), {.centred = false, .mouse = true}));
  std::string okSym = std::string(kSymbol) + ".ok";
  lib.add(okSym, buttonSymbol(90, 40, "OK"));
  PropArt art = told(lib, kSymbol, "Glimmerpot", Picture::Pot, kLast,
                     {{1, 1, "Its lid glimmers. Tap it."},
                      {2, kOpenEnd, "The lid lifts..."},
                      {kRest, kRest, "Make a wish: type it, then tap OK."},
                      {kRest + 1, kLast, "The wish is granted: the way out opens..."}},
                     460, 300, {0, 0});
  std::vector<Placement> own = {place(fieldSym, "wtxt", -50, 90, kRest, kRest, 3),
                                place(okSym, "okBut", 160, 90, kRest, kRest, 3)};
  setDoneFlag(lib, kSymbol, "open7");
  addPropSymbol(lib, kSymbol, kLast, art, [] { return make<WishEntry>(); }, own, false, {{kRest, "a2"}});
}

}  // namespace level13
