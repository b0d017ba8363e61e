// Level 17's locks: six dial locks, the button board that turns into a
// seventh, the bulb board and the ten-button order puzzle. Each says on its
// front where its code is; an opened lock shows the next link's clue.
#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"
#include "levels/level17/level17.h"
#include "platform/symbols.h"

namespace level17 {

using namespace engine;

namespace {

using P = platform::Picture;

void addDialLocks(platform::Library& lib) {
  const std::vector<CaptionedLock> rows = {
      {"aer_279",
       "Five-dial box: the note in this room",
       P::Box,
       {2, 3, 5, 4, 1},
       {"clue_seen1"},
       "puzzlesolved1",
       0,
       10,
       {1, "button_taken1"}},
      {"Wegcopy_66",
       "Four-dial safe: the smashed mirror",
       P::Safe,
       {2, 4, 1, 3},
       {"hammer_hitted"},
       "puzzlesolved2",
       0,
       20,
       {},
       {},
       {"Ten buttons (room 1):", "press 1 2 3 4"}},
      {"Symbol6copy7_252",
       "Six-dial chest: the blue clue paper",
       P::Chest,
       {4, 4, 2, 1, 2, 2},
       {"clue_seen5"},
       "puzzlesolved5",
       11,
       15,
       {},
       {},
       {"Three-dial box (room 3):", "2 3 1"}},
      {"VYH_77",
       "Three-dial box: inside the six-dial chest",
       P::Box,
       {2, 3, 1},
       {"puzzlesolved5"},
       "puzzlesolved6",
       0,
       27,
       {12, "bulb_taken2"}},
      {"aercopy2_233",
       "Five-dial cabinet: the clock and the calendar",
       P::Cabinet,
       {3, 8, 5, 10, 6},
       {"aclue1", "aclue2"},
       "puzzlesolved7",
       0,
       19,
       {13, "lever_taken"}},
      {"ert_74",
       "Four-dial safe: the lit bulb board",
       P::Safe,
       {5, 4, 2, 3},
       {"allbulb_hitted"},
       "puzzlesolved8",
       0,
       19,
       {16, "key_taken2"}},
  };
  addCaptionedLocks(lib, rows);
}

// The placement clips of a board, `b1` to `b4` in a row: each shows what
// the k-th item placed is, whichever of the four it is.
struct Placements {
  const char* symbols[4];
  int release[4];
  const char* used;
  int item;  // what a filled place shows
};
const double kPlaceX[] = {-150, -50, 50, 150};
void addPlacements(platform::Library& lib, const Placements& p) {
  for (int k = 0; k < 4; ++k)
    addSlot(lib, p.symbols[k], p.used + std::to_string(k + 1), p.release[k], p.release[k] + 1,
            tables().items[static_cast<std::size_t>(p.item)]);
}

// Four Buttons first, then the dials 4 1 2 3 behind four gates.
void addButtonBoard(platform::Library& lib) {
  PropArt board = lockArt("Button board", 4, P::Board, 60, 320);
  const Placements buttons{
      {"GHFK_205", "HFU_207", "JEF_208", "UED_209"}, {15, 14, 14, 14}, "button_hitted", 17};
  addPlacements(lib, buttons);
  for (int k = 0; k < 4; ++k)
    board.extra.push_back(
        platform::place(buttons.symbols[k], "b" + std::to_string(k + 1), kPlaceX[k], -95, 1, INT_MAX, 3));
  lib.add("rytkdyuf_195.bhit", platform::shapeSymbol(platform::label(420, 120, "")));
  board.extra.push_back(platform::place("rytkdyuf_195.bhit", "bhit", 0, -95, 1, 1, 1));
  board.rewardAt = {240, 0};
  addDialLock(lib, "rytkdyuf_195",
              {.targets = {4, 1, 2, 3},
               .gates = {"open2", "clue1", "clue2", "clue3"},
               .usesItem = 8,
               .solved = "puzzlesolved4",
               .release = 19,
               .rest = 20,
               .item = 10,
               .itemFlag = "bulb_taken1",
               .dialW = 60,
               .dialFrame = 2,
               .cover = {.flag = "allbutton_hitted", .tap = false}},
              board);
}

// Four Bulbs light it up; lit, it shows the last safe's code.
void addBulbBoard(platform::Library& lib) {
  const Placements bulbs{
      {"DDFS_177", "GJH_180", "HFJC_182", "Symbol3_184"}, {24, 24, 24, 24}, "bulb_hitted", 10};
  addPlacements(lib, bulbs);
  ItemSetRow row{.partFlags = "bulb_hitted",
                 .partFull = 25,
                 .complete = "allbulb_hitted",
                 .release = 6,
                 .rest = 7,
                 .hit = {-210, 5, 420, 110}};
  for (int k = 0; k < 4; ++k) {
    row.partSymbols.push_back(bulbs.symbols[k]);
    row.parts.push_back({kPlaceX[k], 60});
  }
  PropArt art = told(
      lib, "a4qh5e_175", "Bulb board", P::Board, 7,
      {{1, 1, "Four sockets for four bulbs."}, {2, 6, "The bulbs light up..."}, {7, 7, "Lit."}}, 460, 260);
  art.extra.push_back(
      codeCard(lib, "a4qh5e_175.code", "Four-dial safe (room 3)", {"5 4 2 3"}, 7, 7, {0, -90}, 260, 60));
  addItemSet(lib, "a4qh5e_175", row, art);
}

void addOrderPuzzle(platform::Library& lib) {
  std::vector<std::string> marks;
  for (int i = 1; i <= 10; ++i) marks.push_back(std::to_string(i));
  PropArt art =
      told(lib, "dstnhryjns_256", "Ten buttons: the four-dial safe tells the order", P::None, 19,
           {{1, 1, "Press the buttons in order."}, {2, 18, "Opening..."}, {19, 19, "Open."}}, 620, 220);
  engine::addOrderPuzzle(lib, "dstnhryjns_256",
                         {.buttons = 10,
                          .correctstring = "S1S2S3S4",
                          .gate = "puzzlesolved2",
                          .solved = "puzzlesolved3",
                          .release = 18,
                          .item = 8,
                          .itemFlag = "clue_taken1",
                          .marks = marks,
                          .buttonSize = 50},
                         art);
}

}  // namespace

void addLocks(platform::Library& lib) {
  addDialLocks(lib);
  addButtonBoard(lib);
  addBulbBoard(lib);
  addOrderPuzzle(lib);
}

}  // namespace level17
