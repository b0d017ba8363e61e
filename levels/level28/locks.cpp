// Level 28's ten dial locks: dials L1.. of ten numbers that step from 10 back
// to 1, silent taps, each shut until its clue is seen, 400 ms from the answer
// to the opening. The clue lock's open face shows the first stick lock's
// code; the hammer lock uses the Scroll up.
#include "engine/props/kinds.h"
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

using namespace engine;

void addLocks(platform::Library& lib) {
  struct Row {
    const char* symbol;
    const char* caption;
    platform::Picture picture;
    std::vector<int> targets;
    std::vector<std::string> gates;
    const char* solved;
    int release;
    int reward;  // 0: the open face shows the next code
  };
  using P = platform::Picture;
  const Row rows[] = {
      {"Lock_clue", "Clue lock", P::Padlock, {6, 5, 4, 4, 3}, {"Clue1_Saw"}, "clickNum1_Corrected", 12, 0},
      {"Lock_stick1", "Stick chest", P::Chest, {2, 3, 4, 5}, {"Clue2_Saw"}, "clickNum2_Corrected", 12, 1},
      {"Lock_spade", "Spade locker", P::Cabinet, {4, 7, 5, 6}, {"Clue3_Saw"}, "clickNum3_Corrected", 12, 2},
      {"Lock_stick2", "Stick crate", P::Crate, {1, 3, 8, 10}, {"Clue4_Saw"}, "clickNum4_Corrected", 12, 4},
      {"Lock_stick3",
       "Stick barrel",
       P::Barrel,
       {3, 1, 4, 2},
       {"Clue5_Saw", "Clue6_Saw"},
       "clickNum5_Corrected",
       12,
       5},
      {"Lock_arrow", "Arrow case", P::DisplayCase, {5, 10, 8}, {"Clue7_Saw"}, "clickNum6_Corrected", 12, 6},
      {"Lock_key", "Key safe", P::Safe, {7, 5, 6, 4}, {"Clue8_Saw"}, "clickNum7_Corrected", 12, 7},
      {"Lock_hammer",
       "Hammer cabinet",
       P::Cabinet,
       {1, 2, 3, 4},
       {"Clue9_Saw"},
       "clickNum8_Corrected",
       12,
       9},
      {"Lock_bow", "Bow rack", P::Rack, {2, 3, 4}, {"Clue10_Saw"}, "clickNum9_Corrected", 15, 11},
      {"Lock_button",
       "Button drawer",
       P::Drawer,
       {4, 3, 5, 5},
       {"Clue11_Saw"},
       "clickNum10_Corrected",
       15,
       20},
  };
  for (auto& r : rows) {
    int rest = r.release + 1;
    PropArt art = lockArt(r.caption, static_cast<int>(r.targets.size()), r.picture, 50, 230);
    tellSteps(lib, art, r.symbol,
              {{1, 1, "Tap the dials to set the code."}, {2, r.release, "Opening..."}, {rest, rest, "Open."}},
              240, 140, rest);
    DialLockRow row{.letter = 'L',
                    .targets = r.targets,
                    .dialFrames = 10,
                    .gates = r.gates,
                    .solved = r.solved,
                    .release = r.release,
                    .rest = rest,
                    .item = r.reward,
                    .itemFlag = r.reward ? item(r.reward).takenFlag : "",
                    .silent = true,
                    .wrap = true,
                    .rewardChild = "ob"};
    if (!r.reward) {
      // The clue lock: its open face shows the stick chest's code and tells the chest so.
      row.sets = "Clue2_Saw";
      row.setsStored = false;
      art.extra.push_back(codeCard(lib, std::string(r.symbol) + ".code", "Code of the STICK CHEST",
                                   {"2 3 4 5"}, rest, rest, {0, -40}));
    }
    // The Scroll leaves the column whenever the open cabinet shows, also when
    // the opening was cut short by leaving within the 400 ms.
    if (r.reward == 9) row.removesAtRest = 8;
    addDialLock(lib, r.symbol, row, art);
  }
}

}  // namespace level28
