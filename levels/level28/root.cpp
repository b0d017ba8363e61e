// Level 28's tables put together in the fresh-start form, its library and the module's root.
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level28/level28.h"
#include "platform/loader.h"

namespace level28 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.name = "Level 28";
    l.totalFrames = 59;
    l.scenes = scenes();
    for (int n = 1; n <= 2; ++n) l.rooms.push_back("main" + std::to_string(n));
    l.items = items();
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.form = freshStartForm();
    l.form.playAgainAtRoot = true;
    l.form.newGameAtRoot = true;  // play again: a new game clip on the root's frame 2
    l.flags = flags();
    l.instructions = howToPlay("Two rooms full of locks: find the four buttons and open the button box.",
                               "tap the Scroll in the column to read it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  auto lib = std::make_shared<platform::Library>();
  addSceneSymbols(*lib);
  addProps(*lib);
  addLocks(*lib);
  addButtonBox(*lib);
  addEngineSymbols(*lib, tables(), [] { return platform::make<level28::GameMc>(); });
  return makeLevelRoot(lib, "walkthroughs/level28.html", "Escape the Rooms: Level 28",
                       tables().form.newGameAtRoot);
}

}  // namespace level28

ROOMESCAPE_LEVEL(level28::makeRoot)
