// Level 27's tables put together in the fresh-start form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level27/level27.h"
#include "platform/loader.h"

namespace level27 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l = freshStartTables("Level 27", 60, 4);
    l.setting = platform::settings::kJungleCamp;
    l.scenes = scenes();
    l.items = items();
    // Closing a close-up once what it gave is taken uses the item up; the
    // Egg's close-up removes nothing.
    l.closeRemovals = {{itemName(kStick), "magudi_taken1", kStick},
                       {itemName(kWood2), "magudi_taken2", kWood2},
                       {itemName(kWood1), "ball_taken3", kWood1},
                       {itemName(kSteel), "hook_taken2", kSteel},
                       {itemName(kCage1), "house_taken2", kCage1}};
    l.rules = rules();
    l.flags = flags();
    l.instructions =
        howToPlay("Four rooms in a jungle camp, and a locked way out.",
                  "tap the Stick, a Wood, the Steel, a Cage or the Egg in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(tables(), {addSceneSymbols, addProps, addLocks},
                        [] { return platform::make<level27::GameMc>(); }, "walkthroughs/level27.html",
                        "Escape the Rooms: Level 27",
                        {.soundPanel = false, .newGame = tables().form.newGameAtRoot});
}

}  // namespace level27

ROOMESCAPE_LEVEL(level27::makeRoot)
