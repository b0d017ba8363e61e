// Level 15's tables put together, its library, its own game-clip operation
// and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level15/level15.h"
#include "platform/loader.h"

namespace level15 {

using namespace engine;

void GameMc::checkmagnet() {
  if (Data::flag("magnet_hitted1") && Data::flag("magnet_hitted2"))
    visiblefalse(kMagnet);
  else
    visibletrue(kMagnet);
}

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kLounge;
    l.name = "Level 15";
    l.totalFrames = 63;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // A clue item leaves once its lock is solved, when its close-up closes and
    // at every start of play; the piggy bank once its clue paper is taken.
    addUsedUp(l, {{kNumberPlate, "puzzlesolved1"},
                  {kPinkCluePaper, "puzzlesolved3"},
                  {kPiggyBank, "clue_taken4"},
                  {kCreamCluePaper, "puzzlesolved4"},
                  {kBlueCluePaper, "puzzlesolved7"}});
    l.closeRemovals.push_back({itemName(kClueBox), "puzzlesolved5", kClueBox});
    // A game left while the magnet's second target played kept the magnet in
    // its slot: it leaves at the next start of play, as its target would have
    // made it.
    l.resumeRemovals.push_back({"magnet_hitted1", kMagnet, {"magnet_hitted2"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title = titleRow(420);
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms and a door with a lever slot.",
                  "tap a number plate, a clue paper or the piggy bank in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks}, [] { return platform::make<level15::GameMc>(); },
      "walkthroughs/level15.html", "Escape the Rooms: Level 15");
}

}  // namespace level15

ROOMESCAPE_LEVEL(level15::makeRoot)
