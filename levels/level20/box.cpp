// Level 20's gauge box: a key hole, three sockets for buttons, then three
// gauges whose needles must each be stopped on their green band; it gives
// the key of the first door.
#include <array>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level20/level20.h"
#include "platform/art/faces.h"
#include "platform/symbols.h"

namespace level20 {

using namespace engine;
using namespace platform;

namespace {

constexpr int kA2 = 23, kA3 = 24, kLast = 35;

class GaugeBox : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      if (!stopOrSkip("key_hitted1", kA2)) return;
    });
    lockDuring(2, 22);
    addFrameScript(kA2, [this] { stopOrSkip("allbutton_hitted", kA3); });
    addFrameScript(kA3, [this] { timing(); });
    addFrameScript(25, [this] {
      off(Ev::EnterFrame, "gauges");
      lockOn();
    });
    addFrameScript(34, [this] { lockOff(); });
    addFrameScript(kLast, [this] {
      stop();
      offer(kKey2, "key_taken2");
    });
  }

 private:
  Clip* gauge(int k) const { return child<Clip>("g" + std::to_string(k)); }

  // "a3": the gauges start again from their own frames, the count from 0.
  void timing() {
    if (stopOrSkip("puzzlesolved13", kLast)) return;
    lcount_ = 0;
    ticks_ = 0;
    for (int k = 1; k <= 3; ++k) {
      stopped_[static_cast<std::size_t>(k - 1)] = false;
      if (Clip* g = gauge(k)) g->gotoAndStop(kGaugeStart[k - 1]);
      wire("f" + std::to_string(k), "tickfun", [this, k](Event&) { tickfun(k); });
    }
    on(Ev::EnterFrame, "gauges", [this](Event&) { sweep(); });
  }

  // Every gauge not yet stopped shows its next frame every kGaugeTicks ticks, round and round.
  void sweep() {
    if (++ticks_ % kGaugeTicks) return;
    for (int k = 1; k <= 3; ++k)
      if (Clip* g = gauge(k); g && !stopped_[static_cast<std::size_t>(k - 1)])
        g->gotoAndStop(g->currentFrame() % kGaugeFrames + 1);
  }

  // A stop counts only while the needle is on the band (frame 2); else nothing happens.
  void tickfun(int k) {
    Clip* g = gauge(k);
    if (!g || g->currentFrame() != 2) return;
    stopped_[static_cast<std::size_t>(k - 1)] = true;
    unwire("f" + std::to_string(k), "tickfun");
    if (++lcount_ < 3) return;
    for (int i = 1; i <= 3; ++i) unwire("f" + std::to_string(i), "tickfun");
    store("puzzlesolved13");
    after(400, [this] { gotoAndPlay(25); });
  }

  int lcount_ = 0, ticks_ = 0;
  std::array<bool, 3> stopped_{};
};

}  // namespace

void addBox(Library& lib) {
  const Item& green = engine::itemOf(tables().items, kButton1);
  std::vector<Placement> kids;
  lib.add("hse_60.khit", shapeSymbol(pictured(hotspot(80, 70, "Key hole"), Picture::Keyhole)));
  kids.push_back(place("hse_60.khit", "khit", -170, -95, 1, INT_MAX, 2));
  lib.add("hse_60.bhit", shapeSymbol(hotspot(250, 86, "")));
  kids.push_back(place("hse_60.bhit", "bhit", 10, -95, 1, INT_MAX, 1));
  for (int k = 1; k <= 3; ++k) {
    // Each socket guards on its own flag and stands on every frame, so that one still playing runs to its
    // release.
    std::string socket = k == 1 ? "dfvf_67" : "dfvf_67_" + std::to_string(k);
    addSlot(lib, socket, "button_hitted" + std::to_string(k), 14, 15, green);
    kids.push_back(place(socket, "b" + std::to_string(k), -70 + 80.0 * (k - 1), -95, 1, INT_MAX, 3));
  }
  // Each gauge over its Stop button, in a row on the box's front.
  constexpr double kGauge = 80, kStopH = 44;
  FaceLayout lay = layOnFace(Picture::Box, 460, 300, true,
                             {.count = 3, .cell = {86, kGauge + 6 + kStopH}, .tapped = {86, kStopH}});
  lib.add("hse_60.gauge",
          clipSymbol(pictured(look(LookKind::Shape, kGauge, kGauge, "", true), Picture::TimingGauge),
                     frames(kGaugeFrames)));
  lib.add("hse_60.stop",
          shapeSymbol(pictured(button(86, kStopH, "Stop", {}, kButtonFace), Picture::PushButton),
                      {.hand = true}));
  for (int k = 1; k <= 3; ++k) {
    Rect cell = lay.cells[static_cast<std::size_t>(k - 1)];
    double x = cell.centre().x;
    kids.push_back(place("hse_60.gauge", "g" + std::to_string(k), x, cell.y + kGauge / 2, kA3, kA3, 3));
    kids.push_back(
        place("hse_60.stop", "f" + std::to_string(k), x, cell.y + cell.h - kStopH / 2, kA3, kA3, 3));
  }
  kids.push_back(pickupAt(kKey2, {0, 10}, kLast, kLast));
  PropArt art = told(lib, "hse_60", "Gauge box", Picture::Box, kLast,
                     {{1, 1, "Locked: its key hole needs a key."},
                      {2, 22, "The key turns..."},
                      {kA2, kA2, "Three sockets for green buttons."},
                      {kA3, kA3, "Stop each needle on its green band."},
                      {25, 34, "Opening..."},
                      {kLast, kLast, "Open."}},
                     lay.w, lay.h);
  addPropSymbol(lib, "hse_60", kLast, art, [] { return make<GaugeBox>(); }, kids, true,
                {{kA2, "a2"}, {kA3, "a3"}});
}

}  // namespace level20
