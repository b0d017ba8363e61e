// Level 22's six dial locks: parts s1.. of ten frames (the nine switches of
// three), silent taps, 300 ms from the answer to the opening.
#include "engine/props/kinds.h"
#include "levels/level22/level22.h"
#include "platform/symbols.h"

namespace level22 {

using namespace engine;

namespace {

using P = platform::Picture;

struct LockRow {
  const char* symbol;
  const char* caption;
  P picture;
  std::vector<int> targets;
  std::vector<std::string> gates;
  const char* solved;
  std::vector<int> usesItems;
  int release;
  int reward;
};

}  // namespace

void addLocks(platform::Library& lib) {
  const LockRow rows[] = {
      {"Lock_ps3",
       "Four-dial safe: the note in room 3",
       P::Safe,
       {2, 10, 1, 7},
       {"Clue1_Saw"},
       "puzzlesolved3",
       {},
       4,
       7},
      {"Lock_ps4",
       "Five-dial box: look at the ball",
       P::Box,
       {2, 3, 4, 5, 6},
       {"Clue2_Saw"},
       "puzzlesolved4",
       {10},
       5,
       11},
      {"Lock_ps5",
       "Five-dial chest: rooms 9 and 8",
       P::Chest,
       {6, 2, 4, 3, 5},
       {"Clue3_Saw", "Clue4_Saw"},
       "puzzlesolved5",
       {},
       16,
       12},
      {"Lock_ps7",
       "Six-dial safe: the calendar",
       P::Safe,
       {1, 3, 1, 4, 3, 2},
       {"Clue5_Saw"},
       "puzzlesolved7",
       {},
       10,
       15},
      {"Lock_ps8",
       "Four-dial chest: the clue pieces",
       P::Chest,
       {10, 8, 4, 4},
       {"Clue6_Saw"},
       "puzzlesolved8",
       {6, 11, 12, 16},
       7,
       17},
      {"Lock_ps2",
       "Nine switches: read the letter",
       P::Cabinet,
       {2, 3, 3, 3, 3, 2, 2, 2, 3},
       {"puzzlesolved9"},
       "puzzlesolved2",
       {5},
       5,
       6},
  };
  for (auto& r : rows) {
    int n = static_cast<int>(r.targets.size());
    bool switches = n == 9;
    double w = n > 6 ? 48 : 56;
    addDialLock(lib, r.symbol,
                {.letter = 's',
                 .targets = r.targets,
                 .dialFrames = switches ? 3 : 10,
                 .gates = r.gates,
                 .usesItems = r.usesItems,
                 .solved = r.solved,
                 .release = r.release,
                 .rest = r.release + 1,
                 .item = r.reward,
                 .itemFlag = tables().items[static_cast<std::size_t>(r.reward)].takenFlag,
                 .dialW = w,
                 .silent = true,
                 .openDelayMs = 300,
                 .rewardChild = "mc"},
                lockArt(r.caption, n, r.picture, w, 230));
  }
}

}  // namespace level22
