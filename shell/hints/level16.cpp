/*
 * Returns level 16's hints as name and text pairs, written out in full and built anew on each
 * call. The list is grouped by room, not by number: zoom7 stands under main1 because the wall
 * clock hangs in room 1, while zoom6 stands under main2. The iner pages at the end cover the
 * things looked at from the column, and many of them supply what a view page asks for. Nothing
 * here checks a code or an item, so the texts agree with each other only as long as they are
 * edited together.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 16's pages: one per room, and one for each view or close-up with something to do.
HintPages level16() {
  // One chain runs through most of the rooms: the food (zoom8) leaves a dirty plate (zoom2), the
  // cleaned plate gives 7 9 3 5 and the hammer (iner1), the crate gives the handle (zoom5), the
  // drawer the crushed paper (zoom6), and 3 6 4 1 from the high box (zoom10) opens it for a dice
  // (iner2). The board in zoom15 gives the other one. Repeated codes must match, such as 2 1 3 1 2
  // 1 3 2 in zoom11 and zoom14, or 4 3 in zoom7 and iner7. The two keys of zoom24 come from iner7
  // and iner8.
  return {
      {"main1",
       "Tap the door to open it and go through to room 2. Its views: the wall safe, the dining table, the "
       "tall "
       "shelf (ladder), the rug (key), the wooden crate and the wall clock."},
      {"zoom1",
       "The wall safe opens with 1 4 3 2 7, shown by the opened seven-dial lock. It gives the wooden clock."},
      {"zoom2",
       "Drag the food onto the table; the dirty plate it leaves comes into the column. Tap it there."},
      {"zoom3", "Take the ladder."},
      {"zoom4", "Take the key."},
      {"zoom5", "Drag the hammer onto the crate; take the handle."},
      {"zoom7", "The wall clock: set the wooden clock's hands to 4 3."},
      {"main2",
       "Drag the ladder onto its place under the high box; then the button beside it opens the box's view. "
       "Its "
       "views: the wall drawer, the kitchen shelf (food), the three buttons, the bed (suitcase), the cabinet "
       "and the painting."},
      {"zoom6", "Drag the handle onto the drawer, then tap it to pull it open; take the crushed paper."},
      {"zoom8", "Take the food."},
      {"zoom10", "Tap the high box open: it shows 3 6 4 1, the crushed paper's code."},
      {"zoom11", "Tap the buttons in the painting's order: 2 1 3 1 2 1 3 2. A wrong press starts again."},
      {"zoom12", "Take the suitcase. Tap it in the column."},
      {"zoom13", "Tap the cabinet open and take the puzzle piece."},
      {"zoom14", "The painting shows the three buttons' order: 2 1 3 1 2 1 3 2."},
      {"main3",
       "The way out is the door here: its lock takes two keys. Its views: the puzzle board, the dice drawer, "
       "the chair (cloth), the sofa and the basket (pieces), the desk (balloon) and the fireplace (pot)."},
      {"zoom15", "Drag each puzzle piece onto the outline of its own shape and colour; take the dice."},
      {"zoom16", "Drag both dice into the drawer; take the badge. Tap it in the column."},
      {"zoom17", "Take the cloth."},
      {"zoom18", "Take the puzzle piece."},
      {"zoom19", "Take the puzzle piece."},
      {"zoom20", "Take the balloon. Tap it in the column."},
      {"zoom21", "Take the pot. Tap it in the column."},
      {"zoom24", "Drag the two keys, from the wooden clock and the pot, into the lock, one after the other."},
      {"iner1",
       "Drag the cloth onto the plate: the clean plate reads 7 9 3 5. Enter it on the lock: the hammer."},
      {"iner2", "The lock opens with 3 6 4 1, from the high box in room 2. It gives a dice."},
      {"iner3", "Drag the key from the rug onto the suitcase; take the puzzle piece."},
      {"iner4", "Tap the badge open and take the needle."},
      {"iner5", "Drag the needle onto the balloon; take the clue paper. Tap it in the column."},
      {"iner6",
       "Drag the pink clue paper onto the cream one: 7 8 7 1 8 5 9. Enter it on the seven dials: they then "
       "show the wall safe's code."},
      {"iner7", "Set the hands to 4 3, as the wall clock in room 1 shows; take the key."},
      {"iner8", "Tap the pot open and take the key."},
  };
}

}  // namespace shell::hints
