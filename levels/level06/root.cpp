// Level 6's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level06/level06.h"
#include "platform/loader.h"

namespace level06 {

using namespace engine;

// Built on the first call and shared by reference afterwards. The functions called inside the
// initialiser, such as items() and flags(), must not call tables() themselves, since re-entering a
// static initialiser is undefined behaviour.
const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kCellar;
    l.name = "Level 6";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // Each clue item leaves when its lock opens; at every start of play again.
    l.resumeRemovals = {{"puzzlesolved8", kIDCard},     {"puzzlesolved7", kCluePaper5},
                        {"puzzlesolved6", kCluePaper4}, {"puzzlesolved5", kBook},
                        {"puzzlesolved4", kScroll},     {"puzzlesolved1", kCluePaper1},
                        {"puzzlesolved3", kCluePaper3}, {"puzzlesolved2", kCluePaper2}};
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.stageListeners = true;
    l.title.play = {240, 370};
    l.title.cont = {450, 370};
    l.title.more = {690.05, 370};
    l.title.moreSymbol = "MoreGames6";
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms, one way out: the wheels.",
                  "tap a clue paper, the scroll, the book or the ID card in the column to read it.");
    return l;
  }();
  return t;
}

// tables() is evaluated as an argument, so the tables are complete before tableLevelRoot runs. The
// three library functions are passed uncalled and depend on that: addProps and addLocks read
// tables().items.
platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addProps, addLocks, addSceneSymbols}, [] { return platform::make<level06::GameMc>(); },
      "walkthroughs/level06.html", "Escape the Rooms: Level 6");
}

}  // namespace level06

ROOMESCAPE_LEVEL(level06::makeRoot)
