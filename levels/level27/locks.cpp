// Level 27's two wheel locks: wheels L1.. of ten numbers that step from 10
// back to 1, silent taps, 400 ms from the answer to the opening.
#include "engine/props/kinds.h"
#include "levels/level27/level27.h"
#include "platform/symbols.h"

namespace level27 {

using namespace engine;

void addLocks(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    std::vector<int> targets;
    std::vector<std::string> gates;
    const char* solved;
    int reward;
    int removes;  // taken out of the column whenever the open lock shows
  };
  const Row rows[] = {
      {"Lock_four",
       "Four-wheel lock: one wheel is carved in each room",
       {4, 3, 1, 2},
       {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
       "clickNum1_Corrected",
       8,
       0},
      {"Lock_two",
       "Two-wheel lock: its wheels are in the small boxes",
       {3, 4},
       {"Clue5_Saw", "Clue6_Saw"},
       "clickNum2_Corrected",
       18,
       17},
  };
  for (auto& r : rows) {
    PropArt art = lockArt(r.caption, static_cast<int>(r.targets.size()), platform::Picture::Padlock, 56, 230);
    tellSteps(lib, art, r.symbol, {{1, 17, r.caption}}, 300, 140, 17);
    addDialLock(lib, r.symbol,
                {.letter = 'L',
                 .targets = r.targets,
                 .dialFrames = 10,
                 .gates = r.gates,
                 .solved = r.solved,
                 .release = 16,
                 .rest = 17,
                 .item = r.reward,
                 .itemFlag = tables().items[static_cast<std::size_t>(r.reward)].takenFlag,
                 .silent = true,
                 .wrap = true,
                 .removesAtRest = r.removes,
                 .rewardChild = "ob"},
                art);
  }
}

}  // namespace level27
