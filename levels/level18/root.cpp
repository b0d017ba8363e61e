// Level 18's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level18/level18.h"
#include "platform/loader.h"

namespace level18 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kBedroom;
    l.name = "Level 18";
    l.totalFrames = 69;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // Used-up items leave when their close-up closes and at every start of
    // play, tested in this order; the four T-shirts leave together, whichever
    // of their close-ups closes.
    addUsedUpTogether(l, {kTShirt1, kTShirt2, kTShirt3, kTShirt4}, "puzzlesolved2");
    addUsedUp(l, {{kHandBag, "puzzle_taken"},
                  {kPuzzle, "puzzlesolved3"},
                  {kCreamCluePaper, "puzzlesolved3"},
                  {kMan, "coin_taken6"},
                  {kPinkCluePaper, "alldress_hitted"},
                  {kBlueCluePaper, "puzzlesolved7"},
                  {kBox, "tshirt_taken3"},
                  {kShoe, "blade_taken"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title = titleRow(440);
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms, and a way out that only a document shows.",
                  "tap a T-shirt, a clue paper, the shoe, the box, the bag, the puzzle, the man or "
                  "the document in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks}, [] { return platform::make<level18::GameMc>(); },
      "walkthroughs/level18.html", "Escape the Rooms: Level 18");
}

}  // namespace level18

ROOMESCAPE_LEVEL(level18::makeRoot)
