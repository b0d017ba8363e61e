// Level 15's tables put together, its library, its own game-clip operation
// and the module's root.
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"
#include "levels/level15/level15.h"
#include "platform/loader.h"

namespace level15 {

using namespace engine;

void GameMc::checkmagnet() {
  if (Data::flag("magnet_hitted1") && Data::flag("magnet_hitted2"))
    visiblefalse(1);
  else
    visibletrue(1);
}

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kLounge;
    l.name = "Level 15";
    l.totalFrames = 63;
    l.scenes = scenes();
    for (int n = 1; n <= 6; ++n) l.rooms.push_back("main" + std::to_string(n));
    l.items = items();
    // A clue item leaves once its lock is solved, when its close-up closes and
    // at every start of play; the piggy bank once its clue paper is taken.
    const std::pair<int, const char*> usedUp[] = {{3, "puzzlesolved1"},
                                                  {21, "puzzlesolved3"},
                                                  {12, "clue_taken4"},
                                                  {20, "puzzlesolved4"},
                                                  {16, "puzzlesolved7"}};
    for (auto& [item, flag] : usedUp) {
      l.closeRemovals.push_back({"i" + std::to_string(item), flag, item});
      l.resumeRemovals.push_back({flag, item});
    }
    l.closeRemovals.push_back({"i14", "puzzlesolved5", 14});
    // A game left while the magnet's second target played kept the magnet in
    // its slot: it leaves at the next start of play, as its target would have
    // made it.
    l.resumeRemovals.push_back({"magnet_hitted1", 1, {"magnet_hitted2"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title.delayMs = 500;
    l.title.play = {290, 420};
    l.title.cont = {510, 420};
    l.title.more = {705.05, 420};
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms and a door with a lever slot.",
                  "tap a number plate, a clue paper or the piggy bank in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  auto lib = std::make_shared<platform::Library>();
  addSceneSymbols(*lib);
  addProps(*lib);
  addLocks(*lib);
  addSoundPanel(*lib);
  addEngineSymbols(*lib, tables(), [] { return platform::make<level15::GameMc>(); });
  return makeLevelRoot(lib, "walkthroughs/level15.html", "Escape the Rooms: Level 15");
}

}  // namespace level15

ROOMESCAPE_LEVEL(level15::makeRoot)
