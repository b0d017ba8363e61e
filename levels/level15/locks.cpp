// Level 15's seven dial locks. Each says on its front where its code is.
#include "engine/props/kinds.h"
#include "levels/level15/level15.h"
#include "platform/symbols.h"

namespace level15 {

using namespace engine;

namespace {

using P = platform::Picture;

}  // namespace

void addLocks(platform::Library& lib) {
  const std::vector<CaptionedLock> rows = {
      {"VYH_23",
       "Doll safe: the lit lamp shows the code",
       P::Safe,
       {8, 4, 6, 2},
       {"open1"},
       "puzzlesolved2",
       0,
       4,
       {6, "doll_taken1"}},
      {"aetyr_305",
       "Number safe: read the clean number plate",
       P::Safe,
       {8, 5, 10, 7},
       {"duster_hitted"},
       "puzzlesolved1",
       3,
       13,
       {5, "plug_taken"},
       {},
       {},
       10},
      {"raetj_344",
       "Six-dial chest: the blue clue paper",
       P::Chest,
       {3, 2, 1, 3, 2, 1},
       {"clue_seen7"},
       "puzzlesolved7",
       16,
       13,
       {17, "doll_taken4"}},
      {"tjdy__89",
       "Three-dial box: the painting and the button panel",
       P::Box,
       {3, 4, 6},
       {"clue_seen5", "clue_seen5a"},
       "puzzlesolved5",
       14,
       13,
       {15, "doll_taken3"}},
      {"tjdy_copy_73",
       "Paper box: the calendar in room 2",
       P::Box,
       {6, 4, 5},
       {"clue_seen6"},
       "puzzlesolved6",
       0,
       13,
       {16, "clue_taken2"}},
  };
  addCaptionedLocks(lib, rows);
  // Twelve dials B1..B12, each turned by the button N below it; its open
  // face shows the third digit of the three-dial box, and tells it again on
  // every showing.
  PropArt panel = lockArt("Button panel: the cream clue paper", 12, P::None, 44, 260);
  panel.extra.push_back(
      codeCard(lib, "ghar_371.code", "Three-dial box (room 2)", {"dial 3: 6"}, 20, 20, {0, -95}, 240, 60));
  addDialLock(lib, "ghar_371",
              {.targets = {4, 5, 3, 6, 2, 1, 2, 5, 1, 4, 6, 3},
               .gates = {"clue_seen4"},
               .usesItem = 20,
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
              {.targets = {4},
               .gates = {"clue_seen3"},
               .usesItem = 21,
               .solved = "puzzlesolved3",
               .release = 11,
               .rest = 12,
               .item = 13,
               .itemFlag = "doll_taken2",
               .okBut = true},
              lockArt("Dial with OK: the pink clue paper", 1, P::Safe, 60, 230));
}

}  // namespace level15
