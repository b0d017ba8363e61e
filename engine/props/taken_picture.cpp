// The taken-state picture: what a holder in another scene offers, shown
// without being offered, gone once taken.
#include "engine/props/kinds.h"
#include "engine/props/registry.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

class TakenPicture : public Prop {
 public:
  explicit TakenPicture(TakenPictureRow row) : row_(std::move(row)) {}
  // It never stops: each pass over frame 1 looks at the flag again.
  void init() override {
    addFrameScript(1, [this] {
      showOnly(row_.item, row_.flag);
      play();
    });
  }

 private:
  TakenPictureRow row_;
};

}  // namespace

void addTakenPicture(Library& lib, const std::string& symbol, TakenPictureRow row, PropArt art) {
  std::vector<Placement> own = {pickupAt(row.item, art.rewardAt, 1, row.total)};
  if (!row.picture.empty()) own.front().symbol = row.picture;
  addPropSymbol(
      lib, symbol, row.total, art, [row] { return make<TakenPicture>(row); }, own, true);
}

}  // namespace engine
