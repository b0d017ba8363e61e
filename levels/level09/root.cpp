// Level 9's tables put together, its library, and the module's root.
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"
#include "levels/level09/level09.h"
#include "platform/loader.h"

namespace level09 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kCastle;
    l.name = "Level 9";
    l.totalFrames = 73;
    l.scenes = scenes();
    for (int n = 1; n <= 6; ++n) l.rooms.push_back("main" + std::to_string(n));
    l.items = items();
    // Used-up items leave when their close-up closes and at every start of play.
    const std::pair<int, const char*> usedUp[] = {
        {10, "firetorch_taken"}, {16, "puzzlesolved5"}, {18, "puzzlesolved6"}, {22, "crown_taken"}};
    for (auto& [item, flag] : usedUp) {
      l.closeRemovals.push_back({"i" + std::to_string(item), flag, item});
      l.resumeRemovals.push_back({flag, item});
    }
    l.rules = rules();
    l.title.delayMs = 500;
    l.title.play = {290, 420};
    l.title.more = {510, 420};
    l.title.cont = {705.05, 420};
    l.tapEffect.on = true;
    l.flags = flags();
    l.instructions =
        howToPlay("Bring the crown back to its stand.",
                  "tap the wood, a paper, the book or the jewel box in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  auto lib = std::make_shared<platform::Library>();
  addSceneSymbols(*lib);
  addProps(*lib);
  addLocks(*lib);
  addSkullHolders(*lib);
  addNeedleGauge(*lib);
  addSoundPanel(*lib);
  addEngineSymbols(*lib, tables(), [] { return platform::make<level09::GameMc>(); });
  return makeLevelRoot(lib, "walkthroughs/level09.html", "Escape the Rooms: Level 9");
}

}  // namespace level09

ROOMESCAPE_LEVEL(level09::makeRoot)
