/*
 * Returns level 8's hint texts, keyed p1 to p18, with the three rooms first. Most pages feed a
 * later step: balls, dice and paints are gathered in the rooms and close-ups, then spent in p7, p9
 * and p11. Key order is not play order, since p13's code comes from the card in p16.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 8's pages, one per scene.
HintPages level08() {
  // The counts in p7, p9 and p11 match what other rows hand out: balls in p1, p4, p5 and p6, dice
  // in p1, p3, p4 and p6. The drawer in p10 has two conditions, the note from p8 and the full box
  // from p9. In p17 the two groups of eight digits fill the sixteen dials in one run.
  return {
      {"p1",
       "Hall: take the ball and the dice. The shelf, the ball rack, the doll house and the exit are here."},
      {"p2", "Living room: take the red paint and the box. Tap the box in the strip to look inside it."},
      {"p3", "Study: take the note and the dice. Tap a dice in the strip to open the dice board."},
      {"p4", "Tap Open on the box on the shelf and take the ball. Take the blue paint and the dice."},
      {"p5", "Tap Open on the cupboard and take the ball. Take the green paint."},
      {"p6", "Tap Open on the drawers and take the ball. Take the yellow paint and the dice."},
      {"p7", "Drag the four balls onto the rack; it gives a puzzle piece."},
      {"p8", "The note gives the desk drawer's code: 2 - 9 - 7. Close to keep it."},
      {"p9", "Drag the four dice into the box. Close: you carry the box; the drawer wants it full."},
      {"p10",
       "With the note read and the dice box full, set 2, 9, 7. Too far? Step back and return to start the "
       "lock again."},
      {"p11", "Drag the red, blue, green and yellow paints into the box; take the purple paint, then close."},
      {"p12", "Drag the purple paint onto the frame: it shows the big lock's code."},
      {"p13",
       "Set the safe to 8, 6, 5, 4 (the card's code) and take the key. Too far? Step back and return to "
       "start the lock again."},
      {"p14", "Drag the three puzzle pieces onto the frame; it gives a house."},
      {"p15", "Drag the house onto the doll house and take the card."},
      {"p16", "The card gives the safe's code: 8 - 6 - 5 - 4. Close to keep it."},
      {"p17",
       "Set the sixteen dials to 3 4 2 3 5 2 4 5, then 4 5 3 4 2 3 5 2 (the painted frame). Too far? Step "
       "back and return to start the lock again."},
      {"p18", "Drag the key onto the exit door."},
  };
}

}  // namespace shell::hints
