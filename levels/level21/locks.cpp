// Level 21's five four-dial locks and its order puzzle. Each lock says on its
// front where its code is.
#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"
#include "levels/level21/level21.h"
#include "platform/symbols.h"

namespace level21 {

using namespace engine;

using P = platform::Picture;

void addLocks(platform::Library& lib) {
  // The green Scroll's lock and the cream Scroll's order puzzle stand in their
  // Scroll's close-up and leave it in the column until their reward is taken
  // (the close-up removal rules): taken away as they open, a reward left
  // lying in the close-up could never be reached.
  addCaptionedLocks(lib, {
                             {"dial_puzzlesolved1",
                              "Egg box lock: the sign in room 1",
                              P::Safe,
                              {5, 3, 4, 2},
                              {"clue_seen1"},
                              "puzzlesolved1",
                              0,
                              10,
                              {16, "egg_taken3"},
                              {},
                              {},
                              10},
                             {"dial_puzzlesolved2",
                              "Scroll safe: the full bug box",
                              P::Safe,
                              {1, 6, 9, 6},
                              {"clue_seen2"},
                              "puzzlesolved2",
                              0,
                              10,
                              {21, "scroll_taken1"},
                              {},
                              {},
                              10},
                             {"dial_puzzlesolved4",
                              "Scroll chest: the poster in room 2",
                              P::Chest,
                              {8, 3, 2, 1},
                              {"clue_seen4"},
                              "puzzlesolved4",
                              0,
                              10,
                              {23, "scroll_taken2"},
                              {},
                              {},
                              10},
                             {"dial_puzzlesolved6",
                              "Box lock: the calendar in room 2",
                              P::Box,
                              {9, 5, 8, 10},
                              {"clue_seen6"},
                              "puzzlesolved6",
                              0,
                              3,
                              {28, "bullet_taken1"},
                              {{29, "bullet_taken2"}},
                              {},
                              10},
                             {"dial_puzzlesolved5",
                              "Scroll lock: pull the lever in room 3",
                              P::Scroll,
                              {1, 3, 4, 2},
                              {"open3"},
                              "puzzlesolved5",
                              0,
                              12,
                              {31, "meat_taken"},
                              {},
                              {},
                              10},
                         });

  // Buttons 1 to 26, to be pressed in their order; dead unless the lid was
  // open when the Scroll was unrolled.
  std::string all;
  std::vector<std::string> marks;
  for (int i = 1; i <= 26; ++i) {
    all += "S" + std::to_string(i);
    marks.push_back(std::to_string(i));
  }
  PropArt board =
      told(lib, "order_puzzlesolved3", "Scroll", P::Scroll, 10,
           {{1, 1, "Press 1 to 26 in order. The buttons are dead unless the lid in room 1 is open."},
            {2, 9, "The scroll unrolls..."},
            {10, 10, "A gun was rolled up inside."}},
           620, 260);
  board.rewardAt = {0, 0};
  addOrderPuzzle(lib, "order_puzzlesolved3",
                 {.buttons = 26,
                  .correctstring = all,
                  .gate = "open2",
                  .style = OrderStyle::Sounding,
                  .solved = "puzzlesolved3",
                  .release = 9,
                  .item = 22,
                  .itemFlag = "gun_taken",
                  .marks = marks,
                  .buttonSize = 50,
                  .perRow = 9},
                 board);
}

}  // namespace level21
