// Level 10's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level10/level10.h"
#include "platform/loader.h"

namespace level10 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kWorkshop;
    l.name = "Level 10";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // Used-up items leave when their close-up closes and at every start of play.
    addUsedUp(l, {{kStick, "readymagnet_taken"}, {kJoystick1, "rjoystick_taken"}, {kCluePaper, "bulb_over"}});
    // The four Stones of the rooms go together once the niche's four are taken.
    addUsedUpTogether(l, {kStone1, kStone2, kStone3, kStone4}, "rstone_taken1",
                      {"rstone_taken2", "rstone_taken3", "rstone_taken4"});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title = titleRow(430);
    l.tapEffect.on = true;
    l.flags = flags();
    l.instructions =
        howToPlay("Four rooms and a final gate.",
                  "tap the stick, a stone, the joystick or the clue paper in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addPicturePuzzle, addBulbBox},
      [] { return platform::make<level10::GameMc>(); }, "walkthroughs/level10.html",
      "Escape the Rooms: Level 10");
}

}  // namespace level10

ROOMESCAPE_LEVEL(level10::makeRoot)
