// Level 28's tables put together in the fresh-start form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level28/level28.h"
#include "platform/loader.h"

namespace level28 {

using namespace engine;

const LevelTables& tables() {
  // Built once, on the first call, and kept for the whole run, so references to it stay valid. The
  // functions called in here must not call tables() themselves: entering a static's initializer
  // again while it runs is undefined behaviour.
  static const LevelTables t = [] {
    // 59 is also the frame of "cong", the last scene in scenes().
    LevelTables l = freshStartTables("Level 28", 59, 2);
    l.setting = platform::settings::kCabin;
    l.scenes = scenes();
    l.items = items();
    l.rules = rules();
    l.flags = flags();
    l.instructions = howToPlay("Two rooms full of locks: find the four buttons and open the button box.",
                               "tap the Scroll in the column to read it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(tables(), {addSceneSymbols, addProps, addLocks, addButtonBox},
                        [] { return platform::make<level28::GameMc>(); }, "walkthroughs/level28.html",
                        "Escape the Rooms: Level 28",
                        {.soundPanel = false, .newGame = tables().form.newGameAtRoot});
}

}  // namespace level28

ROOMESCAPE_LEVEL(level28::makeRoot)
