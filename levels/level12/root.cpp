// Level 12's tables put together, its library, and the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level12/level12.h"
#include "platform/loader.h"

namespace level12 {

using namespace engine;

// The lambda runs on the first call only, and each later call returns a reference to the same
// finished tables. scenes(), items(), rules() and flags() run inside it, so none of them may call
// tables(): that would enter the static's initialisation a second time before the first has ended.
const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kBedroom;
    l.name = "Level 12";
    l.totalFrames = 65;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.items = items();
    // A used-up item leaves when its close-up closes and at every start of play.
    addUsedUp(l, {{kDustbinCluePaper, "puzzlesolved4"},
                  {kShoe, "puzzlesolved5"},
                  {kBrokenKnife, "readyknife_taken"},
                  {kPaper, "rocket_taken"},
                  {kLightCluePaper, "puzzlesolved7"},
                  {kBox, "key_taken"}});
    l.rules = rules();
    l.title.delayMs = 500;
    l.title.play = {270, 420};
    l.title.cont = {500, 420};
    l.title.more = {705.05, 420};
    l.flags = flags();
    l.instructions = howToPlay("Three rooms, one door out.",
                               "tap the shoe, the broken knife, a paper, the box or a clue paper in the "
                               "column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  // The five functions are passed on here, not called. addSceneSymbols reads tables() for the
  // items, which works because it runs outside the lambda that builds them.
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addPairMatcher, addClickThrough},
      [] { return platform::make<level12::GameMc>(); }, "walkthroughs/level12.html",
      "Escape the Rooms: Level 12");
}

}  // namespace level12

ROOMESCAPE_LEVEL(level12::makeRoot)
