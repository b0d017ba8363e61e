// Level 29's symbol assembly of "iner1": it shows each Symbol piece the
// player owns (`c1` the left half, `c2` the right half) and, once both are
// owned, offers the joined Symbol. No input lock and no animation.
#include "engine/props/kinds.h"
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

using namespace engine;

namespace {

class Assembly : public Prop {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      bool left = Data::flag("doorpiece_taken1"), right = Data::flag("doorpiece_taken2");
      if (left && right) {
        gotoAndStop(2);
        return;
      }
      if (DisplayObject* c = getChildByName("c1")) c->visible = left;
      if (DisplayObject* c = getChildByName("c2")) c->visible = right;
    });
    addFrameScript(2, [this] {
      stop();
      offer("ob", 21, "symbol_taken1");
    });
  }
};

}  // namespace

void addAssembly(platform::Library& lib) {
  PropArt art = told(lib, "Assembly", "Symbol", platform::Picture::Badge, 2,
                     {{1, 1, "The gold left half and the blue right half make the Symbol."},
                      {2, 2, "Both halves fit: take the Symbol."}},
                     320, 200, {0, 0});
  std::vector<platform::Placement> own = {
      platform::place(itemPart(lib, tables().items, 2, 64), "c1", -60, 0, 1, 1, 3),
      platform::place(itemPart(lib, tables().items, 8, 64), "c2", 60, 0, 1, 1, 3),
      pickupAt(21, art.rewardAt, 2, 2, "ob"),
  };
  addPropSymbol(
      lib, "Assembly", 2, art, [] { return platform::make<Assembly>(); }, own, true);
}

}  // namespace level29
