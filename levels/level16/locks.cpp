// Level 16's five dial locks and its order puzzle. Each says on its front
// where its code is.
#include "engine/format.h"
#include "engine/props/clue_text.h"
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
                             {.symbol = "Symbol24copy3_41",
                              .caption = "Plate lock: the clean plate shows the code",
                              .picture = P::Padlock,
                              .targets = kPlateCode,
                              .gates = {"cloth_hitted"},
                              .solved = "puzzlesolved1",
                              .release = 15,
                              .reward = {kHammer, "hammer_taken"}},
                             {.symbol = "jvvd_218",
                              .caption = "Paper lock: the high box holds the code",
                              .picture = P::Padlock,
                              .targets = kPaperCode,
                              .gates = {"open3"},
                              .solved = "puzzlesolved2",
                              .release = 15,
                              .reward = {kDice1, "dice_taken1"}},
                             // Once open, the seven dials show the wall safe's code.
                             {.symbol = "Symbol16copy_231",
                              .caption = "Seven dials: lay the pink clue paper on this one",
                              .picture = P::Safe,
                              .targets = kHolesCode,
                              .gates = {"clue_hitted"},
                              .solved = "puzzlesolved3",
                              .usesItem = kCreamCluePaper,
                              .release = 21,
                              .shows = {"Wall safe, room 1:", codeText(kWallSafeCode)}},
                             {.symbol = "Symbol46_224",
                              .caption = "Wall safe: the seven dials tell its code",
                              .picture = P::Safe,
                              .targets = kWallSafeCode,
                              .gates = {"puzzlesolved3"},
                              .solved = "puzzlesolved4",
                              .release = 18,
                              .reward = {kWoodenClock, "clock_taken"}},
                             {.symbol = "Symbol48_291",
                              .caption = "Clock hands: the wall clock in room 1",
                              .picture = P::Clock,
                              .targets = kClockCode,
                              .gates = {"clue_seen6"},
                              .solved = "puzzlesolved6",
                              .release = 15,
                              .reward = {kKey2, "key_taken2"}},
                         });
  addOrderPuzzle(lib, "Symbol18copy2_257",
                 {.buttons = 3,
                  .correctstring = orderString(kButtonOrder),
                  .gate = "clue_seen7",
                  .solved = "puzzlesolved7",
                  .release = 14,
                  .item = kPinkCluePaper,
                  .itemFlag = "clue_taken1",
                  .marks = {"1", "2", "3"}},
                 lockArt("Press in the painting's order", 3, P::None, 70, 230));
}

}  // namespace level16
