// Level 17's locks: six dial locks, the button board that turns into a
// seventh, the bulb board and the ten-button order puzzle. Each says on its
// front where its code is; an opened lock shows the next link's clue.
#include "engine/format.h"
#include "engine/props/clue_text.h"
#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"
#include "engine/props/pickups.h"
#include "levels/level17/level17.h"
#include "platform/symbols.h"

namespace level17 {

using namespace engine;

namespace {

using P = platform::Picture;

// Each row opens only with its gate flags set and its targets dialled, then either hands out a
// reward or shows a text. The flags link the chain: the smashed mirror sets hammer_hitted for the
// second lock, and the chest's puzzlesolved5 is the gate of the three-dial box. Flags
// puzzlesolved3 and puzzlesolved4 are missing here because the order puzzle and the button board
// set them.
void addDialLocks(platform::Library& lib) {
  // A reward's flag must be the one its item has in items.cpp, such as lever_taken for kLever1.
  // Targets and clues share the constants of level17.h: kSmallBoxCode is both the text in the
  // chest and the code of the box.
  const std::vector<CaptionedLock> rows = {
      {.symbol = "aer_279",
       .caption = "Five-dial box: the note in this room",
       .picture = P::Box,
       .targets = kBoxCode,
       .gates = {"clue_seen1"},
       .solved = "puzzlesolved1",
       .release = 10,
       .reward = {kButton1, "button_taken1"}},
      {.symbol = "Wegcopy_66",
       .caption = "Four-dial safe: the smashed mirror",
       .picture = P::Safe,
       .targets = kMirrorCode,
       .gates = {"hammer_hitted"},
       .solved = "puzzlesolved2",
       .release = 20,
       .shows = {"Ten buttons (room 1):", "press " + codeText(kButtonOrder)}},
      {.symbol = "Symbol6copy7_252",
       .caption = "Six-dial chest: the blue clue paper",
       .picture = P::Chest,
       .targets = kChestCode,
       .gates = {"clue_seen5"},
       .solved = "puzzlesolved5",
       .usesItem = kBlueCluePaper,
       .release = 15,
       .shows = {"Three-dial box (room 3):", codeText(kSmallBoxCode)}},
      {.symbol = "VYH_77",
       .caption = "Three-dial box: inside the six-dial chest",
       .picture = P::Box,
       .targets = kSmallBoxCode,
       .gates = {"puzzlesolved5"},
       .solved = "puzzlesolved6",
       .release = 27,
       .reward = {kBulb2, "bulb_taken2"}},
      {.symbol = "aercopy2_233",
       .caption = "Five-dial cabinet: the clock and the calendar",
       .picture = P::Cabinet,
       .targets = kCabinetCode,
       .gates = {"aclue1", "aclue2"},
       .solved = "puzzlesolved7",
       .release = 19,
       .reward = {kLever1, "lever_taken"}},
      {.symbol = "ert_74",
       .caption = "Four-dial safe: the lit bulb board",
       .picture = P::Safe,
       .targets = kBulbSafeCode,
       .gates = {"allbulb_hitted"},
       .solved = "puzzlesolved8",
       .release = 19,
       .reward = {kKey2, "key_taken2"}},
  };
  addCaptionedLocks(lib, rows);
}

// The placement clips of a board, `b1` to `b4` in a row: each shows what
// the k-th item placed is, whichever of the four it is.
struct Placements {
  const char* symbols[4];
  // Last frame of the filling movement, one per place; the frame after it is the resting one, so
  // 15 rests on 16.
  int release[4];
  // Start of the flag names; the place number is added, so "button_hitted" gives button_hitted1 to
  // button_hitted4.
  const char* used;
  int item;  // what a filled place shows
};
// Centres of the four places, 100 apart and even about 0; both boards use them.
const double kPlaceX[] = {-150, -50, 50, 150};
// Reads tables(), so it may run only once the tables are complete, never from scenes() or items().
void addPlacements(platform::Library& lib, const Placements& p) {
  for (int k = 0; k < 4; ++k)
    addSlot(lib, p.symbols[k], p.used + std::to_string(k + 1), p.release[k], p.release[k] + 1,
            engine::itemOf(tables().items, p.item));
}

// Four Buttons first, then the dials 4 1 2 3 behind four gates.
void addButtonBoard(platform::Library& lib) {
  PropArt board = lockArt("Button board", 4, P::Board, 60, 320);
  // Any of the four coloured Buttons may land in any place, so a filled place shows the grey
  // kButton5 and claims no colour.
  const Placements buttons{.symbols = {"GHFK_205", "HFU_207", "JEF_208", "UED_209"},
                           .release = {15, 14, 14, 14},
                           .used = "button_hitted",
                           .item = kButton5};
  addPlacements(lib, buttons);
  // The clips are named b1 to b4 because the board rule in rules.cpp looks for its free place
  // under these names.
  for (int k = 0; k < 4; ++k)
    board.extra.push_back(
        platform::place(buttons.symbols[k], "b" + std::to_string(k + 1), kPlaceX[k], -95, 1, INT_MAX, 3));
  // The drop area the rule calls "bhit". Centred on the row, it reaches 210 to each side, 60 past
  // the outer places at -150 and 150.
  lib.add("rytkdyuf_195.bhit", platform::shapeSymbol(platform::label(420, 120, "")));
  board.extra.push_back(platform::place("rytkdyuf_195.bhit", "bhit", 0, -95, 1, 1, 1));
  board.rewardAt = {240, 0};
  // The cover hides the dials until allbutton_hitted is set, and no tap removes it. Each of the
  // four gates belongs to one digit's clue: open2 comes from the TV, which shows the first digit,
  // 4. The solved flag is also what makes the pink clue paper leave the inventory, in tables().
  addDialLock(lib, "rytkdyuf_195",
              {.targets = kBoardCode,
               .gates = {"open2", "clue1", "clue2", "clue3"},
               .usesItem = kPinkCluePaper,
               .solved = "puzzlesolved4",
               .release = 19,
               .rest = 20,
               .item = kBulb1,
               .itemFlag = "bulb_taken1",
               .dialW = 60,
               .dialFrame = 2,
               .cover = {.flag = "allbutton_hitted", .tap = false}},
              board);
}

// Four Bulbs light it up; lit, it shows the last safe's code.
void addBulbBoard(platform::Library& lib) {
  // The four Bulbs look alike, so kBulb1 can stand for any of them.
  const Placements bulbs{.symbols = {"DDFS_177", "GJH_180", "HFJC_182", "Symbol3_184"},
                         .release = {24, 24, 24, 24},
                         .used = "bulb_hitted",
                         .item = kBulb1};
  addPlacements(lib, bulbs);
  // partFull is the bulbs' release 24 plus 1, the resting frame addPlacements gives them. The hit
  // box runs from -210 to 210 across and from 5 to 115 down, so its middle is the 60 at which the
  // parts are placed.
  ItemSetRow row{.partFlags = "bulb_hitted",
                 .partFull = 25,
                 .complete = "allbulb_hitted",
                 .release = 6,
                 .rest = 7,
                 .hit = {-210, 5, 420, 110}};
  // Symbol and position are added together so that the same index means the same socket in both
  // lists.
  for (int k = 0; k < 4; ++k) {
    row.partSymbols.push_back(bulbs.symbols[k]);
    row.parts.push_back({kPlaceX[k], 60});
  }
  PropArt art = told(
      lib, "a4qh5e_175", "Bulb board", P::Board, 7,
      {{1, 1, "Four sockets for four bulbs."}, {2, 6, "The bulbs light up..."}, {7, 7, "Lit."}}, 460, 260);
  // Only frame 7, the lit rest, carries the code, so it cannot be read while bulbs are missing.
  art.extra.push_back(codeCard(lib, "a4qh5e_175.code", "Four-dial safe (room 3)", {codeText(kBulbSafeCode)},
                               7, 7, {0, -90}, 260, 60));
  addItemSet(lib, "a4qh5e_175", row, art);
}

void addOrderPuzzle(platform::Library& lib) {
  std::vector<std::string> marks;
  // One mark for each of the ten buttons. The order itself uses only 1 to 4.
  for (int i = 1; i <= 10; ++i) marks.push_back(std::to_string(i));
  PropArt art =
      told(lib, "dstnhryjns_256", "Ten buttons: the four-dial safe tells the order", P::None, 19,
           {{1, 1, "Press the buttons in order."}, {2, 18, "Opening..."}, {19, 19, "Open."}}, 620, 220);
  // The gate is the flag of the four-dial safe that shows the order, so a lucky guess before that
  // does not open it. The order string is made from the constant the safe prints.
  engine::addOrderPuzzle(lib, "dstnhryjns_256",
                         {.buttons = 10,
                          .correctstring = orderString(kButtonOrder),
                          .gate = "puzzlesolved2",
                          .solved = "puzzlesolved3",
                          .release = 18,
                          .item = kPinkCluePaper,
                          .itemFlag = "clue_taken1",
                          .marks = marks,
                          .buttonSize = 50},
                         art);
}

}  // namespace

// One of the three registration functions handed to tableLevelRoot in root.cpp.
void addLocks(platform::Library& lib) {
  addDialLocks(lib);
  addButtonBoard(lib);
  addBulbBoard(lib);
  addOrderPuzzle(lib);
}

}  // namespace level17
