// Level 20's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level20/level20.h"
#include "platform/loader.h"

namespace level20 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kHouse;
    // Room by room through the house.
    l.roomSettings = {{"main2", platform::settings::kKitchen}, {"main3", platform::settings::kLounge},
                      {"main4", platform::settings::kHall},    {"main5", platform::settings::kStudy},
                      {"main6", platform::settings::kLibrary}, {"main7", platform::settings::kCellar},
                      {"main8", platform::settings::kAttic}};
    l.name = "Level 20";
    l.totalFrames = 98;
    l.scenes = scenes();
    l.rooms = mainRooms(8);
    l.items = items();
    // The Apple leaves once its lock is open and the lock's screw driver taken: when its
    // close-up closes and at every start of play. Its close-up is the only way to that reward.
    addUsedUp(l, {{.item = kApple, .flag = "puzzlesolved3", .also = {"sdriver_taken"}}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title.delayMs = 500;
    l.title.play = {270, 430};
    l.title.cont = {500, 430};
    l.title.more = {700.05, 430};
    l.flags = flags();
    l.instructions = howToPlay("Eight rooms, each door opening the next; the last one leads out.",
                               "tap the Apple in the column to look at it closely.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addDoors, addProps, addLocks, addBox, addTv, addSwitches},
      [] { return platform::make<level20::GameMc>(); }, "walkthroughs/level20.html",
      "Escape the Rooms: Level 20");
}

}  // namespace level20

ROOMESCAPE_LEVEL(level20::makeRoot)
