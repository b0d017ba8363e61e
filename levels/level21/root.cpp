// Level 21's tables put together, its library, its game clip's own steps and
// the module's root.
#include "engine/level_module.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level21/level21.h"
#include "platform/loader.h"

namespace level21 {

using namespace engine;

void GameMc::setUpScene() {
  bulletCount = 0;  // two fresh shots at every start and every continue
  engine::GameMc::setUpScene();
}

void GameMc::startgame() {
  engine::GameMc::startgame();
  // Once the last object is in, play resumes where the final animation plays.
  if (Data::flag("allobject_hitted")) goScene("zoom31");
}

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kGarden;
    l.roomSettings["main2"] = platform::settings::kShed;
    l.name = "Level 21";
    l.totalFrames = 67;
    l.scenes = scenes();
    l.rooms = mainRooms(6);
    l.navGates = {{"zoom29", "failure"}};
    l.items = items();
    // Items that are used up leave when their close-up closes and at every
    // start of play, in this order. The two Scrolls stay until the reward of
    // the puzzle in their close-up is taken too: that close-up is its only way.
    addUsedUp(l, {{.item = kScroll1, .flag = "puzzlesolved3", .also = {"gun_taken"}},
                  {.item = kScroll2, .flag = "puzzlesolved5", .also = {"meat_taken"}},
                  {.item = kBox, .flag = "bullet_taken1", .also = {"bullet_taken2"}},
                  {.item = kPot, .flag = "key_taken2"},
                  {.item = kGun, .flag = "readygun_taken"}});
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title = titleRow(410);
    l.flags = flags();
    l.instructions = howToPlay("Three rooms, a garden and a shark pool; a boat waits for its paddle.",
                               "tap a Scroll, the Pot, the Box or the Gun in the column to look at it.");
    return l;
  }();
  return t;
}

platform::DisplayPtr makeRoot() {
  return tableLevelRoot(
      tables(), {addSceneSymbols, addProps, addLocks, addShark},
      [] { return platform::make<level21::GameMc>(); }, "walkthroughs/level21.html",
      "Escape the Rooms: Level 21");
}

}  // namespace level21

ROOMESCAPE_LEVEL(level21::makeRoot)
