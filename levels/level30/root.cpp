// Level 30's tables put together in the fresh-start form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level30/level30.h"
#include "platform/loader.h"

namespace level30 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l = freshStartTables("Level 30", 58, 5);
    l.setting = platform::settings::kCastle;
    l.record = "Thimbleroot";
    l.scenes = scenes();
    l.items = items();
    // Closing a close-up once what it gave is taken uses the item up.
    l.closeRemovals = {{itemName(kBag), "bag_taken2", kBag},
                       {itemName(kWoodenPiece1), "ladder_taken1", kWoodenPiece1}};
    l.rules = rules();
    l.form.playAgainAtRoot = false;  // play again passes "ll" on to the title
    l.form.newGameAtRoot = false;
    l.flags = flags();
    l.instructions = howToPlay("Five rooms, and a cage to close behind you.",
                               "tap the Bag or the pale Wooden Piece in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(tables(), {addSceneSymbols, addProps, addPuzzles},
                        [] { return platform::make<level30::GameMc>(); }, "walkthroughs/level30.html",
                        "Escape the Rooms: Level 30", {.soundPanel = false});
}

}  // namespace level30

ROOMESCAPE_LEVEL(level30::makeRoot)
