// Level 13's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level13/level13.h"
#include "platform/loader.h"

namespace level13 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kCabin;
    l.name = "Level 13";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // The coins go once the four-dial box is open, the clue paper once the
    // rings are solved, the book once its button is taken: when a close-up
    // of theirs closes, and at every start of play.
    addUsedUpTogether(l, kCoins, "puzzlesolved3");
    addUsedUp(l, {{kCluePaper1, "puzzlesolved4"}, {kBook1, "button_taken3"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title.delayMs = 500;
    l.title.play = {256, 425.3};
    l.title.cont = {424.55, 425.3};
    l.title.more = {593.05, 425.3};
    l.flags = flags();
    l.instructions = howToPlay("Three rooms; the Glimmerpot grants the way out.",
                               "tap a coin, the clue paper, the book or the Glimmerpot in the column to "
                               "look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addRingPuzzle, addWishEntry},
      [] { return platform::make<level13::GameMc>(); }, "walkthroughs/level13.html",
      "Escape the Rooms: Level 13");
}

}  // namespace level13

ROOMESCAPE_LEVEL(level13::makeRoot)
