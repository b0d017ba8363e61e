// Level 1's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level01/level01.h"
#include "platform/loader.h"

namespace level01 {

using namespace engine;

// The lambda runs once, on the first call, and later calls return the same object by reference.
// Nothing that runs while it is building, such as scenes(), items() or rules(), may call tables(),
// since re-entering the initialisation of a function-local static is undefined behaviour.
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
    // The end scene in scenes() sits on frame 90, so the two numbers change together.
    l.totalFrames = 90;
    l.scenes = scenes();
    l.rooms = mainRooms(8);
    l.items = items();
    l.closeRemovals = {{itemName(kBook1), "objtaken7", kBook1},
                       {itemName(kCluePaper2), "clue20", kCluePaper2},
                       {itemName(kPictureBoard), "objtaken37", kPictureBoard},
                       {itemName(kSpeaker), "puzzlesolved17", kSpeaker},
                       {itemName(kWaterPot), "objtaken36", kWaterPot}};
    // Opens with the five flag and item pairs of closeRemovals in reverse order, so a flag changed
    // there has to change here too; the other eight pairs occur in this list alone.
    // "puzzlesolved10" also works room 7's door through doorByLock.
    l.resumeRemovals = {
        {"objtaken36", kWaterPot},      {"puzzlesolved17", kSpeaker},    {"objtaken37", kPictureBoard},
        {"clue20", kCluePaper2},        {"objtaken7", kBook1},           {"puzzlesolved8", kCandle},
        {"puzzlesolved7", kLens},       {"puzzlesolved1", kCluePaper1},  {"puzzlesolved4", kFeather},
        {"puzzlesolved9", kCluePaper3}, {"puzzlesolved10", kCluePaper4}, {"puzzlesolved16", kBook2},
        {"puzzlesolved3", kSilverPlate}};
    l.title.moreSymbol = "rejstje_7";
    l.rules = rules();
    l.flags = flags();
    l.instructions = howToPlay("Find your way out through eight locked rooms.",
                               "tap a paper or a book in the column to read it.");
    return l;
  }();
  return t;
}

// tables() is evaluated as an argument, so the tables are complete before tableLevelRoot can run
// any of the symbol functions; addSceneSymbols depends on that, because it reads the item list
// from them.
platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addPlate},
      [] { return platform::make<level01::GameMc>(); }, "walkthroughs/level01.html",
      "Escape the Rooms: Level 1");
}

}  // namespace level01

ROOMESCAPE_LEVEL(level01::makeRoot)
