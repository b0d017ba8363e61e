// Level 11's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level11/level11.h"
#include "platform/loader.h"

namespace level11 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kKitchen;
    l.name = "Level 11";
    l.totalFrames = 62;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // The Liquid Bowl goes once its lock is open, the four eggs once theirs
    // is: when a close-up of theirs closes, and at every start of play.
    addUsedUp(l, {{kLiquidBowl, "puzzlesolved3"}});
    addUsedUpTogether(l, kEggs, "puzzlesolved8");
    l.rules = rules();
    l.title = titleRow(430);
    l.tapEffect.on = true;
    l.tapEffect.gameEndAtTap = true;
    l.flags = flags();
    l.instructions = howToPlay("Three rooms; the way out lies behind the last lock.",
                               "tap the bowl, an egg or the scroll in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks}, [] { return platform::make<level11::GameMc>(); },
      "walkthroughs/level11.html", "Escape the Rooms: Level 11");
}

}  // namespace level11

ROOMESCAPE_LEVEL(level11::makeRoot)
