// Level 22's six dial locks: parts s1.. of ten frames (the nine switches of
// three), silent taps, 300 ms from the answer to the opening.
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level22/level22.h"
#include "platform/symbols.h"

namespace level22 {

using namespace engine;

namespace {

using P = platform::Picture;

// What every lock of the level shares: parts s1.. (switches of three frames
// where there are nine, else dials of ten), silent, opening 300 ms after the
// answer, its reward the pickup `mc` guarded by the item's taken flag.
CaptionedLock quiet(CaptionedLock r) {
  // The number of targets alone decides the lock's form, so a row never states it. Whatever a row
  // sets for the fields assigned below is overwritten.
  std::size_t n = r.targets.size();
  r.letter = 's';
  // Each target must be a frame the part has: the 10 in kNoteCode needs a dial of ten, and
  // kSwitchCode stays within 1 to 3. A nine-part lock of ten-frame dials can't be made through
  // this helper.
  r.dialFrames = n == 9 ? 3 : 10;
  // Four, five or six parts are 56 wide; the nine switches are narrowed to 48.
  r.dialW = n > 6 ? 48 : 56;
  r.silent = true;
  r.openDelayMs = 300;
  // A row gives only the reward's item, and the flag is looked up from the item table, so the two
  // can't drift apart. The braces read the old item before the assignment replaces the reward.
  // Their values go by position: item, flag, child.
  r.reward = {r.reward.item, engine::itemOf(tables().items, r.reward.item).takenFlag, "mc"};
  return r;
}

}  // namespace

// Flags named in a row must be among those flags() lists as set, or they are marked there as never
// set. The gates tie a lock to its clue: the chest "Lock_ps5" names two because its code is split
// between two places, "Lock_ps8" names the flag that the assembled clue sets, and "Lock_ps2" names
// the switch cover's puzzle flag.
void addLocks(platform::Library& lib) {
  // Each row passes through quiet() before the engine sees it, so a new lock must be wrapped too
  // or it lacks the shared settings and its reward's flag and child. The rows with usesItems are
  // those whose code is read from carried items: the Ball, the Letter and the four Clue Pieces.
  addCaptionedLocks(lib, {
                             quiet({.symbol = "Lock_ps3",
                                    .caption = "Four-dial safe: the note in room 3",
                                    .picture = P::Safe,
                                    .targets = kNoteCode,
                                    .gates = {"Clue1_Saw"},
                                    .solved = "puzzlesolved3",
                                    .release = 4,
                                    .reward = {kScrewDriver}}),
                             quiet({.symbol = "Lock_ps4",
                                    .caption = "Five-dial box: look at the ball",
                                    .picture = P::Box,
                                    .targets = kBallCode,
                                    .gates = {"Clue2_Saw"},
                                    .solved = "puzzlesolved4",
                                    .release = 5,
                                    .reward = {kCluePiece2},
                                    .usesItems = {kBall}}),
                             quiet({.symbol = "Lock_ps5",
                                    .caption = "Five-dial chest: rooms 9 and 8",
                                    .picture = P::Chest,
                                    .targets = kSplitCode,
                                    .gates = {"Clue3_Saw", "Clue4_Saw"},
                                    .solved = "puzzlesolved5",
                                    .release = 16,
                                    .reward = {kCluePiece3}}),
                             quiet({.symbol = "Lock_ps7",
                                    .caption = "Six-dial safe: the calendar",
                                    .picture = P::Safe,
                                    .targets = kCalendarCode,
                                    .gates = {"Clue5_Saw"},
                                    .solved = "puzzlesolved7",
                                    .release = 10,
                                    .reward = {kShovel}}),
                             quiet({.symbol = "Lock_ps8",
                                    .caption = "Four-dial chest: the clue pieces",
                                    .picture = P::Chest,
                                    .targets = kPiecesCode,
                                    .gates = {"Clue6_Saw"},
                                    .solved = "puzzlesolved8",
                                    .release = 7,
                                    .reward = {kCLueCard},
                                    .usesItems = {kCluePiece1, kCluePiece2, kCluePiece3, kCluePiece4}}),
                             quiet({.symbol = "Lock_ps2",
                                    .caption = "Nine switches: read the letter",
                                    .picture = P::Cabinet,
                                    .targets = kSwitchCode,
                                    .gates = {"puzzlesolved9"},
                                    .solved = "puzzlesolved2",
                                    .release = 5,
                                    .reward = {kCluePiece1},
                                    .usesItems = {kLetter}}),
                         });
}

}  // namespace level22
