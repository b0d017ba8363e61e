/*
 * Returns the hint texts for level 12, grouped into three rooms with the iner rows last. Four
 * puzzles run side by side: the wheel pairs, the stars, the button lock's digits and the cleaning
 * of the shoe, and they meet at the levers, the key and the door. Pages reached by looking further
 * sit next to the page they open from, which is why zoom29, zoom30 and zoom31 stand out of number
 * order.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 12's pages: one per room, and one for each view or close-up with something to do.
HintPages level12() {
  // The pairs in zoom2 are those of four notes: 1 3 from zoom18, 2 4 from zoom10, 3 5 from zoom1
  // and 4 6 from zoom11. Changing one note means changing its pair there too. The button lock
  // works differently: zoom8, zoom29, zoom15 and zoom17 name only the place of a digit, and 5 9 4
  // 7 is written in zoom30 alone. The stars for zoom16 come from zoom3, zoom5, zoom13 and zoom14.
  // Its lever and the one from zoom23 are both needed in zoom24.
  return {
      {"main1",
       "A pair note, the two wheels, two locks, the small cabinet, the shelf, the basket, the drawer and the "
       "crate of five lids."},
      {"zoom1", "A pair for the two wheels: wheel 1 on 3, wheel 2 on 5."},
      {"zoom2",
       "Step the wheels with the + buttons and press OK on each pair of the four notes: 1 3, 2 4, 3 5, 4 6. "
       "Reset starts again."},
      {"zoom3", "Set 1 5 3 7 (shown by the solved wheels) and take the star."},
      {"zoom4", "Tap the cabinet open: the eight-dial safe waits for it."},
      {"zoom5", "Set 7 6 5 8 1 7 3 5 (the grey clue paper from the dustbin) and take the star."},
      {"zoom6", "Take the brush under the cobweb."},
      {"zoom7", "Take the red cloth."},
      {"zoom8", "Tap the drawer open: the button lock's 1st digit. Look further for the cupboard."},
      {"zoom29", "Tap the cupboard open: the button lock's 2nd digit."},
      {"zoom9", "Tap the crate five times, one lid each, and take the rocket."},
      {"main2",
       "Two pair notes, the paste, the four-dial chest, the red lock, the wardrobe, the star board and the "
       "desk."},
      {"zoom10", "A pair for the two wheels: wheel 1 on 2, wheel 2 on 4."},
      {"zoom11", "A pair for the two wheels: wheel 1 on 4, wheel 2 on 6."},
      {"zoom12", "Take the paste."},
      {"zoom13", "Set 4 1 3 2 (room 3's mirror) and take the star."},
      {"zoom14", "Set 3 2 4 1 (the clean shoe) and take the red star."},
      {"zoom15", "Tap the wardrobe open: the button lock's 3rd digit."},
      {"zoom16", "Drag the four stars onto the board and take the lever."},
      {"zoom17", "Tap the desk drawer open: the button lock's 4th digit. Look further for the button lock."},
      {"zoom30", "Press the buttons under the digits to set 5 9 4 7; take the broken knife."},
      {"main3",
       "A pair note, the mirror, the dustbin, the rug, the chair, the wall, the cup, two locks and the door. "
       "Drag the rocket onto the light here."},
      {"zoom18", "A pair for the two wheels: wheel 1 on 1, wheel 2 on 3."},
      {"zoom19", "The four-dial chest in room 2 opens with 4 1 3 2."},
      {"zoom20", "Take the clue paper and tap it in the column."},
      {"zoom21", "Take the shoe and tap it in the column."},
      {"zoom22", "Take the blue cloth. Look further under the chair."},
      {"zoom31", "Take the paper."},
      {"zoom23", "Drag the wrapped knife onto the crack and take the lever."},
      {"zoom24", "Drag in both levers, tap the cup and take the box."},
      {"zoom25", "Set 2 1 3 (the light's clue paper) and take the key."},
      {"zoom26", "The other light: it shows what the light in the room shows."},
      {"zoom27", "Drag the key onto the lock and take the Tessaloop."},
      {"zoom28", "Drag the Tessaloop onto the door."},
      {"iner1", "7 6 5 8 1 7 3 5 for the eight-dial safe in room 1."},
      {"iner2", "Drag on the paste, tap the shoe, drag on the brush, then the blue cloth: 3 2 4 1."},
      {"iner3", "Drag the red cloth onto the knife and take the wrapped knife."},
      {"iner4", "Only scribbles."},
      {"iner5", "2 1 3 for the three-dial lock in room 3."},
      {"iner6", "An empty box."},
  };
}

}  // namespace shell::hints
