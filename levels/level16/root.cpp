// Level 16's tables put together, its library and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level16/level16.h"
#include "platform/loader.h"

namespace level16 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kKitchen;
    l.name = "Level 16";
    l.totalFrames = 62;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // An inspected item leaves once what it served is done: when its
    // close-up closes and at every start of play. The plate and the crushed
    // paper stay until their lock's reward is taken too: their close-up is
    // the only way to it.
    addUsedUp(l, {{kDirtyPlate, "puzzlesolved1", {"hammer_taken"}},
                  {kCrushedPaper, "puzzlesolved2", {"dice_taken1"}},
                  {kSuitcase, "puzzle_taken4"},
                  {kBadge, "needle_taken"},
                  {kBalloon, "clue_taken2"},
                  {kCreamCluePaper, "puzzlesolved3"},
                  {kWoodenClock, "key_taken2"},
                  {kPot, "key_taken3"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    // The high box's view opens only once the ladder stands under it.
    l.navGates = {{"zoom10", "ladder_hitted"}};
    l.flightFrom = platform::Point{465.35, 287.05};
    l.title = titleRow(420);
    l.title.moreSymbol = "rtjcopy3_9";
    l.flags = flags();
    l.instructions = howToPlay("Three rooms, a door with two keyholes and a lot of locks.",
                               "tap the plate, a paper, the suitcase, the badge, the balloon, the clock or "
                               "the pot in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks}, [] { return platform::make<level16::GameMc>(); },
      "walkthroughs/level16.html", "Escape the Rooms: Level 16");
}

}  // namespace level16

ROOMESCAPE_LEVEL(level16::makeRoot)
