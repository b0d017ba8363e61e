// Level 1's tables put together, its library, and the module's root.
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"
#include "levels/level01/level01.h"
#include "platform/loader.h"

namespace level01 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kHouse;
    // Room by room through the house.
    l.roomSettings = {{"main2", platform::settings::kStudy},   {"main3", platform::settings::kLounge},
                      {"main4", platform::settings::kHall},    {"main5", platform::settings::kAttic},
                      {"main6", platform::settings::kKitchen}, {"main7", platform::settings::kWorkshop},
                      {"main8", platform::settings::kLibrary}};
    l.name = "Level 1";
    l.totalFrames = 90;
    l.scenes = scenes();
    for (int n = 1; n <= 8; ++n) l.rooms.push_back("main" + std::to_string(n));
    l.items = items();
    l.closeRemovals = {{"i6", "objtaken7", 6},
                       {"i10", "clue20", 10},
                       {"i18", "objtaken37", 18},
                       {"i22", "puzzlesolved17", 22},
                       {"i35", "objtaken36", 35}};
    l.resumeRemovals = {{"objtaken36", 35},    {"puzzlesolved17", 22}, {"objtaken37", 18},
                        {"clue20", 10},        {"objtaken7", 6},       {"puzzlesolved8", 27},
                        {"puzzlesolved7", 19}, {"puzzlesolved1", 7},   {"puzzlesolved4", 13},
                        {"puzzlesolved9", 30}, {"puzzlesolved10", 31}, {"puzzlesolved16", 32},
                        {"puzzlesolved3", 12}};
    l.title.moreSymbol = "rejstje_7";
    l.rules = rules();
    l.flags = flags();
    l.instructions = howToPlay("Find your way out through eight locked rooms.",
                               "tap a paper or a book in the column to read it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  auto lib = std::make_shared<platform::Library>();
  addSceneSymbols(*lib);
  addProps(*lib);
  addLocks(*lib);
  addPlate(*lib);
  addSoundPanel(*lib);
  addEngineSymbols(*lib, tables(), [] { return platform::make<level01::GameMc>(); });
  return makeLevelRoot(lib, "walkthroughs/level01.html", "Escape the Rooms: Level 1");
}

}  // namespace level01

ROOMESCAPE_LEVEL(level01::makeRoot)
