// Level 2's tables put together, its library, and the module's root.
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"
#include "levels/level02/level02.h"
#include "platform/loader.h"

namespace level02 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kLounge;
    l.name = "Level 2";
    l.totalFrames = 65;
    l.scenes = scenes();
    for (int n = 1; n <= 6; ++n) l.rooms.push_back("main" + std::to_string(n));
    l.items = items();
    // A used-up item leaves when its close-up closes and at every start of play.
    const std::pair<int, const char*> usedUp[] = {{5, "puzzlesolved2"},  {8, "cutter_taken"},
                                                  {12, "puzzlesolved4"}, {14, "puzzlesolved5"},
                                                  {17, "puzzlesolved7"}, {18, "puzzlesolved8"}};
    for (auto& [item, flag] : usedUp) {
      l.closeRemovals.push_back({"i" + std::to_string(item), flag, item});
      l.resumeRemovals.push_back({flag, item});
    }
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title.play = {240, 370};
    l.title.cont = {450, 370};
    l.title.more = {690.05, 370};
    l.title.moreSymbol = "MoreGames2";
    l.flags = flags();
    l.instructions = howToPlay("Three rooms, one way out.",
                               "tap a paper, a bag or the laptop in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  auto lib = std::make_shared<platform::Library>();
  addSceneSymbols(*lib);
  addProps(*lib);
  addLocks(*lib);
  addPath(*lib);
  addSoundPanel(*lib);
  addEngineSymbols(*lib, tables(), [] { return platform::make<level02::GameMc>(); });
  return makeLevelRoot(lib, "walkthroughs/level02.html", "Escape the Rooms: Level 2");
}

}  // namespace level02

ROOMESCAPE_LEVEL(level02::makeRoot)
