/*
 * Lists the hint texts of level 29 in roughly the order of play, which is why the numbers of the
 * views jump about. Rooms 1 and 2 yield two Symbol pieces that join to open room 3, and four
 * flowers there yield the key to room 4. The last rooms lead through the skull, the candle and the
 * clue paper to the ring puzzle.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 29's pages: one per room, and one for each view or close-up with something to do.
HintPages level29() {
  // The taps on zoom24 name places, not pieces, and they fit one starting layout, so they hold
  // from an untouched puzzle. The last tap is 1: the piece in the centre moves out, which leaves
  // the centre empty as the goal asks. That text is split over adjacent literals, which C++ joins
  // with nothing in between, so the space at the end of a part keeps 8 and 9 from reading as 89.
  return {
      {"main1", "The shelf, the pedestal, the statue and the tool rack are here."},
      {"zoom2", "Take the stand: it goes on the pedestal."},
      {"zoom3",
       "Drag the stand onto the pedestal. Once both stone eyes are struck, come back: take the Symbol "
       "piece."},
      {"zoom5", "With the stand in place, drag the chisel onto each stone eye, one after the other."},
      {"zoom8", "Take the chisel."},
      {"main2", "Four blue buttons, the button box and the passage with the symbol door."},
      {"zoom4", "Take the blue button."},
      {"zoom6", "Take the blue button."},
      {"zoom7", "Take the blue button."},
      {"zoom9", "Take the blue button."},
      {"zoom10", "Drag the four blue buttons in; take the Symbol piece and the dark red button."},
      {"zoom11", "Drag the Symbol onto the door: the passage to room 3 opens."},
      {"iner1", "With both Symbol pieces owned, take the Symbol."},
      {"main3", "Open the lock cover. Three dig spots, the flower box, the flower bud and the key door."},
      {"zoom12", "Tap the soil nine times; take the red flower."},
      {"zoom13", "Tap the soil nine times; take the yellow flower."},
      {"zoom14", "Tap the soil nine times; take the purple flower."},
      {"zoom16", "Tap the bud to open it; take the white flower."},
      {"zoom15", "Drag the four flowers in, in any order; take the key."},
      {"zoom1", "With the lock cover of room 3 open, drag the key onto the keyhole; go through to room 4."},
      {"main4",
       "The POt, the red button box and the candle. The skeleton lock opens once the Clue paper is read: "
       "turn all three bones to right."},
      {"zoom17", "Take the POt, then tap it in the column."},
      {"iner2", "Tap the pot to open it; take the bright red button."},
      {"zoom18", "Drag both red buttons in; take the skull."},
      {"zoom20", "Take the candle."},
      {"main5", "The round hole, the dark board, the paper box, the old wall and the ghost."},
      {"zoom19", "Drag the skull into the hole; take the chain."},
      {"zoom21", "Drag the candle onto the board and read the ghost's wish."},
      {"zoom22",
       "Once the POt has been opened, tap the paper box; take the clue paper and tap it in the column."},
      {"iner3", "The skeleton lock's answer: skull right, ribs right, legs right."},
      {"zoom23", "Drag the skeleton onto the wall, then go into the ring puzzle."},
      {"zoom24",
       "Slide the pieces until the centre is empty and 2 to 9 run clockwise from the top. Taps: 5 4 3 2 1 6 "
       "7 8 "
       "9 2 1 5 6 7 1 4 5 1 (place 1 is the centre, 2 the top, then clockwise)."},
  };
}

}  // namespace shell::hints
