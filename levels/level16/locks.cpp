// Level 16's five dial locks and its order puzzle. Each says on its front
// where its code is.
#include "engine/props/kinds.h"
#include "engine/props/order_puzzle.h"
#include "levels/level16/level16.h"
#include "platform/symbols.h"

namespace level16 {

using namespace engine;

using P = platform::Picture;

void addLocks(platform::Library& lib) {
  // The plate's and the crushed paper's locks leave their item in the column
  // until their reward is taken (the close-up removal rules): taken away at
  // the opening, a reward left lying in the close-up could never be reached.
  addCaptionedLocks(lib, {
                             {"Symbol24copy3_41",
                              "Plate lock: the clean plate shows the code",
                              P::Padlock,
                              {7, 9, 3, 5},
                              {"cloth_hitted"},
                              "puzzlesolved1",
                              0,
                              15,
                              {4, "hammer_taken"}},
                             {"jvvd_218",
                              "Paper lock: the high box holds the code",
                              P::Padlock,
                              {3, 6, 4, 1},
                              {"open3"},
                              "puzzlesolved2",
                              0,
                              15,
                              {7, "dice_taken1"}},
                             // Once open, the seven dials show the wall safe's code.
                             {"Symbol16copy_231",
                              "Seven dials: lay the pink clue paper on this one",
                              P::Safe,
                              {7, 8, 7, 1, 8, 5, 9},
                              {"clue_hitted"},
                              "puzzlesolved3",
                              20,
                              21,
                              {},
                              {},
                              {"Wall safe, room 1:", "1 4 3 2 7"}},
                             {"Symbol46_224",
                              "Wall safe: the seven dials tell its code",
                              P::Safe,
                              {1, 4, 3, 2, 7},
                              {"puzzlesolved3"},
                              "puzzlesolved4",
                              0,
                              18,
                              {16, "clock_taken"}},
                             {"Symbol48_291",
                              "Clock hands: the wall clock in room 1",
                              P::Clock,
                              {4, 3},
                              {"clue_seen6"},
                              "puzzlesolved6",
                              0,
                              15,
                              {21, "key_taken2"}},
                         });
  addOrderPuzzle(lib, "Symbol18copy2_257",
                 {.buttons = 3,
                  .correctstring = "S2S1S3S1S2S1S3S2",
                  .gate = "clue_seen7",
                  .solved = "puzzlesolved7",
                  .release = 14,
                  .item = 15,
                  .itemFlag = "clue_taken1",
                  .marks = {"1", "2", "3"}},
                 lockArt("Press in the painting's order", 3, P::None, 70, 230));
}

}  // namespace level16
