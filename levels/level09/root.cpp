// Level 9's tables put together, its library, and the module's root.
#include <utility>

#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level09/level09.h"
#include "platform/loader.h"

namespace level09 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kCastle;
    l.name = "Level 9";
    l.totalFrames = 73;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // Used-up items leave when their close-up closes and at every start of play.
    addUsedUp(l, {{kWood, "firetorch_taken"},
                  {kCluePaper1, "puzzlesolved5"},
                  {kBook1, "puzzlesolved6"},
                  {kJewelBox, "crown_taken"}});
    l.rules = rules();
    // The title row with Continue and the third button changing places.
    l.title = titleRow(420);
    std::swap(l.title.cont, l.title.more);
    l.tapEffect.on = true;
    l.flags = flags();
    l.instructions =
        howToPlay("Bring the crown back to its stand.",
                  "tap the wood, a paper, the book or the jewel box in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addSkullHolders, addNeedleGauge},
      [] { return platform::make<level09::GameMc>(); }, "walkthroughs/level09.html",
      "Escape the Rooms: Level 9");
}

}  // namespace level09

ROOMESCAPE_LEVEL(level09::makeRoot)
