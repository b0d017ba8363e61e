// Level 17's tables put together, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level17/level17.h"
#include "platform/loader.h"

namespace level17 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kHouse;
    l.name = "Level 17";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // A clue paper leaves once its lock is solved, when its close-up closes
    // and at every start of play.
    addUsedUp(l, {{kPinkCluePaper, "puzzlesolved4"}, {kBlueCluePaper, "puzzlesolved5"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title = titleRow(420);
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms, a chain of locks and a door that leads out through the first room.",
                  "tap a clue paper in the column to read it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks}, [] { return platform::make<level17::GameMc>(); },
      "walkthroughs/level17.html", "Escape the Rooms: Level 17");
}

}  // namespace level17

ROOMESCAPE_LEVEL(level17::makeRoot)
