// Level 18's tables put together, its library, and the module's root.
#include "engine/level_root.h"
#include "engine/props/kinds.h"
#include "engine/sound_mc.h"
#include "engine/symbols.h"
#include "levels/level18/level18.h"
#include "platform/loader.h"

namespace level18 {

using namespace engine;

const LevelTables& tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.setting = platform::settings::kBedroom;
    l.name = "Level 18";
    l.totalFrames = 69;
    l.scenes = scenes();
    for (int n = 1; n <= 6; ++n) l.rooms.push_back("main" + std::to_string(n));
    l.items = items();
    // Used-up items leave when their close-up closes and at every start of
    // play, tested in this order; the four T-shirts leave together.
    struct UsedUp {
      std::vector<int> closed;
      const char* flag;
      std::vector<int> removed;
    };
    const UsedUp usedUp[] = {{{1, 2, 22, 25}, "puzzlesolved2", {1, 2, 22, 25}},
                             {{6}, "puzzle_taken", {6}},
                             {{23}, "puzzlesolved3", {23}},
                             {{5}, "puzzlesolved3", {5}},
                             {{9}, "coin_taken6", {9}},
                             {{7}, "alldress_hitted", {7}},
                             {{19}, "puzzlesolved7", {19}},
                             {{4}, "tshirt_taken3", {4}},
                             {{3}, "blade_taken", {3}}};
    for (auto& u : usedUp) {
      std::vector<int> more(u.removed.begin() + 1, u.removed.end());
      for (int c : u.closed)
        l.closeRemovals.push_back({"i" + std::to_string(c), u.flag, u.removed.front(), {}, more});
      for (int r : u.removed) l.resumeRemovals.push_back({u.flag, r});
    }
    l.rules = rules();
    l.rulesNeedVisible = false;
    l.title.delayMs = 500;
    l.title.play = {290, 440};
    l.title.cont = {510, 440};
    l.title.more = {705.05, 440};
    l.flags = flags();
    l.instructions =
        howToPlay("Three rooms, and a way out that only a document shows.",
                  "tap a T-shirt, a clue paper, the shoe, the box, the bag, the puzzle, the man or "
                  "the document in the column to look at it.");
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
  addEngineSymbols(*lib, tables(), [] { return platform::make<level18::GameMc>(); });
  return makeLevelRoot(lib, "walkthroughs/level18.html", "Escape the Rooms: Level 18");
}

}  // namespace level18

ROOMESCAPE_LEVEL(level18::makeRoot)
