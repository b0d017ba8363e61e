// Level 27's two wheel locks: wheels L1.. of ten numbers that step from 10
// back to 1, silent taps, 400 ms from the answer to the opening.
#include "engine/props/pickups.h"
#include "engine/props/wheel_locks.h"
#include "levels/level27/level27.h"

namespace level27 {

using namespace engine;

void addLocks(platform::Library& lib) {
  const auto& items = tables().items;
  addWheelLocks(lib, {{.symbol = "Lock_four",
                       .caption = "Four-wheel lock: one wheel is carved in each room",
                       .targets = kFourCode,
                       .gates = {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
                       .solved = "clickNum1_Corrected",
                       .release = 16,
                       .reward = {kSteel, itemOf(items, kSteel).takenFlag, "ob"},
                       .stepsW = 300},
                      {.symbol = "Lock_two",
                       .caption = "Two-wheel lock: its wheels are in the small boxes",
                       .targets = kTwoCode,
                       .gates = {"Clue5_Saw", "Clue6_Saw"},
                       .solved = "clickNum2_Corrected",
                       .release = 16,
                       .reward = {kFlower, itemOf(items, kFlower).takenFlag, "ob"},
                       .removesAtRest = kEgg,
                       .stepsW = 300}});
}

}  // namespace level27
