// Level 15's seven dial locks. Each says on its front where its code is.
#include "engine/props/kinds.h"
#include "levels/level15/level15.h"
#include "platform/symbols.h"

namespace level15 {

using namespace engine;

namespace {

using P = platform::Picture;

}  // namespace

// The five locks that need just a caption and a row go through one table; the button panel and the
// dial with OK follow by themselves, since they build their own art and need a code card, a flag
// to set or an OK button. The targets are the constants of level15.h that the clues print as well,
// so a code changed there changes lock and clue together.
void addLocks(platform::Library& lib) {
  // The gates tie a lock to its clue: `open1` belongs to the lamp's switch, `duster_hitted` to the
  // cleaned plate, and the `clue_seen` flags to views and close-ups in scenes.cpp. The `solved`
  // names must match `addUsedUp` in root.cpp, which takes a clue item away by them:
  // `puzzlesolved1` removes the number plate. The number safe has ten dial frames because its
  // code, 8 5 10 7, contains a 10.
  addCaptionedLocks(lib, {
                             {.symbol = "VYH_23",
                              .caption = "Doll safe: the lit lamp shows the code",
                              .picture = P::Safe,
                              .targets = kDollSafeCode,
                              .gates = {"open1"},
                              .solved = "puzzlesolved2",
                              .release = 4,
                              .reward = {kDoll1, "doll_taken1"}},
                             {.symbol = "aetyr_305",
                              .caption = "Number safe: read the clean number plate",
                              .picture = P::Safe,
                              .targets = kNumberSafeCode,
                              .gates = {"duster_hitted"},
                              .solved = "puzzlesolved1",
                              .usesItem = kNumberPlate,
                              .release = 13,
                              .reward = {kPlug, "plug_taken"},
                              .dialFrames = 10},
                             {.symbol = "raetj_344",
                              .caption = "Six-dial chest: the blue clue paper",
                              .picture = P::Chest,
                              .targets = kChestCode,
                              .gates = {"clue_seen7"},
                              .solved = "puzzlesolved7",
                              .usesItem = kBlueCluePaper,
                              .release = 13,
                              .reward = {kDoll4, "doll_taken4"}},
                             {.symbol = "tjdy__89",
                              .caption = "Three-dial box: the painting and the button panel",
                              .picture = P::Box,
                              .targets = kBoxCode,
                              .gates = {"clue_seen5", "clue_seen5a"},
                              .solved = "puzzlesolved5",
                              .usesItem = kClueBox,
                              .release = 13,
                              .reward = {kDoll3, "doll_taken3"}},
                             {.symbol = "tjdy_copy_73",
                              .caption = "Paper box: the calendar in room 2",
                              .picture = P::Box,
                              .targets = kPaperBoxCode,
                              .gates = {"clue_seen6"},
                              .solved = "puzzlesolved6",
                              .release = 13,
                              .reward = {kBlueCluePaper, "clue_taken2"}},
                         });
  // Twelve dials B1..B12, each turned by the button N below it; its open
  // face shows the third digit of the three-dial box, and tells it again on
  // every showing.
  PropArt panel = lockArt("Button panel: the cream clue paper", 12, P::None, 44, 260);
  // `kBoxCode[kBoxDialsPainted]` is entry 2 of {3, 4, 6}, so the card reads "dial 3: 6". The
  // painting prints "?" for that same dial. The words "dial 3" are fixed text: if
  // `kBoxDialsPainted` changes, they must change too. Frame 20 is the lock's `rest`, so the card
  // belongs to the open face.
  panel.extra.push_back(codeCard(lib, "ghar_371.code", "Three-dial box (room 2)",
                                 {"dial 3: " + std::to_string(kBoxCode[kBoxDialsPainted])}, 20, 20, {0, -95},
                                 240, 60));
  // This lock gives no item; its reward is the digit on the card and `clue_seen5a`, the second
  // gate of the three-dial box. The twelve targets must agree with the 12 dials passed to
  // `lockArt` above.
  addDialLock(lib, "ghar_371",
              {.targets = kPanelCode,
               .gates = {"clue_seen4"},
               .usesItem = kCreamCluePaper,
               .solved = "puzzlesolved4",
               .release = 19,
               .rest = 20,
               .sets = "clue_seen5a",
               .dialW = 44,
               .dialH = 50,
               .display = 'B'},
              panel);
  // One dial and OK: checked only by OK, closed again on every showing.
  addDialLock(lib, "awhasecopy5_395",
              {.targets = {kOkDialCode},
               .gates = {"clue_seen3"},
               .usesItem = kPinkCluePaper,
               .solved = "puzzlesolved3",
               .release = 11,
               .rest = 12,
               .item = kDoll2,
               .itemFlag = "doll_taken2",
               .okBut = true},
              lockArt("Dial with OK: the pink clue paper", 1, P::Safe, 60, 230));
}

}  // namespace level15
