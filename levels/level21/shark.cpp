// Level 21's shark pool: the shark swims a 120-frame loop; fed and with the
// loaded gun laid in, the player has two shots, each counting only while the
// shark is in the sights (its frames 80 to 110). Two misses and a third tap
// fail the attempt: the trapdoor of "zoom29" opens and a bomb ends it instead.
#include "engine/props/kinds.h"
#include "levels/level21/level21.h"
#include "platform/symbols.h"

namespace level21 {

using namespace engine;
using platform::Event;

namespace {

using P = platform::Picture;

// Frames of the pool's timeline.
constexpr int kFed = 42, kAiming = 75, kShot = 111, kFailed = 178, kBombed = 185, kLast = 233;
// The shark's path across the pool, in the pool's units.
constexpr double kSwimFrom = -150, kSwimTo = 150, kSwimY = -20, kSharkW = 96;

double swimX(int frame) { return kSwimFrom + (kSwimTo - kSwimFrom) * (frame - 1) / (kSwimFrames - 1); }

// The swimming shark: plays from frame 1 whenever it is created and loops.
class Swimmer : public platform::Clip {
 public:
  void init() override {
    for (int f = 1; f <= kSwimFrames; ++f) addFrameScript(f, [this, f] { x = swimX(f); });
  }
};

// The gun laid in the pool: each shot plays its firing under the input lock.
class PoolGun : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] { stop(); });
    lockDuring(2, 16);
    addFrameScript(17, [this] { gotoAndStop(1); });
  }
};

class SharkPool : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] { stopOrSkip("meat_hitted", kFed); });
    lockDuring(2, kFed - 1);
    addFrameScript(kFed, [this] { stopOrSkip("gun_hitted", kAiming); });
    lockDuring(kFed + 1, kAiming - 1);
    addFrameScript(kAiming, [this] {
      // A failed attempt goes the bomb's way even once the bomb has done its work.
      if (stopOrSkip("failure", kFailed) || stopOrSkip("success", kShot)) return;
      wire("gun", "shootfun", [this](Event&) { shootfun(); });
    });
    lockDuring(kAiming + 1, kShot - 1);
    addFrameScript(kShot, [this] { stop(); });
    addFrameScript(kFailed, [this] { stopOrSkip("bomb_hitted", kBombed); });
    lockDuring(kFailed + 1, kBombed - 1);
    addFrameScript(kBombed, [this] {
      if (stopOrSkip("success", kLast)) return;
      wire("mc", "movefundd", [this](Event&) { movefundd(); });
    });
    lockDuring(kBombed + 1, kLast - 1);
    addFrameScript(kLast, [this] { stop(); });
  }

  void shootfun() {
    auto* g = dynamic_cast<level21::GameMc*>(game());
    if (!g) return;
    if (g->bulletCount >= 2) {
      // The third tap after two misses: the attempt has failed.
      store("failure");
      g->goScene("zoom29");
      return;
    }
    playsound("click");
    ++g->bulletCount;
    if (auto* gun = child<platform::Clip>("gun")) gun->gotoAndPlay(2);
    auto* shark = child<platform::Clip>("shark");
    int at = shark ? shark->currentFrame() : 0;
    if (at < kWindowFirst || at > kWindowLast) return;
    store("success");
    unwire("gun", "shootfun");
    gotoAndPlay(kAiming + 1);
  }

  void movefundd() {
    playsound("click");
    store("success");
    gotoAndPlay(kBombed + 1);
  }
};

}  // namespace

void addShark(platform::Library& lib) {
  using namespace platform;
  PropArt art = withHits(lib,
                         told(lib, "sharkMc", "Shark pool", P::Aquarium, kLast,
                              {{1, 1, "A hungry shark circles. Feed it first."},
                               {2, kFed - 1, "It eats the meat..."},
                               {kFed, kFed, "Fed and slow. Lay a loaded gun by the pool."},
                               {kFed + 1, kAiming - 1, "Laying the gun..."},
                               {kAiming, kAiming, "Tap the gun while the shark is in the sights: two shots."},
                               {kAiming + 1, kShot - 1, "Hit!"},
                               {kShot, kShot, "The shark is gone. Place the paddle and the axe."},
                               {kFailed, kFailed, "Out of shots. Drop a bomb into the pool."},
                               {kFailed + 1, kBombed - 1, "The bomb sinks..."},
                               {kBombed, kBombed, "Tap the pool to finish it."},
                               {kBombed + 1, kLast - 1, "The water settles..."},
                               {kLast, kLast, "The shark is gone. Place the paddle and the axe."}},
                              580, 250),
                         "sharkMc", {"mhit", "ghit", "bhit"});
  lib.add("sharkMc.shark",
          clipSymbol(pictured(look(LookKind::Shape, kSharkW, 44, "", true), P::Shark), frames(kSwimFrames),
                     {.playing = true, .make = [] { return make<Swimmer>(); }}));
  // The sights span the shark's places on its window's frames.
  double from = swimX(kWindowFirst) - kSharkW / 2, to = swimX(kWindowLast) + kSharkW / 2;
  lib.add("sharkMc.sights", shapeSymbol(hotspot(to - from, 70, "sights")));
  Timeline gunFrames = frames(17);
  lib.add("sharkMc.bang", stillShape(label(90, 30, "Bang!", 20)));
  gunFrames.placements.push_back(place("sharkMc.bang", "bang", 70, -10, 2, 8, 2));
  lib.add("sharkMc.gun",
          clipSymbol(pictured(look(LookKind::Shape, 90, 56, "", true), P::Gun), std::move(gunFrames),
                     {.hand = true, .make = [] { return make<PoolGun>(); }}));
  lib.add("sharkMc.mc", shapeSymbol(hotspot(200, 60, "The pool"), {.hand = true}));
  art.extra.push_back(place("sharkMc.sights", "sights", (from + to) / 2, kSwimY, 1, kShot - 1, 2));
  art.extra.push_back(place("sharkMc.sights", "sights", (from + to) / 2, kSwimY, kFailed, kBombed - 1, 2));
  art.extra.push_back(place("sharkMc.shark", "shark", kSwimFrom, kSwimY, 1, kShot - 1, 3));
  art.extra.push_back(place("sharkMc.shark", "shark", kSwimFrom, kSwimY, kFailed, kBombed - 1, 3));
  art.extra.push_back(place("sharkMc.gun", "gun", -230, 75, kFed + 1, kShot - 1, 5));
  // The closing tap stands only on the rest frame that carries it.
  art.extra.push_back(place("sharkMc.mc", "mc", 0, 60, kBombed, kBombed, 5));
  addPropSymbol(lib, "sharkMc", kLast, art, [] { return make<SharkPool>(); }, {}, true,
                {{kFed, "a2"}, {kAiming, "a3"}, {kShot, "a4"}, {kFailed, "a5"}, {kBombed, "a6"}});
}

}  // namespace level21
