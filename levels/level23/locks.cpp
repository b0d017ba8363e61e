// Level 23's four dial locks: wheels B1.. of nine faces that stay on 9,
// silent taps, 400 ms from the answer to the opening. Each lock and its clue
// share one colour.
#include "engine/props/kinds.h"
#include "levels/level23/level23.h"
#include "platform/symbols.h"

namespace level23 {

using namespace engine;

namespace {

using P = platform::Picture;

struct LockRow {
  const char* symbol;
  const char* caption;
  P picture;
  platform::Colour mark;
  std::vector<int> targets;
  std::vector<std::string> gates;
  const char* solved;
  int reward;
};

}  // namespace

void addLocks(platform::Library& lib) {
  const LockRow rows[] = {
      {"Lock_red",
       "RED lock: the code is in room 2",
       P::Box,
       kRed,
       {8, 4, 1, 6},
       {"Clue1_Saw"},
       "num1_Corrected",
       5},
      {"Lock_blue",
       "BLUE lock: a wheel in each room",
       P::Box,
       kBlue,
       {6, 8, 4},
       {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
       "num2_Corrected",
       9},
      {"Lock_green",
       "GREEN lock: the code is in room 1",
       P::Box,
       kGreen,
       {3, 1, 4, 1, 2, 3},
       {"Clue5_Saw"},
       "num3_Corrected",
       12},
      {"Lock_yellow",
       "YELLOW lock: the code is in a chest",
       P::Box,
       kYellow,
       {2, 9, 4, 6},
       {"Clue6_Saw"},
       "num4_Corrected",
       16},
  };
  for (auto& r : rows) {
    int n = static_cast<int>(r.targets.size());
    double w = n > 5 ? 54 : 60;
    PropArt art = lockArt(r.caption, n, r.picture, w, 230);
    art.look.fill = r.mark;
    addDialLock(lib, r.symbol,
                {.letter = 'B',
                 .targets = r.targets,
                 .dialFrames = 9,
                 .gates = r.gates,
                 .solved = r.solved,
                 .release = 15,
                 .rest = 16,
                 .item = r.reward,
                 .itemFlag = tables().items[static_cast<std::size_t>(r.reward)].takenFlag,
                 .dialW = w,
                 .silent = true},
                art);
  }
}

}  // namespace level23
