// Level 24's tables put together in the fresh-start form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level24/level24.h"
#include "platform/loader.h"

namespace level24 {

using namespace engine;

// Builds the tables on the first call and returns that same object on later ones. The functions
// the builder calls, such as scenes() and rules(), must not call tables() themselves: entering the
// static again while it is still being built is undefined behaviour.
const LevelTables& tables() {
  static const LevelTables t = [] {
    // The 54 is the frame scenes() gives "cong", and the 4 equals kRooms in scenes.cpp. Both are
    // written out by hand, so a change there has to be repeated here.
    LevelTables l = freshStartTables("Level 24", 54, 4);
    l.setting = platform::settings::kGarden;
    l.scenes = scenes();
    l.items = items();
    // Each inspected item leaves once what its close-up offers is taken.
    l.closeRemovals = {{itemName(kShoe), "knife_taken1", kShoe},
                       {itemName(kBag), "screwdriver_taken1", kBag},
                       {itemName(kLeaf), "bugegg_taken1", kLeaf},
                       {itemName(kMagicWater1), "pot_taken3", kMagicWater1},
                       {itemName(kMagicWater2), "pot_taken4", kMagicWater2},
                       {itemName(kKeyBox), "key_taken2", kKeyBox}};
    l.rules = rules();
    l.flags = flags();
    l.instructions =
        howToPlay("A garden of four rooms: find the chain that frees the gate.",
                  "tap the Shoe, the Bag, a Leaf, a Magic water, the Frog or the Key box to look inside.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  // The game clip is wrapped in a lambda, so none is made while these arguments are put together.
  return tableLevelRoot(tables(), {addSceneSymbols, addProps, addLocks},
                        [] { return platform::make<level24::GameMc>(); }, "walkthroughs/level24.html",
                        "Escape the Rooms: Level 24",
                        {.soundPanel = false, .newGame = tables().form.newGameAtRoot});
}

}  // namespace level24

ROOMESCAPE_LEVEL(level24::makeRoot)
