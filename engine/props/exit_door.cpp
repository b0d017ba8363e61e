// The exit door that chooses its state on frame 1 from the flags.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/registry.h"

namespace engine {

using namespace platform;

namespace {

class ExitDoor : public Prop {
 public:
  explicit ExitDoor(ExitDoorRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      if (stopOrSkip(row_.played, row_.rest)) return;
      for (auto& s : row_.states) {
        if (!Data::flag(s.flag)) continue;
        if (!s.plays) {
          gotoAndStop(s.frame);
          return;
        }
        // The opening takes over a lock it comes with (from another scene)
        // and keeps the lock to the end of the level.
        if (!row_.lockFrom || Data::locked()) lockOn();
        gotoAndPlay(s.frame);
        return;
      }
    });
    if (row_.lockFrom) addFrameScript(row_.lockFrom, [this] { lockOn(); });
    for (auto& s : row_.states)
      if (!s.plays && s.frame > 1 && s.frame != row_.rest) addFrameScript(s.frame, [this] { stop(); });
    addFrameScript(row_.rest, [this] {
      stop();
      if (!row_.played.empty() && !Data::flag(row_.played)) store(row_.played);
      if (GameMc* g = game()) g->keepLock();
      endLevelSoon();
    });
  }

 private:
  ExitDoorRow row_;
};

}  // namespace

void addExitDoor(Library& lib, const std::string& symbol, ExitDoorRow row, PropArt art) {
  std::vector<Placement> own;
  if (!row.sceneButton.empty()) {
    auto button = sceneButtonAt(lib, symbol, row.sceneButton, art, 1, art.rewardAt);
    for (auto& p : button) p.to = row.buttonTo;
    own.insert(own.end(), button.begin(), button.end());
  }
  addPropSymbol(
      lib, symbol, row.rest, art, [row] { return make<ExitDoor>(row); }, own, true, row.labels);
}

}  // namespace engine
