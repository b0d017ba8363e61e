/*
 * Returns level 23's hints as a list of page names and texts, with no input and no state. Views
 * are grouped under the room they are in, which is why zoom23, the last step of the level, stands
 * with room 1's pages. Locks are told apart by colour, and each clue page names the colour it
 * serves, so a text that loses its colour no longer tells the player where the code goes.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 23's pages: one per room, close-up and view with something to do.
HintPages level23() {
  // The blue lock's 6 8 4 (zoom14) takes one wheel each from zoom2, zoom12 and zoom18. The three
  // symbols for zoom15 come from zoom8, zoom10 and zoom14; the three stones for zoom19 come from
  // zoom15, zoom16 and zoom22. From there one line leads to the end: horns, black key, 2 9 4 6
  // (zoom21), the pot behind the yellow lock (zoom17), the chain (iner3) and the statue.
  return {
      {"main1",
       "Its views: the rope, the note, the board, the bow, the red lock and the statue. The pot stands here "
       "too, and the gate that opens at the end."},
      {"zoom1", "Take the rope."},
      {"zoom2", "The blue lock's first wheel: 6."},
      {"zoom3", "The green lock's code: 3 1 4 1 2 3."},
      {"zoom4", "Drag the strung bow onto the pot to shoot it open."},
      {"zoom5", "The opened pot: nothing more here."},
      {"zoom6", "Take the bow. Tap it in the column to string it."},
      {"zoom7", "The red lock opens with 8 4 1 6 (the poster in room 2); take the brass key."},
      {"zoom23", "Drag the chain onto the statue: the gate of room 1 opens and the level ends."},
      {"main2",
       "Its views: the barrel, the arrow, the small box, the poster, the painting, the bench, the blue lock, "
       "the box of hollows and the big stone."},
      {"zoom8", "Drag the brass key onto the barrel; take the symbol."},
      {"zoom9", "Take the arrow."},
      {"zoom10", "Drag the silver key (from the shoe) onto the box; take the symbol."},
      {"zoom11", "The red lock's code: 8 4 1 6."},
      {"zoom12", "The blue lock's second wheel: 8."},
      {"zoom13", "Take the hammer."},
      {"zoom14", "The blue lock opens with 6 8 4 (note, painting, calendar); take the symbol."},
      {"zoom15", "Drag the three symbols in, one at a time, in any order; take the stone."},
      {"zoom16", "Drag the hammer onto the big stone; take the stone."},
      {"main3",
       "Its views: the shoe and the yellow lock, the calendar, the weighing machine, the skull, the chest "
       "and "
       "the green lock."},
      {"zoom17",
       "Take the shoe and tap it in the column. The yellow lock opens with the code inside the chest: "
       "2 9 4 6; take the pot."},
      {"zoom18", "The blue lock's third wheel: 4."},
      {"zoom19", "Drag the three stones onto the pans; take both horns."},
      {"zoom20", "Drag both horns onto the skull; take the black key."},
      {"zoom21", "Drag the black key onto the chest: it shows the yellow lock's code, 2 9 4 6."},
      {"zoom22", "The green lock opens with 3 1 4 1 2 3 (the board in room 1); take the stone."},
      {"iner1", "Drag the rope onto the bow, then the arrow; take the strung bow."},
      {"iner2", "Tap inside the shoe and take the silver key."},
      {"iner3", "Tap inside the pot and take the chain."},
  };
}

}  // namespace shell::hints
