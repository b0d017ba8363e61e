// Level 14's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level14/level14.h"
#include "platform/loader.h"

namespace level14 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kStudy;
    l.name = "Level 14";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // Used-up items leave when their close-up closes and at every start of play.
    addUsedUp(l,
              {{kDolls, "abut_taken3"}, {kCluePaper1, "puzzlesolved3"}, {kEmptyTestTubes, "puzzlesolved5"}});
    l.rules = rules();
    l.title = titleRow(440);
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms and a locked way out.",
                  "tap the dolls, the clue paper or the test tubes in the column to look at them.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addToggle},
      [] { return platform::make<level14::GameMc>(); }, "walkthroughs/level14.html",
      "Escape the Rooms: Level 14");
}

}  // namespace level14

ROOMESCAPE_LEVEL(level14::makeRoot)
