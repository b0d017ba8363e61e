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
                             {.symbol = "dial_puzzlesolved1",
                              .caption = "Egg box lock: the sign in room 1",
                              .picture = P::Safe,
                              .targets = kSignCode,
                              .gates = {"clue_seen1"},
                              .solved = "puzzlesolved1",
                              .release = 10,
                              .reward = {kEgg3, "egg_taken3"},
                              .dialFrames = 10},
                             {.symbol = "dial_puzzlesolved2",
                              .caption = "Scroll safe: the full bug box",
                              .picture = P::Safe,
                              .targets = kBugBoxCode,
                              .gates = {"clue_seen2"},
                              .solved = "puzzlesolved2",
                              .release = 10,
                              .reward = {kScroll1, "scroll_taken1"},
                              .dialFrames = 10},
                             {.symbol = "dial_puzzlesolved4",
                              .caption = "Scroll chest: the poster in room 2",
                              .picture = P::Chest,
                              .targets = kPosterCode,
                              .gates = {"clue_seen4"},
                              .solved = "puzzlesolved4",
                              .release = 10,
                              .reward = {kScroll2, "scroll_taken2"},
                              .dialFrames = 10},
                             {.symbol = "dial_puzzlesolved6",
                              .caption = "Box lock: the calendar in room 2",
                              .picture = P::Box,
                              .targets = kCalendarCode,
                              .gates = {"clue_seen6"},
                              .solved = "puzzlesolved6",
                              .release = 3,
                              .reward = {kBullet1, "bullet_taken1"},
                              .more = {{kBullet2, "bullet_taken2"}},
                              .dialFrames = 10},
                             {.symbol = "dial_puzzlesolved5",
                              .caption = "Scroll lock: pull the lever in room 3",
                              .picture = P::Scroll,
                              .targets = kLeverCode,
                              .gates = {"open3"},
                              .solved = "puzzlesolved5",
                              .release = 12,
                              .reward = {kMeat, "meat_taken"},
                              .dialFrames = 10},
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
                  .item = kGun,
                  .itemFlag = "gun_taken",
                  .marks = marks,
                  .buttonSize = 50,
                  .perRow = 9},
                 board);
}

}  // namespace level21
