// The assembly: a part per item taken, and the joined item once all are in.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

// Frame 1 shows each part whose flag is set and moves on to frame 2 when all are; frame 2 offers
// the joined item.
class Assembly : public Prop {
 public:
  explicit Assembly(AssemblyRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      stop();
      bool all = true;
      for (std::size_t k = 0; k < row_.flags.size(); ++k) {
        bool in = Data::flag(row_.flags[k]);
        all = all && in;
        if (DisplayObject* part = getChildByName(partName(k))) part->visible = in;
      }
      // With no flags `all` stays true, so the second test keeps an empty row on frame 1.
      if (all && !row_.flags.empty()) gotoAndStop(2);
    });
    addFrameScript(2, [this] {
      stop();
      offer(row_.rewardChild, row_.item, row_.itemFlag);
    });
  }

 private:
  // Must build the same names as addAssembly, or the parts are not found: letter "p" and index 0
  // give "p1".
  std::string partName(std::size_t k) const { return std::string(1, row_.letter) + std::to_string(k + 1); }
  AssemblyRow row_;
};

}  // namespace

void addAssembly(Library& lib, const std::string& symbol, AssemblyRow row, PropArt art) {
  std::vector<Placement> own;
  // Stops at the shorter list, so a flag without a symbol gets no part but still counts towards
  // completion.
  for (std::size_t k = 0; k < row.flags.size() && k < row.partSymbols.size(); ++k) {
    // A part without a position of its own stands at 0, 0.
    Point at = k < row.parts.size() ? row.parts[k] : Point{0, 0};
    own.push_back(
        place(row.partSymbols[k], std::string(1, row.letter) + std::to_string(k + 1), at.x, at.y, 1, 1, 2));
  }
  if (row.item) own.push_back(pickupAt(row.item, art.rewardAt, 2, 2, row.rewardChild));
  addPropSymbol(
      lib, symbol, 2, art, [row] { return make<Assembly>(row); }, own, true);
}

}  // namespace engine
