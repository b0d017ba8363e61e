// Level 14's five dial locks and two order puzzles. Each tells on its front
// where its code is.
#include "engine/props/clue_text.h"
#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"
#include "levels/level14/level14.h"

namespace level14 {

using namespace engine;

namespace {

using P = platform::Picture;

// Nine buttons tapped in an order that a note elsewhere gives.
struct OrderRow {
  const char* symbol;
  const char* caption;
  // Refers to kOrder1 or kOrder2 in level14.h without copying it; those vectors outlive the table.
  const std::vector<int>& order;
  // The clue flag of the view that holds the note: zoom7 has clue_seen1, zoom16 has clue_seen4.
  const char* gate;
  const char* solved;
  Reward reward;
};

}  // namespace

// Registers the seven puzzles under the symbol names that views() places, so a renamed symbol must
// change there too. Each solved flag is one of puzzlesolved1 to puzzlesolved7, and no two puzzles
// share one.
void addLocks(platform::Library& lib) {
  // Targets come from the vectors that the clues print, so changing a code in level14.h changes
  // lock and clue together. A code's length must fit the dial count in the caption. The safe sets
  // dialFrames to 10 because its code 6, 8, 10, 4 goes up to 10, while the other codes stay within
  // 1 to 4. The two locks with usesItem also appear in addUsedUp in root.cpp under the same solved
  // flag: kCluePaper1 with puzzlesolved3 and kEmptyTestTubes with puzzlesolved5.
  addCaptionedLocks(lib, {
                             {.symbol = "rstej_38",
                              .caption = "Four-dial box: its code hangs in room 2",
                              .picture = P::Box,
                              .targets = kBoxCode,
                              .gates = {"clue_seen2"},
                              .solved = "puzzlesolved2",
                              .release = 9,
                              .reward = {kCluePaper1, "clue_taken1"}},
                             {.symbol = "rstejcopy_42",
                              .caption = "Four-dial safe: the blue panel, complete, shows its code",
                              .picture = P::Safe,
                              .targets = kSafeCode,
                              .gates = {"allbutton_hitted"},
                              .solved = "puzzlesolved7",
                              .release = 9,
                              .reward = {kButton4, "abut_taken1"},
                              .dialFrames = 10},
                             {.symbol = "dydy_186",
                              .caption = "Eight-dial chest: its code is on a clue paper",
                              .picture = P::Chest,
                              .targets = kChestCode,
                              .gates = {"clue_seen3"},
                              .solved = "puzzlesolved3",
                              .usesItem = kCluePaper1,
                              .release = 14,
                              .reward = {kButton1, "button_taken1"}},
                             {.symbol = "dydycopy_227",
                              .caption = "Three-dial drawer: the switch's other side shows its code",
                              .picture = P::Drawer,
                              .targets = kDrawerCode,
                              .gates = {"clue_seen6"},
                              .solved = "puzzlesolved6",
                              .release = 14,
                              .reward = {kChemical1, "syrup_taken1"}},
                             {.symbol = "ae_234",
                              .caption = "Three-dial cabinet: the full test tubes show its code",
                              .picture = P::Cabinet,
                              .targets = kCabinetCode,
                              .gates = {"syrup_hitted3"},
                              .solved = "puzzlesolved5",
                              .usesItem = kEmptyTestTubes,
                              .release = 14,
                              .reward = {kButton7, "abut_taken4"}},
                         });
  // Each order names five different buttons out of nine, so four stay unused: kOrder1 is 3, 7, 5,
  // 1, 9 and leaves out 2, 4, 6 and 8.
  const OrderRow orders[] = {
      {.symbol = "zrhstjs_213",
       .caption = "Nine buttons: the order is on a note in room 1",
       .order = kOrder1,
       .gate = "clue_seen1",
       .solved = "puzzlesolved1",
       .reward = {kDolls, "pic_taken"}},
      {.symbol = "tjsrt_196",
       .caption = "Nine buttons: the order is on a note in room 3",
       .order = kOrder2,
       .gate = "clue_seen4",
       .solved = "puzzlesolved4",
       .reward = {kScrewDriver, "sdriver_taken"}},
  };
  std::vector<std::string> marks;
  // Counts from 1 so that the captions read "1" to "9", the numbers used in the orders and in the
  // grid on both notes. The upper bound must equal the button count passed below.
  for (int k = 1; k <= 9; ++k) marks.push_back(std::to_string(k));
  // Both puzzles share layout and timing; symbol, order, flags, reward and caption come from the
  // row.
  for (auto& r : orders)
    addOrderPuzzle(lib, r.symbol,
                   {.buttons = 9,
                    .correctstring = orderString(r.order),
                    .gate = r.gate,
                    .solved = r.solved,
                    .release = 11,
                    .item = r.reward.item,
                    .itemFlag = r.reward.flag,
                    .marks = marks,
                    .buttonSize = 64},
                   lockArt(r.caption, 9, P::None, 52, 230));
}

}  // namespace level14
