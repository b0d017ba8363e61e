// Level 10's bulb box: opened by a tap, it takes four Bulbs (the counter
// rule shows each) and lights them by four switches. The pattern is tested
// after every switch tap: switch 1 closed, switches 2 to 4 open.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "levels/level10/level10.h"
#include "platform/symbols.h"

namespace level10 {

using namespace engine;
using namespace platform;

namespace {

constexpr int kStage = 13, kRest = 26;
constexpr const char* kSwitches[] = {"jsrtkrs_151", "jsrtkrscopy_153", "jsrtkrscopy2_154",
                                     "jsrtkrscopy3_155"};

class BulbBox : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      showBulbs(false);
      if (stopOrSkip("bulb_over", kRest) || stopOrSkip("open8", kStage)) return;
      wire("mc", "movefun8", [this](Event&) { movefun8(); });
    });
    lockDuring(2, 12);
    addFrameScript(kStage, [this] {
      if (stopOrSkip("bulb_over", kRest)) return;
      showBulbs(true);
    });
    lockDuring(14, 25);
    addFrameScript(kRest, [this] {
      stop();
      showBulbs(true);
      offer(kFuse, "fuse_taken");
    });
  }

  void bulbfun() {
    if (Data::flag("bulb_over") || currentFrame() != kStage) return;
    if (!Data::flag("bulbclue_seen") || !Data::flag("allbulb_hitted")) return;
    for (int k = 1; k <= 4; ++k) {
      auto* b = child<Clip>("b" + std::to_string(k));
      if (!b || b->currentFrame() != (k == 1 ? 1 : 2)) return;
    }
    if (engine::GameMc* g = game()) g->visiblefalse(16);
    store("bulb_over");
    gotoAndPlay(kStage + 1);
  }

 private:
  void movefun8() {
    if (Data::flag("open8")) return;
    playsound("click");
    store("open8");
    gotoAndPlay(2);
  }
  // Inside the open box each bulb shows once it is in; the closed box hides them.
  void showBulbs(bool open) {
    for (int k = 1; k <= 4; ++k)
      if (DisplayObject* b = getChildByName("b" + std::to_string(k)))
        b->visible = open && Data::flag("bulb_hitted" + std::to_string(k));
  }
};

// A two-frame switch (1 closed, 2 open) whose state is a pair of flags. Both
// frames answer the one handler `movefun` on `mc`: a tap changes it once.
class Switch : public Prop {
 public:
  explicit Switch(int n) : n_(n) {}
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (Data::flag(flag("swiopen"))) {
        gotoAndStop(2);
        setBulb(2);
        return;
      }
      wire("mc", "movefun", [this](Event&) { movefun4(); });
    });
    addFrameScript(2, [this] {
      stop();
      if (Data::flag(flag("swiclose"))) {
        gotoAndStop(1);
        setBulb(1);
        return;
      }
      wire("mc", "movefun", [this](Event&) { movefun5(); });
    });
  }

 private:
  std::string flag(const std::string& family) const { return family + std::to_string(n_); }
  void setBulb(int frame) {
    if (auto* b = parent() ? parent()->getChildByName("b" + std::to_string(n_)) : nullptr)
      if (auto* c = dynamic_cast<Clip*>(b)) c->gotoAndStop(frame);
  }
  void turn(int frame, bool open) {
    playsound("click");
    setBulb(frame);
    store(flag("swiopen"), open);
    store(flag("swiclose"), !open);
    if (auto* box = dynamic_cast<BulbBox*>(parent())) box->bulbfun();
    gotoAndStop(frame);
  }
  void movefun4() { turn(2, true); }
  void movefun5() { turn(1, false); }
  int n_;
};

}  // namespace

void addBulbBox(Library& lib) {
  // A bulb: dark on frame 1, lit on frame 2.
  Look bulb = panelPicture(54, 66, "", Picture::Bulb);  // lit on its last frame
  bulb.centred = true;
  lib.add("sjsrtk_148.bulb", clipSymbol(bulb, frames(2)));
  std::vector<Placement> own;
  for (int k = 1; k <= 4; ++k) {
    own.push_back(place("sjsrtk_148.bulb", "b" + std::to_string(k), -120 + 80 * (k - 1), -30, 1, kRest, 2));
    const char* sym = kSwitches[k - 1];
    Look sw = panelPicture(60, 76, "", Picture::Switch);
    sw.centred = true;
    sw.texts = {std::to_string(k) + " closed", std::to_string(k) + " OPEN"};
    std::string area = std::string(sym) + ".mc";
    Look tapArea = label(60, 76, "");
    tapArea.centred = true;
    lib.add(area, shapeSymbol(tapArea));
    lib.add(sym, clipSymbol(sw, frames(2, {place(area, "mc", 0, 0, 1, 2, 1)}),
                            {.make = [k] { return make<Switch>(k); }}));
    own.push_back(place(sym, "s" + std::to_string(k), -120 + 80 * (k - 1), 70, 1, kRest, 4));
    std::string number = std::string(sym) + ".number";
    lib.add(number, stillShape(label(76, 20, "switch " + std::to_string(k), 13)));
    own.push_back(place(number, "number", -120 + 80 * (k - 1), 119, 1, kRest, 4));
  }
  own.push_back(pickupAt(kFuse, {175, -30}, kRest, kRest));
  lib.add("sjsrtk_148.bhit", shapeSymbol(hotspot(330, 90, "Bulb sockets")));
  own.push_back(place("sjsrtk_148.bhit", "bhit", 0, -30, kStage, kStage, 1));
  // The closed lid takes the tap that opens the box, clear of the switches below it.
  Look lid = label(420, 150, "");
  lid.centred = true;
  lib.add("sjsrtk_148.mc", shapeSymbol(lid));
  own.push_back(place("sjsrtk_148.mc", "mc", 0, -55, 1, 1, 1));
  PropArt art = engine::told(lib, "sjsrtk_148", "Bulb box", Picture::Box, kRest,
                             {{1, 1, "A closed box. Tap the lid."},
                              {2, 12, "Opening..."},
                              {13, 13, "Four sockets and four switches."},
                              {14, 25, "All lit as they should be..."},
                              {26, 26, "A fuse drops out."}},
                             420, 260, {175, -30});
  setDoneFlag(lib, "sjsrtk_148", "bulb_over");
  addPropSymbol(lib, "sjsrtk_148", kRest, art, [] { return make<BulbBox>(); }, own, false, {{kStage, "a2"}});
}

}  // namespace level10
