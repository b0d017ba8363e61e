// Level 26's four dial locks: dials of ten numbers that step from 10 back to
// 1, silent taps, 400 ms from the answer to the opening. Three of them open a
// way: their frame 2 sends the game clip to the room that shows it, and
// frame 3 is their rest. The zoom14 lock's buttons L1, L2 turn its dials R1, R2.
#include "engine/props/pickups.h"
#include "engine/props/wheel_locks.h"
#include "levels/level26/level26.h"

namespace level26 {

using namespace engine;

namespace {

using P = platform::Picture;

// A lock that opens a way: solved on frame 2, it sends the game clip to `room`.
WheelLock wayLock(const char* symbol, const char* caption, P picture, const std::vector<int>& code,
                  std::vector<std::string> gates, const char* solved, const char* room, char display = 0) {
  return {.symbol = symbol,
          .caption = caption,
          .targets = code,
          .gates = std::move(gates),
          .solved = solved,
          .release = 2,
          .picture = picture,
          .steps = {{1, 1, caption}, {2, 3, "Solved."}},
          .stepsW = 260,
          .sceneAtRelease = room,
          .display = display};
}

}  // namespace

void addLocks(platform::Library& lib) {
  addWheelLocks(lib, {{.symbol = "Lock_half7",
                       .caption = "Four-dial chest",
                       .targets = kChestCode,
                       .gates = {"Clue1_Saw"},
                       .solved = "clickNum1_Corrected",
                       .release = 14,
                       .reward = {kHalf7, itemOf(tables().items, kHalf7).takenFlag, "ob"},
                       .picture = P::Chest,
                       .steps = {{1, 1, "Four-dial chest"}, {2, 15, "Open."}},
                       .stepsW = 260},
                      wayLock("Lock_zoom14", "Two-dial box: opens the cover in room 2", P::Safe, kBoxCode,
                              {"Clue2_Saw"}, "clickNum2_Corrected", "main2", 'R'),
                      wayLock("Lock_main3", "Lock of the passage to room 3", P::Padlock, kRoom3Code,
                              {"Clue3_Saw"}, "clickNum3_Corrected", "main2"),
                      wayLock("Lock_main4", "Lock of the passage to room 4", P::Padlock, kRoom4Code, {},
                              "clickNum4_Corrected", "main3")});
}

}  // namespace level26
