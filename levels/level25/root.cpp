// Level 25's tables put together in the fresh-start form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level25/level25.h"
#include "platform/loader.h"

namespace level25 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l = freshStartTables("Level 25", 66, 3);
    l.setting = platform::settings::kLakeside;
    l.scenes = scenes();
    l.items = items();
    // Closing a close-up once what it gave is taken uses the item up.
    l.closeRemovals = {{itemName(kNut1), "nut_taken3", kNut1},
                       {itemName(kNut2), "nut_taken4", kNut2},
                       {itemName(kRope), "hook_taken2", kRope},
                       {itemName(kShoe), "cluepiece_taken2", kShoe}};
    l.rules = rules();
    l.flags = flags();
    l.instructions = howToPlay("Three rooms by a lake, and a boat to mend.",
                               "tap a Nut, the Rope, the Shoe or a Clue piece in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(tables(), {addSceneSymbols, addProps, addLocks},
                        [] { return platform::make<level25::GameMc>(); }, "walkthroughs/level25.html",
                        "Escape the Rooms: Level 25",
                        {.soundPanel = false, .newGame = tables().form.newGameAtRoot});
}

}  // namespace level25

ROOMESCAPE_LEVEL(level25::makeRoot)
