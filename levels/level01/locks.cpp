// Level 1's dial locks and the pair lock. The code each lock needs is shown
// by the clue item it uses up, or where its gate is opened.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level01/level01.h"
#include "platform/symbols.h"

namespace level01 {

using namespace engine;

namespace {

using P = platform::Picture;

// A lock drawn as what it locks, its dials on its front.
PropArt lockArt(const std::string& caption, int dials, P picture, double dialW = 50) {
  // The engine:: qualifier is needed: a plain lockArt here would find this function first and call
  // itself without end.
  return engine::lockArt(caption + " - tap the dials", dials, picture, dialW);
}

// The code a solved lock reveals, shown on its rest frame.
platform::Placement revealed(platform::Library& lib, const std::string& symbol, const std::string& caption,
                             const std::string& line, int frame) {
  // The frame is passed as both ends of the range, so the card shows on that one frame only.
  // Callers pass the lock's own rest frame, 13 for the desk and 14 for the panel; if a rest frame
  // moves, this number has to move with it.
  return codeCard(lib, symbol, caption, line, frame, frame, {0, -50}, 230, 80);
}

}  // namespace

// In every lock here release is the frame just before rest. The locks hang together through flag
// names: what one records as solved, or what a prop in props.cpp records, is the gate of another,
// so a flag renamed in one place breaks the chain. An itemFlag likewise repeats the flag in that
// item's row of kItems.
void addLocks(platform::Library& lib) {
  PropArt desk = lockArt("Desk lock", 2, P::Drawer);
  desk.extra.push_back(
      revealed(lib, "Code_desk", "Inside: a note for the strongbox", codeText(kStrongboxCode), 13));
  addDialLock(lib, "Symbol6copy5_223",
              {.targets = kDeskCode,
               .gate = "clue2",
               .usesItem = kCluePaper1,
               .solved = "puzzlesolved1",
               .release = 12,
               .rest = 13},
              desk);
  // No clue item is used up here: the gate is the desk lock's solved flag, and the desk shows this
  // code at its rest.
  addDialLock(lib, "tsr_190",
              {.targets = kStrongboxCode,
               .gate = "puzzlesolved1",
               .solved = "puzzlesolved2",
               .release = 11,
               .rest = 12,
               .item = kSilverKey,
               .itemFlag = "objtaken8"},
              lockArt("Strongbox", 6, P::Safe));
  // The gate hitFin9 is recorded by spraying the silver plate, whose card shows this code; the
  // plate is then the item used up.
  addDialLock(lib, "drawercopy2_229",
              {.targets = kDresserCode,
               .gate = "hitFin9",
               .usesItem = kSilverPlate,
               .solved = "puzzlesolved3",
               .release = 10,
               .rest = 11,
               .item = kFeather,
               .itemFlag = "objtaken13"},
              lockArt("Dresser", 4, P::Drawer));
  addDialLock(lib, "drawercopy_235",
              {.targets = kLowDrawerCode,
               .gate = "open3",
               .usesItem = kFeather,
               .solved = "puzzlesolved4",
               .release = 11,
               .rest = 12,
               .item = kCopperKey,
               .itemFlag = "objtaken14"},
              lockArt("Low drawer", 5, P::Drawer));
  PropArt panel = lockArt("Panel lock", 5, P::Hatch);
  panel.extra.push_back(revealed(lib, "Code_panel", "Door lock of room 4", codeText(kRoom4DoorCode), 14));
  addDialLock(lib, "arhsretjcopy3_257",
              {.targets = kPanelCode, .gate = "open4", .solved = "puzzlesolved5", .release = 13, .rest = 14},
              panel);
  // Opened by the panel lock, which reveals this code. The release leads to main4, where the door
  // with the code lock goes on to main5.
  addDialLock(lib, "reastej_401",
              {.targets = kRoom4DoorCode,
               .gate = "puzzlesolved5",
               .solved = "puzzlesolved6",
               .release = 3,
               .rest = 4,
               .sceneAtRelease = "main4"},
              lockArt("Door lock", 5, P::Padlock));
  addDialLock(lib, "XSCA_309",
              {.targets = kFourDialBoxCode,
               .gate = "hitFin19",
               .usesItem = kLens,
               .solved = "puzzlesolved7",
               .release = 11,
               .rest = 12,
               .item = kBlueKey,
               .itemFlag = "objtaken20"},
              lockArt("Four-dial box", 4, P::Box));
  // The gate hitFin25 is the last step of the candle in props.cpp, the one after which the
  // candle's card shows this code.
  addDialLock(lib, "Symbol13copy_303",
              {.letter = 'L',
               .targets = kLetterLockCode,
               .gate = "hitFin25",
               .usesItem = kCandle,
               .solved = "puzzlesolved8",
               .release = 13,
               .rest = 14,
               .item = kGreenKey,
               .itemFlag = "objtaken28",
               .byName = true},
              lockArt("Letter lock", 4, P::Padlock));
  // Checked by pairs instead of targets: three pairs need the six dials given to lockArt. For the
  // first pair, dials 1 and 2 may read 4 and 6 or 6 and 4.
  addDialLock(lib, "Symbol49copy2_338",
              {.pairs = kPairLockPairs,
               .dialFrames = 6,
               .gate = "clue4",
               .usesItem = kCluePaper3,
               .solved = "puzzlesolved9",
               .release = 11,
               .rest = 12,
               .item = kCluePaper4,
               .itemFlag = "objtaken31"},
              lockArt("Pair lock", 6, P::Padlock));
  addDialLock(lib, "reastejcopy_328",
              {.targets = kRoom7DoorCode,
               .gate = "clue5",
               .usesItem = kCluePaper4,
               .solved = "puzzlesolved10",
               .release = 4,
               .rest = 5,
               .sceneAtRelease = "main7",
               .byName = true},
              lockArt("Door lock", 4, P::Padlock));
  // Neither a gate nor a used item is named: the code is painted on the board that carries the
  // lock.
  addDialLock(lib, "esrjsrtj_287",
              {.targets = kBoardCode,
               .solved = "puzzlesolved12",
               .release = 10,
               .rest = 11,
               .item = kPurpleKey,
               .itemFlag = "objtaken37",
               .byName = true},
              lockArt("Board lock", 4, P::Padlock));
  // The code goes up to 11, so the dials need at least that many frames. Eight dials are made
  // narrower, and the width 44 is given twice, to the lock and to its art; the two must stay
  // equal.
  addDialLock(lib, "arhsretjcopy6_375",
              {.targets = kCabinetCode,
               .dialFrames = 12,
               .gate = "open12",
               .usesItem = kBook2,
               .solved = "puzzlesolved16",
               .release = 9,
               .rest = 10,
               .item = kSoap,
               .itemFlag = "objtaken39",
               .byName = true,
               .dialW = 44},
              lockArt("Cabinet lock", 8, P::Cabinet, 44));
}

}  // namespace level01
