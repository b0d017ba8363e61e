// Level 22's tables put together in the lean form, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level22/level22.h"
#include "platform/loader.h"

namespace level22 {

using namespace engine;

// Built once, on the first call, and shared by every caller after that. The builders called inside
// must not call tables() themselves, because re-entering a static's initialisation is undefined.
const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kCabin;
    l.name = "Level 22";
    // The frame of the end scene "cong" in scenes.cpp.
    l.totalFrames = 84;
    l.scenes = scenes();
    // Has to agree with kRooms in scenes.cpp, which puts rooms 1 to 15 on frames 22 to 36.
    l.rooms = mainRooms(15);
    l.items = items();
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.form = leanForm();
    l.flags = flags();
    l.instructions =
        howToPlay("Fifteen rooms behind one door, and a board of picture tiles.",
                  "tap the Letter, a Clue Piece, the Ball or the Card in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addSlidingPuzzle},
      [] { return platform::make<level22::GameMc>(); }, "walkthroughs/level22.html",
      "Escape the Rooms: Level 22");
}

}  // namespace level22

ROOMESCAPE_LEVEL(level22::makeRoot)
