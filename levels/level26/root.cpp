// Level 26's tables put together in the fresh-start form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level26/level26.h"
#include "platform/loader.h"

namespace level26 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l = freshStartTables("Level 26", 53, 5);
    l.setting = platform::settings::kAttic;
    l.roomSettings["main3"] = platform::settings::kShed;
    l.scenes = scenes();
    l.items = items();
    // Closing "iner1" once all four door symbols are taken uses the eight
    // halves up, whichever half opened it.
    for (int half = kHalf1; half <= kHalf8; ++half)
      l.closeRemovals.push_back({.item = itemName(half),
                                 .flag = "doorsymbol_taken1",
                                 .remove = kHalf1,
                                 .also = {"doorsymbol_taken2", "doorsymbol_taken3", "doorsymbol_taken4"},
                                 .more = {kHalf2, kHalf3, kHalf4, kHalf5, kHalf6, kHalf7, kHalf8}});
    l.rules = rules();
    l.navGates = {{"zoom14", "clickNum2_Corrected"}};
    l.flags = flags();
    l.instructions = howToPlay("Five rooms, four dial locks, a star box and two doors.",
                               "tap a Symbol half in the column to look at the halves together.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(tables(), {addSceneSymbols, addProps, addLocks, addDoors},
                        [] { return platform::make<level26::GameMc>(); }, "walkthroughs/level26.html",
                        "Escape the Rooms: Level 26",
                        {.soundPanel = false, .newGame = tables().form.newGameAtRoot});
}

}  // namespace level26

ROOMESCAPE_LEVEL(level26::makeRoot)
