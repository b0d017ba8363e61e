// Level 14's tables put together, its library, and the module's root.
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"
#include "levels/level14/level14.h"
#include "platform/loader.h"

namespace level14 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kStudy;
    l.name = "Level 14";
    l.totalFrames = 65;
    l.scenes = scenes();
    for (int n = 1; n <= 6; ++n) l.rooms.push_back("main" + std::to_string(n));
    l.items = items();
    // Used-up items leave when their close-up closes and at every start of play.
    const std::pair<int, const char*> usedUp[] = {
        {7, "abut_taken3"}, {8, "puzzlesolved3"}, {14, "puzzlesolved5"}};
    for (auto& [item, flag] : usedUp) {
      l.closeRemovals.push_back({"i" + std::to_string(item), flag, item});
      l.resumeRemovals.push_back({flag, item});
    }
    l.rules = rules();
    l.title.delayMs = 500;
    l.title.play = {290, 440};
    l.title.cont = {510, 440};
    l.title.more = {705.05, 440};
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms and a locked way out.",
                  "tap the dolls, the clue paper or the test tubes in the column to look at them.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  auto lib = std::make_shared<platform::Library>();
  addSceneSymbols(*lib);
  addProps(*lib);
  addLocks(*lib);
  addToggle(*lib);
  addSoundPanel(*lib);
  addEngineSymbols(*lib, tables(), [] { return platform::make<level14::GameMc>(); });
  return makeLevelRoot(lib, "walkthroughs/level14.html", "Escape the Rooms: Level 14");
}

}  // namespace level14

ROOMESCAPE_LEVEL(level14::makeRoot)
