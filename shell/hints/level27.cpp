/*
 * Gives the hint texts for level 27, grouped by room with the item close-ups at the end. The pages
 * describe branches that meet late in the level: a wind instrument and a hook on a rope are both
 * needed for the snake, and the snake leads to the Egg, the Flower, the key and the way out. Item
 * names repeat from page to page, with their capitals, so that a player can follow a thing from
 * where it is found to where it is used.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 27's pages: one per room, and one for each view or close-up with something to do.
HintPages level27() {
  // The four-wheel code is spread over four pages: first 4 (zoom8), second 3 (zoom9), third 1
  // (zoom10), fourth 2 (zoom11), which zoom15 puts together as 4 3 1 2. The two-wheel code 3 4
  // takes its 3 from zoom22 and its 4 from zoom5. The Magudi is hollow Wood plus coconut plus reed
  // (iner1, iner2); the red Hook is Steel plus Rope plus grey Hook (iner4).
  return {
      {"main1",
       "A Symbol, the coconut, a clue wheel, a ball, the ball box, the flower box, the door; the way out."},
      {"zoom1", "Take the Symbol: it goes into the symbol box of room 2."},
      {"zoom6", "Take the brown coconut: the first part of the wind instrument."},
      {"zoom10", "The four-wheel lock's THIRD wheel is 1."},
      {"zoom14", "Take the blue ball for the ball box."},
      {"zoom16", "Drag the red ball, the blue ball and the gold Ball in, in any order; take the grey Hook."},
      {"zoom23", "Drag the Flower onto the box; take the key."},
      {"zoom24", "Drag the key onto the door: the way out in room 1 opens."},
      {"main2",
       "The tree, the symbol box, a reed, a clue wheel, a small box, the rope, the knife, the two-wheel "
       "lock."},
      {"zoom3", "Drag the Axe onto the tree; take the second Symbol."},
      {"zoom4", "Drag both Symbols in, in either order; take the Tool."},
      {"zoom7", "Take the golden reed: the second part of the wind instrument."},
      {"zoom8", "The four-wheel lock's FIRST wheel is 4."},
      {"zoom13", "Take the red ball for the ball box."},
      {"zoom17", "Take the Rope: it goes onto the Steel."},
      {"zoom18", "Take the Knife: it opens the parrot's home."},
      {"zoom22",
       "Tap the small box open: the FIRST wheel is 3. The other small box (room 3) says the SECOND is 4. Set "
       "3 4 once both are open; take the Flower."},
      {"main3", "The Stick, a small box, a clue wheel, the parrot's home and the bird nest."},
      {"zoom5",
       "Take the Stick and tap it in the column. Tap the small box open: the two-wheel lock's SECOND wheel "
       "is 4."},
      {"zoom9", "The four-wheel lock's SECOND wheel is 3."},
      {"zoom19", "Drag the Knife onto the parrot's home; take the empty Cage and tap it in the column."},
      {"zoom21", "Drag the green Cage with the snake onto the nest; take the Egg."},
      {"main4", "The Axe, a clue wheel, the Wood, the four-wheel lock and the snake pit."},
      {"zoom2", "Take the Axe: it chops the old tree of room 2."},
      {"zoom11", "The four-wheel lock's FOURTH wheel is 2."},
      {"zoom12", "Take the Wood and tap it in the column: a knot hides the gold Ball."},
      {"zoom15",
       "Once all four carved wheels are seen, set 4 3 1 2; take the Steel and tap it in the column."},
      {"zoom20", "Drag the Magudi onto the snake, then the red Hook on its rope; take the Snake."},
      {"iner1", "Drag the Tool onto the stick; take the hollow Wood and tap it in the column."},
      {"iner2", "Drag the brown coconut on, then the golden reed; take the Magudi."},
      {"iner3", "Tap the knot; take the gold Ball."},
      {"iner4", "Drag the Rope on, then the grey Hook; take the red Hook."},
      {"iner5", "Drag the Snake into the cage; take the green Cage."},
      {"iner6", "Only an Egg. The two-wheel lock takes it when it opens."},
  };
}

}  // namespace shell::hints
