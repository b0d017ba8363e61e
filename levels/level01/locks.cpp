// Level 1's dial locks and the pair lock. The code each lock needs is shown
// by the clue item it uses up, or where its gate is opened.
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
  return engine::lockArt(caption + " - tap the dials", dials, picture, dialW);
}

// The code a solved lock reveals, shown on its rest frame.
platform::Placement revealed(platform::Library& lib, const std::string& symbol, const std::string& caption,
                             const std::string& line, int frame) {
  return codeCard(lib, symbol, caption, line, frame, frame, {0, -50}, 230, 80);
}

}  // namespace

void addLocks(platform::Library& lib) {
  PropArt desk = lockArt("Desk lock", 2, P::Drawer);
  desk.extra.push_back(revealed(lib, "Code_desk", "Inside: a note for the strongbox", "3 5 2 5 4 2", 13));
  addDialLock(lib, "Symbol6copy5_223",
              {.targets = {6, 3},
               .gate = "clue2",
               .usesItem = 7,
               .solved = "puzzlesolved1",
               .release = 12,
               .rest = 13},
              desk);
  addDialLock(lib, "tsr_190",
              {.targets = {3, 5, 2, 5, 4, 2},
               .gate = "puzzlesolved1",
               .solved = "puzzlesolved2",
               .release = 11,
               .rest = 12,
               .item = 8,
               .itemFlag = "objtaken8"},
              lockArt("Strongbox", 6, P::Safe));
  addDialLock(lib, "drawercopy2_229",
              {.targets = {5, 7, 7, 1},
               .gate = "hitFin9",
               .usesItem = 12,
               .solved = "puzzlesolved3",
               .release = 10,
               .rest = 11,
               .item = 13,
               .itemFlag = "objtaken13"},
              lockArt("Dresser", 4, P::Drawer));
  addDialLock(lib, "drawercopy_235",
              {.targets = {2, 4, 6, 8, 9},
               .gate = "open3",
               .usesItem = 13,
               .solved = "puzzlesolved4",
               .release = 11,
               .rest = 12,
               .item = 14,
               .itemFlag = "objtaken14"},
              lockArt("Low drawer", 5, P::Drawer));
  PropArt panel = lockArt("Panel lock", 5, P::Hatch);
  panel.extra.push_back(revealed(lib, "Code_panel", "Door lock of room 4", "6 1 9 2 7", 14));
  addDialLock(
      lib, "arhsretjcopy3_257",
      {.targets = {4, 2, 5, 3, 1}, .gate = "open4", .solved = "puzzlesolved5", .release = 13, .rest = 14},
      panel);
  addDialLock(lib, "reastej_401",
              {.targets = {6, 1, 9, 2, 7},
               .gate = "puzzlesolved5",
               .solved = "puzzlesolved6",
               .release = 3,
               .rest = 4,
               .sceneAtRelease = "main4"},
              lockArt("Door lock", 5, P::Padlock));
  addDialLock(lib, "XSCA_309",
              {.targets = {4, 1, 3, 2},
               .gate = "hitFin19",
               .usesItem = 19,
               .solved = "puzzlesolved7",
               .release = 11,
               .rest = 12,
               .item = 20,
               .itemFlag = "objtaken20"},
              lockArt("Four-dial box", 4, P::Box));
  addDialLock(lib, "Symbol13copy_303",
              {.letter = 'L',
               .targets = {2, 1, 4, 3},
               .gate = "hitFin25",
               .usesItem = 27,
               .solved = "puzzlesolved8",
               .release = 13,
               .rest = 14,
               .item = 28,
               .itemFlag = "objtaken28",
               .byName = true},
              lockArt("Letter lock", 4, P::Padlock));
  addDialLock(lib, "Symbol49copy2_338",
              {.pairs = {{4, 6}, {2, 3}, {1, 5}},
               .dialFrames = 6,
               .gate = "clue4",
               .usesItem = 30,
               .solved = "puzzlesolved9",
               .release = 11,
               .rest = 12,
               .item = 31,
               .itemFlag = "objtaken31"},
              lockArt("Pair lock", 6, P::Padlock));
  addDialLock(lib, "reastejcopy_328",
              {.targets = {2, 3, 3, 2},
               .gate = "clue5",
               .usesItem = 31,
               .solved = "puzzlesolved10",
               .release = 4,
               .rest = 5,
               .sceneAtRelease = "main7",
               .byName = true},
              lockArt("Door lock", 4, P::Padlock));
  addDialLock(lib, "esrjsrtj_287",
              {.targets = {2, 4, 3, 1},
               .solved = "puzzlesolved12",
               .release = 10,
               .rest = 11,
               .item = 37,
               .itemFlag = "objtaken37",
               .byName = true},
              lockArt("Board lock", 4, P::Padlock));
  addDialLock(lib, "arhsretjcopy6_375",
              {.targets = {5, 2, 3, 4, 3, 6, 9, 11},
               .dialFrames = 12,
               .gate = "open12",
               .usesItem = 32,
               .solved = "puzzlesolved16",
               .release = 9,
               .rest = 10,
               .item = 33,
               .itemFlag = "objtaken39",
               .byName = true,
               .dialW = 44},
              lockArt("Cabinet lock", 8, P::Cabinet, 44));
}

}  // namespace level01
