// Level 25's two wheel locks: wheels L1..L3 of nine numbers that step from
// 9 back to 1, silent taps, 400 ms from the answer to the opening. Each
// carries the mark of its clue in a line under it.
#include "engine/props/pickups.h"
#include "engine/props/wheel_locks.h"
#include "levels/level25/level25.h"

namespace level25 {

using namespace engine;

void addLocks(platform::Library& lib) {
  const auto& items = tables().items;
  addWheelLocks(lib, {{.symbol = "Lock_wheel1",
                       .caption = "Wheel lock, GREEN mark",
                       .targets = kGreenCode,
                       .gates = {"Clue1_Saw"},
                       .solved = "clickNum1_Corrected",
                       .numbers = 9,
                       .release = 15,
                       .reward = {kCutter, itemOf(items, kCutter).takenFlag, "ob"}},
                      {.symbol = "Lock_wheel2",
                       .caption = "Wheel lock, BLUE mark",
                       .targets = kBlueCode,
                       .gates = {"Clue2_Saw"},
                       .solved = "clickNum2_Corrected",
                       .numbers = 9,
                       .release = 15,
                       .reward = {kBoatPart, itemOf(items, kBoatPart).takenFlag, "ob"},
                       .removesAtRest = kCluePiece1}});
}

}  // namespace level25
