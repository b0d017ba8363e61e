// Level 12's own kinds: the pair matcher and the click-through clip.
//
// The pair matcher has two wheels (`s1`, `s2`, stepped by `n1`, `n2`, no
// wrap), OK and reset, and four lights. OK finds each pair its wheels show
// (a pair counts in either of two positions, once); with the four clue views
// seen, the lights show how many pairs are found, and the fourth solves it.
#include <array>

#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

using namespace engine;
using namespace platform;

namespace {

constexpr int kWheelFaces = 9;
constexpr const char* kClues[] = {"cluea", "clueb", "cluec", "clued"};

class PairMatcher : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      donecnt_ = 0;
      found_ = {};
      if (stopOrSkip("puzzlesolved1", 2)) return;
      for (const char* n : {"n1", "n2"}) wire(n, "movefun", [this, n](Event&) { movefun(n); });
      wire("okbut", "okfun", [this](Event&) { okfun(); });
      wire("resetbut", "resetfun", [this](Event&) { resetfun(); });
    });
    addFrameScript(2, [this] { stop(); });
  }

 private:
  Clip* wheel(int k) const { return child<Clip>("s" + std::to_string(k)); }
  int face(int k) const {
    Clip* w = wheel(k);
    return w ? w->currentFrame() : 0;
  }
  void movefun(const std::string& button) {
    Clip* w = child<Clip>("s" + button.substr(1));
    if (w && w->currentFrame() < w->totalFrames()) w->gotoAndStop(w->currentFrame() + 1);
  }
  void okfun() {
    std::array<int, 2> at{face(1), face(2)};
    for (std::size_t p = 0; p < 4; ++p)
      if (!found_[p] && (kWheelPairs[p].first == at || kWheelPairs[p].second == at)) {
        found_[p] = true;
        ++donecnt_;
      }
    checkcnt();
  }
  void checkcnt() {
    for (const char* c : kClues)
      if (!Data::flag(c)) return;
    for (int k = 1; k <= donecnt_ && k <= 4; ++k)
      if (Clip* l = child<Clip>("l" + std::to_string(k))) l->gotoAndStop(2);
    if (donecnt_ < 4) return;
    store("puzzlesolved1");
    for (const char* n : {"n1", "n2"}) unwire(n, "movefun");
    unwire("okbut", "okfun");
    unwire("resetbut", "resetfun");
    after(400, [this] { gotoAndStop(2); });
  }
  void resetfun() {
    for (int k = 1; k <= 2; ++k)
      if (Clip* w = wheel(k)) w->gotoAndStop(1);
    donecnt_ = 0;
    found_ = {};
    for (int k = 1; k <= 4; ++k)
      if (Clip* l = child<Clip>("l" + std::to_string(k))) l->gotoAndStop(1);
  }
  int donecnt_ = 0;
  std::array<bool, 4> found_{};
};

// Never takes the pointer: taps reach what lies beneath.
class ClickThrough : public Clip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      mouseEnabled = false;
      mouseChildren = false;
    });
  }
};

}  // namespace

void addPairMatcher(Library& lib) {
  const std::string sym = "aws_232";
  Look face = pictured(look(LookKind::Dial, 70, 80, "", true), Picture::Dial);
  face.fontSize = 26;
  for (int f = 1; f <= kWheelFaces; ++f) face.texts.push_back(std::to_string(f));
  lib.add(sym + ".wheel", clipSymbol(face, frames(kWheelFaces)));
  lib.add(sym + ".step",
          shapeSymbol(pictured(button(70, 44, "+", {}, {.size = 18}), Picture::PushButton), {.hand = true}));
  lib.add(sym + ".ok", shapeSymbol(button(90, 44, "OK"), {.hand = true}));
  lib.add(sym + ".reset", shapeSymbol(button(90, 44, "Reset"), {.hand = true}));
  Look light = pictured(look(LookKind::Dial, 40, 36, "", true), Picture::Dial);  // lit on its second frame
  light.fontSize = 14;
  light.texts = {"off", "ON"};
  lib.add(sym + ".light", clipSymbol(light, frames(2)));
  // On the panel under its title: the four lights in a row, the wheels over
  // their buttons, OK and Reset beside them.
  std::vector<Placement> own;
  for (int k = 1; k <= 2; ++k) {
    double x = -130 + 90 * (k - 1);
    own.push_back(place(sym + ".wheel", "s" + std::to_string(k), x, 0, 1, 1, 3));
    own.push_back(place(sym + ".step", "n" + std::to_string(k), x, 74, 1, 1, 3));
  }
  own.push_back(place(sym + ".ok", "okbut", 90, -6, 1, 1, 3));
  own.push_back(place(sym + ".reset", "resetbut", 90, 54, 1, 1, 3));
  for (int k = 1; k <= 4; ++k)
    own.push_back(place(sym + ".light", "l" + std::to_string(k), -135 + 45 * (k - 1), -64, 1, 1, 3));
  PropArt art;
  art.look = panelPicture(400, 300, "Two wheels: find the four pairs, OK each", Picture::None);
  art.extra.push_back(
      codeCard(lib, sym + ".code", "Four-dial box (room 1)", {codeText(kBoxCode)}, 2, 2, {0, 10}));
  setDoneFlag(lib, sym, "puzzlesolved1");
  addPropSymbol(
      lib, sym, 2, art, [] { return make<PairMatcher>(); }, own, true);
}

void addClickThrough(Library& lib) {
  Look web = label(160, 90, "cobweb", 14);
  web.centred = true;
  lib.add("Symbol48_381", clipSymbol(web, frames(1), {.make = [] { return make<ClickThrough>(); }}));
}

}  // namespace level12
