// Level 26's four dial locks: dials of ten numbers that step from 10 back to
// 1, silent taps, 400 ms from the answer to the opening. Three of them open a
// way: their frame 2 sends the game clip to the room that shows it, and
// frame 3 is their rest. The zoom14 lock's buttons L1, L2 turn its dials R1, R2.
#include "engine/props/kinds.h"
#include "levels/level26/level26.h"
#include "platform/symbols.h"

namespace level26 {

using namespace engine;

void addLocks(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    platform::Picture picture;
    std::vector<int> targets;
    const char* gate;
    const char* solved;
    const char* room;  // "" the lock opens and offers symbol half 7
    char display;      // buttons L1.. turn these dials
  };
  using P = platform::Picture;
  const Row rows[] = {
      {"Lock_half7", "Four-dial chest", P::Chest, {4, 10, 7, 5}, "Clue1_Saw", "clickNum1_Corrected", "", 0},
      {"Lock_zoom14",
       "Two-dial box: opens the cover in room 2",
       P::Safe,
       {3, 4},
       "Clue2_Saw",
       "clickNum2_Corrected",
       "main2",
       'R'},
      {"Lock_main3",
       "Lock of the passage to room 3",
       P::Padlock,
       {6, 4, 5},
       "Clue3_Saw",
       "clickNum3_Corrected",
       "main2",
       0},
      {"Lock_main4",
       "Lock of the passage to room 4",
       P::Padlock,
       {2, 4, 4, 2},
       "",
       "clickNum4_Corrected",
       "main3",
       0},
  };
  for (auto& r : rows) {
    bool opens = !*r.room;
    PropArt art = lockArt(r.caption, static_cast<int>(r.targets.size()), r.picture, 56, 230);
    tellSteps(lib, art, r.symbol, {{1, 1, r.caption}, {2, opens ? 15 : 3, opens ? "Open." : "Solved."}}, 260,
              140, opens ? 15 : 3);
    addDialLock(lib, r.symbol,
                {.letter = 'L',
                 .targets = r.targets,
                 .dialFrames = 10,
                 .gate = r.gate,
                 .solved = r.solved,
                 .release = opens ? 14 : 2,
                 .rest = opens ? 15 : 3,
                 .item = opens ? 7 : 0,
                 .itemFlag = opens ? tables().items[7].takenFlag : "",
                 .sceneAtRelease = r.room,
                 .display = r.display,
                 .silent = true,
                 .wrap = true,
                 .rewardChild = opens ? "ob" : ""},
                art);
  }
}

}  // namespace level26
