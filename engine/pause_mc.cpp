#include "engine/pause_mc.h"

#include "engine/data.h"
#include "engine/game_mc.h"
#include "engine/symbols.h"
#include "platform/art.h"
#include "platform/stage.h"

namespace engine {

using namespace platform;

void PauseMc::init() {
  stop();
  addFrameScript(1, [this] {
    stop();
    look = Look{};
  });
  addFrameScript(2, [this] {
    stop();
    // Texts go by frame, and the overlay shows on its second: a screen of its
    // own over the whole level, the button inside its card.
    look = panel(kStageWidth, kStageHeight, "Paused", {"", "The clock stands still."}, kSheetFace);
    look.variant = art::kScreenPanel;
    if (auto* game = dynamic_cast<GameMc*>(parent())) look.setting = game->tables().setting;
    if (DisplayObject* mc = getChildByName("MC")) {
      mc->buttonMode = true;
      mc->on(Ev::Click, "resetpause", [this](Event&) { resetpause(); });
    }
  });
}

void PauseMc::resetpause() {
  if (DisplayObject* mc = getChildByName("MC")) mc->off(Ev::Click, "resetpause");
  gotoAndStop(1);
  if (auto* game = dynamic_cast<GameMc*>(parent())) game->soundreset();
}

}  // namespace engine
