// Level 23's four dial locks: wheels B1.. of nine faces that stay on 9,
// silent taps, 400 ms from the answer to the opening, each in the colour of
// its clue.
#include "engine/props/kinds.h"
#include "levels/level23/level23.h"

namespace level23 {

void addLocks(platform::Library& lib) {
  using P = platform::Picture;
  auto reward = [](int n) {
    return engine::Reward{n, tables().items[static_cast<std::size_t>(n)].takenFlag};
  };
  // symbol, caption, picture, code, gates, solved flag, (no item taken back), release, reward,
  // (no more rewards, nothing shown inside), faces, wheel letter, silent, colour.
  engine::addCaptionedLocks(lib, {
                                     {"Lock_red",
                                      "RED lock: the code is in room 2",
                                      P::Box,
                                      {8, 4, 1, 6},
                                      {"Clue1_Saw"},
                                      "num1_Corrected",
                                      0,
                                      15,
                                      reward(5),
                                      {},
                                      {},
                                      9,
                                      'B',
                                      true,
                                      kRed},
                                     {"Lock_blue",
                                      "BLUE lock: a wheel in each room",
                                      P::Box,
                                      {6, 8, 4},
                                      {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
                                      "num2_Corrected",
                                      0,
                                      15,
                                      reward(9),
                                      {},
                                      {},
                                      9,
                                      'B',
                                      true,
                                      kBlue},
                                     {"Lock_green",
                                      "GREEN lock: the code is in room 1",
                                      P::Box,
                                      {3, 1, 4, 1, 2, 3},
                                      {"Clue5_Saw"},
                                      "num3_Corrected",
                                      0,
                                      15,
                                      reward(12),
                                      {},
                                      {},
                                      9,
                                      'B',
                                      true,
                                      kGreen},
                                     {"Lock_yellow",
                                      "YELLOW lock: the code is in a chest",
                                      P::Box,
                                      {2, 9, 4, 6},
                                      {"Clue6_Saw"},
                                      "num4_Corrected",
                                      0,
                                      15,
                                      reward(16),
                                      {},
                                      {},
                                      9,
                                      'B',
                                      true,
                                      kYellow},
                                 });
}

}  // namespace level23
