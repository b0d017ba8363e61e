/*
 * Returns the hint texts for level 14, with each iner row kept inside its room's group. Everything
 * leads to the red panel in room 3: the dresses, the blue buttons and the chemicals each end in a
 * red button, and a fourth comes from the chained box. The panel's key goes back to the lock in
 * room 1, which opens the way out in room 3.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 14's pages: one per room, and one for each view or close-up with something to do.
HintPages level14() {
  // The red buttons for zoom25 come from iner1, zoom17, zoom4 and zoom23, and the blue panel's
  // from zoom13, zoom11 and zoom12. Two codes are easy to mix up: 3 4 2 opens the drawer in
  // zoom18, while 4 3 2 opens the cabinet in zoom4. They depend on each other, as the drawer's
  // chemical is one of the three that make the tubes show 4 3 2. The dress zones are spelled out
  // in both zoom6 and iner1 and must match.
  return {
      {"main1",
       "Three wardrobes hold six dresses. The dress chart, the note of the button board, the switch, the "
       "three-dial drawer, a button, a chemical and the door lock are here too."},
      {"zoom1", "Tap the wardrobe to open it and take both dresses."},
      {"zoom2", "Tap the tall wardrobe to open it and take both dresses."},
      {"zoom3", "Tap the clothes cupboard to open it and take both dresses."},
      {"zoom6",
       "The dress chart: the doll's top zone takes the blue and yellow dresses, the middle zone pink and "
       "green, the bottom zone red and violet. Look at it before dressing the doll."},
      {"zoom7", "The board's order: 3, 7, 5, 1, 9."},
      {"zoom10",
       "Look at the note in this room first, then tap 3, 7, 5, 1, 9. A wrong button starts you over. Take "
       "the Dolls."},
      {"zoom13", "Take the blue button."},
      {"zoom15", "Tap the switch: its other side shows 3 4 2, the drawer's code."},
      {"zoom18", "Set 3 4 2, shown by the switch once turned. Take the chemical."},
      {"zoom21", "Take the chemical."},
      {"zoom26", "Drag the key onto the lock: the way out in room 3 opens."},
      {"zoom27", "Links to other games."},
      {"iner1",
       "Drop each dress right on its zone of the doll, as the dress chart shows: top blue and yellow, middle "
       "pink and green, bottom red and violet. Dressed, the picture gives a red button."},
      {"main2",
       "Room 2 holds the four-dial box and its painting, the eight-dial chest, the blue panel, the four-dial "
       "safe and a chemical."},
      {"zoom5", "Set 2 4 3 1, the painting's code in this room (look at it first). Take the clue paper."},
      {"zoom9", "The painting: 2 4 3 1 for the four-dial box."},
      {"zoom11",
       "Set 1 3 2 4 2 1 3 4, on the clue paper (tap it in the column to read it). Take the button."},
      {"zoom12", "Take the button here, then drop the three blue buttons onto the panel: it shows 6 8 10 4."},
      {"zoom17", "Set 6 8 10 4, shown by the complete blue panel. Take the red button."},
      {"zoom22", "Take the chemical."},
      {"iner2", "The eight-dial chest's code: 1 3 2 4 2 1 3 4."},
      {"main3",
       "Room 3 holds the second button board, the screwed cabinet with its note, the chained box, the "
       "hacksaw, the red panel, the three-dial cabinet and the way out."},
      {"zoom8",
       "Look at the note by the screwed cabinet first, then tap 9, 7, 2, 6, 3. Take the screw driver."},
      {"zoom16",
       "The note: 9, 7, 2, 6, 3 for the button board. Drop the screw driver on the cabinet and take the test "
       "tubes."},
      {"zoom4", "Set 4 3 2, shown by the full test tubes. Take the red button."},
      {"zoom23", "Drop the hacksaw on the chain and take the red button."},
      {"zoom24", "Take the hacksaw."},
      {"zoom25", "Drop the four red buttons onto the panel and take the key."},
      {"iner3", "Drop the three chemicals on the tubes, one after the other: full, they show 4 3 2."},
  };
}

}  // namespace shell::hints
