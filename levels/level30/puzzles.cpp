// Level 30's puzzles: the two-button lock, the swap board (a target for the
// Square, then twelve tiles, then its opening), the ladder assembly of
// "iner2" and the screw panel of "main5".
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "levels/level30/level30.h"
#include "platform/symbols.h"

namespace level30 {

using namespace engine;

namespace {

using P = platform::Picture;

// The lock yields the Square, which the swap board needs for its first stage.
void addLock(platform::Library& lib) {
  PropArt art = lockArt("Two-button lock", 2, P::Padlock, 60, 260);
  // The three ranges follow the row below: 1 is the closed lock, 2 to 23 the opening up to
  // `release`, and 24 the rest with the reward.
  tellSteps(lib, art, "Lock_buttons",
            {{1, 1, "Each button turns the number above it (1 to 12)."},
             {2, 23, "Opening..."},
             {24, 24, "Open: a square."}},
            240, 150, 24);
  // The code is 4 on the left and 11 on the right. The wall writing prints the same kLockCode, so
  // a new code needs changing only in level30.h, but it must keep two numbers between 1 and 12.
  // The gate "Clue1_Saw" is the clue flag of "zoom2", where that writing hangs.
  addDialLock(lib, "Lock_buttons",
              {.letter = 'B',
               .targets = kLockCode,
               .dialFrames = 12,
               .gates = {"Clue1_Saw"},
               .solved = "num1_Corrected",
               .release = 23,
               .rest = 24,
               .item = kSquare,
               .itemFlag = itemOf(tables().items, kSquare).takenFlag,
               .dialW = 60,
               .display = 'N',
               .silent = true,
               .wrap = true,
               .rewardChild = "ob"},
              art);
}

// The goal beside the tiles: each face as it must stand, row by row.
constexpr int kStart[] = {3, 2, 3, 3, 1, 1, 1, 2, 2, 3, 2, 1};
// Swapping only reorders tiles, so kStart must hold each face as often as kGoal does: four times
// each. At the start only the eighth and tenth tiles already stand right.
constexpr int kGoal[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};

// The board runs on one frame line: 1 to 33 for the Square, 34 for the tiles, 35 to 75 for the
// opening. Solving it sets "swaped", without which the Cutter does nothing on the screw panel.
void addSwapBoard(platform::Library& lib) {
  const char* symbol = "Swap_board";
  // Faces are numbered from 1 in kStart and kGoal, so 1 is the star, 2 the heart and 3 the ring.
  // The tile frame 34 has to be the first frame of the second stage.
  TileSwapRow tiles{.letter = 'M',
                    .start = {std::begin(kStart), std::end(kStart)},
                    .goal = {std::begin(kGoal), std::end(kGoal)},
                    .faces = {P::Star, P::Heart, P::Ring},
                    .mark = TileMark::Child,
                    .click = false,
                    .tileFrame = 34,
                    .openDelayMs = 300,
                    .keepFirstPick = true,
                    .holdMs = 400,
                    .storeSolved = false,
                    .solved = "swaped",
                    .release = 74,
                    .rest = 75,
                    .tileY = 10,
                    .tileSize = 50};
  // No caption on the board: the tiles stand over it.
  PropArt art = withHit(told(lib, symbol, "", P::Board, 75,
                             {{1, 1, "A board with a square hole. The SQUARE fits."},
                              {2, 33, "The board lights up..."},
                              {34, 34, "Tap two tiles to swap them. Make each row like the goal."},
                              {35, 74, "Solved! The board slides away..."},
                              {75, 75, "The board is done."}},
                             620, 260),
                        "f");
  // The goal: four stars, four hearts, four rings, drawn with the tiles' own faces.
  std::string goal = std::string(symbol) + ".goal";
  lib.add(goal, stillShape(platform::label(110, 24, "GOAL", 16)));
  // The x of 284 is midway between the first goal column at 215 and the last at 353.
  art.extra.push_back(platform::place(goal, "goalText", 284, -105, 34, 34, 2));
  // Four faces to a row, 46 apart: k = 6 is column 2, row 1, so "g7" shows face 2 at x 307, y -16.
  for (int k = 0; k < 12; ++k)
    art.extra.push_back(platform::place(std::string(symbol) + ".face" + std::to_string(kGoal[k]),
                                        "g" + std::to_string(k + 1), 215 + (k % 4) * 46, -62 + (k / 4) * 46,
                                        34, 34, 2));
  // "i3_hit" is the flag the Square's rule sets. `done` and the tiles' `solved` must name the same
  // flag, which is also the one the Cutter's rule needs.
  addStages(lib, symbol,
            {.stages = {{1, 33, WaitRow{"i3_hit", 2, 33}}, {34, 75, tiles}},
             .labels = {{34, "a"}, {35, "a1"}},
             .done = "swaped"},
            art);
}

// The order of the parts is kept by labels: the rungs' rule waits on "a" and the rope's on "b", so
// the Rope is refused while the clip rests at frame 10. Taking the Ladder sets "ladder_taken1",
// and closing the close-up then uses up the pale Wooden Piece.
void addLadder(platform::Library& lib) {
  // Each step starts one frame after the previous rest, 10 to 11 and 57 to 58, and unlocks one
  // frame before its own. Moving a frame means moving the caption ranges as well.
  addStaged(
      lib, "Ladder_assembly",
      {.steps =
           {
               {.flag = "i6_hit", .lockOn = 2, .lockOff = 9, .rest = 10, .label = "a"},
               {.flag = "i8_hit", .lockOn = 11, .lockOff = 56, .rest = 57, .label = "b", .startLabel = "a1"},
               {.flag = "i7_hit", .lockOn = 58, .lockOff = 99, .rest = 100, .startLabel = "b1"},
           },
       .item = kLadder,
       .itemFlag = itemOf(tables().items, kLadder).takenFlag,
       .rewardChild = "ob"},
      withHit(told(lib, "Ladder_assembly", "Wooden Piece", P::Ladder, 100,
                   {{1, 1, "Build a ladder on this piece: first the DARK Wooden Piece."},
                    {2, 9, "Fitting..."},
                    {10, 10, "Next: the WOODEN PIECES (the rungs)."},
                    {11, 56, "Fitting the rungs..."},
                    {57, 57, "Last: the ROPE to bind it."},
                    {58, 99, "Binding..."},
                    {100, 100, "A ladder!"}},
                   360, 220),
              "f"));
}

// This panel stands in "main5" itself, not in a zoom view. The Screw Driver plays it to the rest
// at 83, labelled "a", where the Cutter's rule waits before playing from "a1".
void addScrewPanel(platform::Library& lib) {
  // The give-back at frame 80 falls inside the locked stretch 2 to 82, before the clip rests. The
  // first step's flag must be one of the uses listed in screwDriver().
  addStaged(
      lib, "Screw_target",
      {.steps =
           {
               {.flag = "i1_hit",
                .lockOn = 2,
                .lockOff = 82,
                .rest = 83,
                .label = "a",
                .giveBackFrame = 80,
                .keepSlot = screwDriver()},
               {.flag = "i11_hit", .lockOn = 84, .lockOff = 159, .rest = 160, .startLabel = "a1"},
           }},
      withHit(told(lib, "Screw_target", "Screw panel", P::Hatch, 160,
                   {{1, 1, "A panel held by screws. A SCREW DRIVER first."},
                    {2, 82, "Unscrewing..."},
                    {83, 83, "Behind it, a wire mesh. A CUTTER would cut it, once the swap board is solved."},
                    {84, 159, "Cutting..."},
                    {160, 160, "Cut open: nothing more here."}},
                   360, 220),
              "f"));
}

}  // namespace

// The puzzles depend on one another through items and flags: the lock's Square starts the board,
// and the solved board lets the Cutter work on the panel.
void addPuzzles(platform::Library& lib) {
  addLock(lib);
  addSwapBoard(lib);
  addLadder(lib);
  addScrewPanel(lib);
}

}  // namespace level30
