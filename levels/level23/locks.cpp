// Level 23's four dial locks: wheels B1.. of nine faces that stay on 9,
// silent taps, 400 ms from the answer to the opening, each in the colour of
// its clue.
#include "engine/props/kinds.h"
#include "levels/level23/level23.h"

namespace level23 {

void addLocks(platform::Library& lib) {
  auto lock = [](const char* symbol, const char* caption, std::vector<int> code,
                 std::vector<std::string> gates, const char* solved, int reward, platform::Colour mark) {
    engine::CaptionedLock r{symbol,          caption,          platform::Picture::Box,
                            std::move(code), std::move(gates), solved};
    r.release = 15;
    r.reward = {reward, tables().items[static_cast<std::size_t>(reward)].takenFlag, "ob"};
    r.dialFrames = 9;
    r.letter = 'B';
    r.silent = true;
    r.mark = mark;
    return r;
  };
  engine::addCaptionedLocks(lib, {lock("Lock_red", "RED lock: the code is in room 2", {8, 4, 1, 6},
                                       {"Clue1_Saw"}, "num1_Corrected", 5, kRed),
                                  lock("Lock_blue", "BLUE lock: a wheel in each room", {6, 8, 4},
                                       {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw"}, "num2_Corrected", 9, kBlue),
                                  lock("Lock_green", "GREEN lock: the code is in room 1", {3, 1, 4, 1, 2, 3},
                                       {"Clue5_Saw"}, "num3_Corrected", 12, kGreen),
                                  lock("Lock_yellow", "YELLOW lock: the code is in a chest", {2, 9, 4, 6},
                                       {"Clue6_Saw"}, "num4_Corrected", 16, kYellow)});
}

}  // namespace level23
