// The skull holders: four stands, each taking one skull. The stand that takes
// the last of the four marks itself with its success flag and alone offers
// the fourth Bone, which all four share.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/props/registry.h"
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

using namespace engine;
using namespace platform;

namespace {

constexpr const char* kBoneFlag = "bone_taken4";
constexpr int kRest = 10, kRelease = 9;

struct SkullHolderRow {
  std::string guard;    // its skull is in
  std::string success;  // it took the last skull
};

class SkullHolder : public Prop {
 public:
  explicit SkullHolder(SkullHolderRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] { stopOrSkip(row_.guard, kRest); });
    addFrameScript(2, [this] {
      lockOn();
      // Played only by the rule that has just put this stand's skull in:
      // with all four in now, this stand took the last one.
      bool all = true;
      for (int i = 1; i <= 4; ++i) all = all && Data::flag("skull_hitted" + std::to_string(i));
      if (all) store(row_.success);
    });
    addFrameScript(kRelease, [this] { lockOff(); });
    addFrameScript(kRest, [this] {
      stop();
      if (Data::flag(row_.success))
        offer(kBone4, kBoneFlag);
      else if (DisplayObject* pt = getChildByName("pt" + std::to_string(kBone4)))
        pt->visible = false;
    });
  }

 private:
  SkullHolderRow row_;
};

}  // namespace

void addSkullHolders(Library& lib) {
  struct Row {
    const char* symbol;
    int skull;
    const char* colour;
  };
  const Row rows[] = {{"harehae_43", kSkull2, "red"},
                      {"harehaecopy_39", kSkull1, "blue"},
                      {"harehaecopy2_249", kSkull4, "green"},
                      {"harehaecopy4_251", kSkull3, "gold"}};
  for (int k = 0; k < 4; ++k) {
    const Row& r = rows[k];
    std::string n = std::to_string(k + 1);
    PropArt art =
        told(lib, r.symbol, std::string("Stand for the ") + r.colour + " skull", Picture::Pillar, kRest,
             {{1, 1, std::string("It takes the ") + r.colour + " skull."},
              {2, kRelease, "The skull settles in..."},
              {kRest, kRest, "The skull sits on its stand."}},
             300, 220, {90, -40});
    art.hitName = "shit";
    // Its skull: faint while the stand waits, solid once in.
    Look skull = itemPicture(engine::itemOf(tables().items, r.skull), 70);
    lib.add(std::string(r.symbol) + ".in", stillShape(skull));
    Symbol ghost = stillShape(skull);
    ghost.make = [] {
      auto d = make<DisplayObject>();
      d->mouseEnabled = false;
      d->alpha = 0.35;
      return d;
    };
    lib.add(std::string(r.symbol) + ".want", ghost);
    art.extra.push_back(place(std::string(r.symbol) + ".want", "want", 0, -100, 1, 1, 3));
    art.extra.push_back(place(std::string(r.symbol) + ".in", "in", 0, -100, 2, kRest, 3));
    std::vector<Placement> own{pickupAt(kBone4, art.rewardAt, kRest, kRest)};
    SkullHolderRow row{"skull_hitted" + n, "success" + n};
    setDoneFlag(lib, r.symbol, row.guard);
    addPropSymbol(
        lib, r.symbol, kRest, art, [row] { return make<SkullHolder>(row); }, own, true);
  }
}

}  // namespace level09
