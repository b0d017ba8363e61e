// Level 2's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level02/level02.h"
#include "platform/loader.h"

namespace level02 {

using namespace engine;

// Built on the first call and then shared, so references to the table or its items stay good for
// the whole run. Nothing called while it is being built may call tables() itself, as that would
// enter the same initialisation again; flags() reads items() directly for this reason of order.
const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kLounge;
    l.name = "Level 2";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // A used-up item leaves when its close-up closes and at every start of play.
    addUsedUp(l, {{kSIMCard, "puzzlesolved2"},
                  {kHandBag, "cutter_taken"},
                  {kSafeCluePaper, "puzzlesolved4"},
                  {kCup, "puzzlesolved5"},
                  {kLaptopCluePaper, "puzzlesolved7"},
                  {kLaptop, "puzzlesolved8"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title.play = {240, 370};
    l.title.cont = {450, 370};
    l.title.more = {690.05, 370};
    l.title.moreSymbol = "MoreGames2";
    l.flags = flags();
    l.instructions = howToPlay("Three rooms, one way out.",
                               "tap a paper, a bag or the laptop in the column to look at it.");
    return l;
  }();
  return t;
}

// The four fillers put symbols into the library; addProps, addLocks and addPath read
// tables().items while they do so and get the same shared table that is passed here.
platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addPath},
      [] { return platform::make<level02::GameMc>(); }, "walkthroughs/level02.html",
      "Escape the Rooms: Level 2");
}

}  // namespace level02

ROOMESCAPE_LEVEL(level02::makeRoot)
