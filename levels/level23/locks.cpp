// Level 23's four dial locks: wheels B1.. of nine faces that stay on 9,
// silent taps, 400 ms from the answer to the opening, each in the colour of
// its clue.
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level23/level23.h"

namespace level23 {

using engine::CaptionedLock;

namespace {

// What every lock of the level shares: a box of wheels B1.. of nine faces,
// silent, opening on frame 16; its reward the pickup `ob` guarded by the
// item's taken flag.
CaptionedLock wheels(CaptionedLock r) {
  r.picture = platform::Picture::Box;
  r.release = 15;
  r.reward = {r.reward.item, engine::itemOf(tables().items, r.reward.item).takenFlag, "ob"};
  r.dialFrames = 9;
  r.letter = 'B';
  r.silent = true;
  return r;
}

}  // namespace

void addLocks(platform::Library& lib) {
  engine::addCaptionedLocks(lib, {wheels({.symbol = "Lock_red",
                                          .caption = "RED lock: the code is in room 2",
                                          .targets = kRedCode,
                                          .gates = {"Clue1_Saw"},
                                          .solved = "num1_Corrected",
                                          .reward = {kKey1},
                                          .mark = kRed}),
                                  wheels({.symbol = "Lock_blue",
                                          .caption = "BLUE lock: a wheel in each room",
                                          .targets = kBlueCode,
                                          .gates = {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
                                          .solved = "num2_Corrected",
                                          .reward = {kSymbol3},
                                          .mark = kBlue}),
                                  wheels({.symbol = "Lock_green",
                                          .caption = "GREEN lock: the code is in room 1",
                                          .targets = kGreenCode,
                                          .gates = {"Clue5_Saw"},
                                          .solved = "num3_Corrected",
                                          .reward = {kStone3},
                                          .mark = kGreen}),
                                  wheels({.symbol = "Lock_yellow",
                                          .caption = "YELLOW lock: the code is in a chest",
                                          .targets = kYellowCode,
                                          .gates = {"Clue6_Saw"},
                                          .solved = "num4_Corrected",
                                          .reward = {kPot},
                                          .mark = kYellow})});
}

}  // namespace level23
