// Level 4's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level04/level04.h"
#include "platform/loader.h"

namespace level04 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kLibrary;
    l.name = "Level 4";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // A used-up item leaves when its close-up closes and at every start of play
    // (the Fruit Bowl only once the Plate its sequence gives is taken).
    // The two books leave together, whichever of them is shown.
    addUsedUp(l, {{kCrushedPaper, "puzzlesolved1"},
                  {kPot, "coin_taken"},
                  {.item = kFruitBowl, .flag = "puzzlesolved4", .also = {"plate_taken"}}});
    addUsedUpTogether(l, {kBook2, kBook1}, "puzzlesolved2");
    addUsedUp(l, {{kPlate, "puzzlesolved5"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title.delayMs = 500;
    l.title.play = {366.95, 381.85};
    l.title.cont = {506.5, 382.8};
    l.title.more = {656.8, 382.8};
    l.title.moreSymbol = "MoreGames4";
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms, one way out.",
                  "tap a paper, a book, the pot, the bowl or the plate in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addPuzzles, addTapSequence},
      [] { return platform::make<level04::GameMc>(); }, "walkthroughs/level04.html",
      "Escape the Rooms: Level 4");
}

}  // namespace level04

ROOMESCAPE_LEVEL(level04::makeRoot)
