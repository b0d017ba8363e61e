// The tomato plate: four slots, each taking a tomato through a placing clip;
// it opens when each slot holds the tomato of its number and the note on the
// wall has been seen.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "levels/level01/level01.h"
#include "platform/symbols.h"

namespace level01 {

using namespace engine;
using platform::Clip;
using platform::Event;

namespace {

constexpr int kPlateRest = 16, kPlacingRest = 20;
const char* const kSlotSymbols[] = {"bnbn_28", "bnbncopy_39", "bnbncopy2_44", "bnbncopy3_49"};
const char* const kPlacing[4][4] = {
    {"ffgfgcopy_31", "ggncopy_33", "vbbcopy_35", "gbncopy_37"},
    {"ffgfgcopy2_40", "ggncopy2_41", "vbbcopy2_42", "gbncopy2_43"},
    {"ffgfgcopy3_45", "ggncopy3_46", "vbbcopy3_47", "gbncopy3_48"},
    {"ffgfgcopy4_50", "ggncopy5_51", "vbb_52", "gbn_53"},
};

std::string wc(int slot) { return "wc" + std::to_string(slot); }

// Lays a tomato into its slot; the slot's content is recorded at frame 18.
class Placing : public Prop {
 public:
  Placing(int slot, int value) : slot_(slot), value_(value) {}
  void init() override {
    addFrameScript(2, [this] { lockOn(); });
    addFrameScript(18, [this] { store(wc(slot_), value_); });
    addFrameScript(19, [this] {
      lockOff();
      if (engine::GameMc* g = game()) g->FinFun1();
    });
    addFrameScript(kPlacingRest, [this] { stop(); });
    addFrameScript(totalFrames(), [this] { stop(); });
  }

 private:
  int slot_, value_;
};

class Slot : public Prop {
 public:
  explicit Slot(int slot) : slot_(slot) {}
  void init() override {
    addFrameScript(1, [this] { stop(); });
    for (int f = 2; f <= 5; ++f)
      addFrameScript(f, [this, f] {
        stop();
        // Already recorded: the tomato lies at rest, no animation again.
        if (Data::number(wc(slot_)) == f)
          if (auto* m = child<Clip>("m")) m->gotoAndStop(kPlacingRest);
      });
  }

 private:
  int slot_;
};

class Plate : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (Data::flag("hitFin1")) {
        gotoAndStop(kPlateRest);
        return;
      }
      showSlots();
    });
    addFrameScript(2, [this] { lockOn(); });
    addFrameScript(15, [this] { lockOff(); });
    addFrameScript(kPlateRest, [this] {
      stop();
      showSlots();
      offer(kGoldKey, "objtaken5");
    });
  }

 private:
  void showSlots() {
    for (int k = 1; k <= 4; ++k) {
      auto* slot = child<Clip>("b" + std::to_string(k));
      if (!slot) continue;
      slot->gotoAndStop(std::clamp(Data::number(wc(k)), 1, 5));
      slot->buttonMode = true;
      slot->on(platform::Ev::MouseDown, "oKKKFun", [this, k](Event&) { oKKKFun(k); });
    }
  }
  // A press on a full slot takes its tomato back, on the open plate too. The
  // slot is recorded empty as the tomato lands in the column, in the same
  // step: left during the flight, the record still has it on the plate.
  void oKKKFun(int k) {
    auto* slot = child<Clip>("b" + std::to_string(k));
    engine::GameMc* g = game();
    if (!slot || !g || slot->currentFrame() == 1) return;
    int tomato = kTomato1 + slot->currentFrame() - 2;
    if (!g->takeItem(tomato, "objtaken" + std::to_string(tomato), [g, k] { g->storeFlag(wc(k), 1); })) return;
    slot->gotoAndStop(1);
  }
};

}  // namespace

void GameMc::FinFun1() {
  bool inOrder = Data::number("wc1") == 2 && Data::number("wc2") == 3 && Data::number("wc3") == 4 &&
                 Data::number("wc4") == 5;
  if (!inOrder || !Data::flag("clue18") || Data::flag("hitFin1")) return;
  storeFlag("hitFin1");
  if (auto* plate = as<Clip>("phit1")) plate->gotoAndPlay(2);
}

void GameMc::inerwindowfun() {
  engine::GameMc::inerwindowfun();
  // A game left while the last tomato was being laid has it on the plate in
  // the record, but never came to the check at its rest: the plate opens
  // on the next start of play, shown open wherever it is next seen.
  FinFun1();
}

void addPlate(platform::Library& lib) {
  using namespace platform;
  for (int k = 1; k <= 4; ++k) {
    platform::Timeline slot = frames(5);
    for (int t = 1; t <= 4; ++t) {
      auto placing = [k, t] {
        auto p = make<Placing>(k, t + 1);
        p->mouseEnabled = false;
        return p;
      };
      lib.add(kPlacing[k - 1][t - 1],
              clipSymbol(pictured(shape(54, 54, kTomatoColours[t - 1], true), Picture::Tomato),
                         frames(t == 2 ? 33 : 30), {.playing = true, .make = placing}));
      slot.placements.push_back(place(kPlacing[k - 1][t - 1], "m", 0, 0, t + 1, t + 1));
    }
    lib.add(kSlotSymbols[k - 1],
            clipSymbol(shape(70, 70, 0x3B2A1E, true), slot, {.make = [k] { return make<Slot>(k); }}));
  }
  platform::Timeline plate = frames(kPlateRest);
  for (int k = 1; k <= 4; ++k)
    plate.placements.push_back(place(kSlotSymbols[k - 1], "b" + std::to_string(k), -135 + (k - 1) * 90, 80));
  plate.placements.push_back(place(engine::itemSymbol(kGoldKey), "pt" + std::to_string(kGoldKey), 0, -45,
                                   kPlateRest, kPlateRest, 5));
  PropArt art = told(lib, "raeaej_24",
                     {.caption = "Plate",
                      .picture = Picture::Plate,
                      .total = kPlateRest,
                      .parts = {{1, 1, "Four hollows. Drag tomatoes onto them; press one to take it back."},
                                {2, 15, "The plate turns..."},
                                {16, 16, "Something lay under the plate."}},
                      .w = 420,
                      .h = 270});
  for (auto& p : art.extra) plate.placements.push_back(p);
  lib.add("raeaej_24", clipSymbol(art.look, plate, {.make = [] { return make<Plate>(); }}));
}

}  // namespace level01
