// Level 23's tables put together on the fresh-start form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level23/level23.h"
#include "platform/loader.h"

namespace level23 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l = freshStartTables("Level 23", 57, 0);
    l.setting = platform::settings::kTemple;
    l.scenes = scenes();
    l.rooms = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    l.items = items();
    // Closing a close-up once its content is taken removes what was inspected.
    l.closeRemovals = {{itemName(kBow1), "bow_taken2", kBow1},
                       {itemName(kShoe), "key_taken2", kShoe},
                       {itemName(kPot), "chain_taken1", kPot}};
    l.rules = rules();
    l.form.playAgainAtRoot = false;  // play again: the title of the same game clip
    l.form.newGameAtRoot = false;
    l.flags = flags();
    l.instructions = howToPlay("Three rooms, four dial locks and a statue that opens the way out.",
                               "tap the Bow, the Shoe or the Pot in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(tables(), {addSceneSymbols, addProps, addLocks},
                        [] { return platform::make<level23::GameMc>(); }, "walkthroughs/level23.html",
                        "Escape the Rooms: Level 23", {.soundPanel = false});
}

}  // namespace level23

ROOMESCAPE_LEVEL(level23::makeRoot)
