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
    l.rooms = mainRooms(6);
    l.items = items();
    // A used-up item leaves when its close-up closes and at every start of play.
    addUsedUp(l, {{kSIMCard, "puzzlesolved2"},
                  {kHandBag, "cutter_taken"},
                  {kSafeCluePaper, "puzzlesolved4"},
                  {kCup, "puzzlesolved5"},
                  {kLaptopCluePaper, "puzzlesolved7"},
                  {kLaptop, "puzzlesolved8"}});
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
