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
