/*
 * Returns the hint texts for level 9, grouped by room, with the four iner rows last. The rooms are
 * interlocked: a clue or item named on one room's page is often used in another, so a text is only
 * right together with its partner rows. The main chain runs from the oil can to the fire torch,
 * the snake's button, the clue paper, the desk's diamond, the key and at last the crown, which
 * ends the level. Each link is worded on its own page, and a change to one item or code has to be
 * carried along that chain.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 9's pages: one per room, and one for each view or close-up with something to do.
HintPages level09() {
  // The safe in zoom5 gathers one digit from each of four pages: zoom17 gives 2, zoom19 gives 3,
  // zoom21 gives 4 and zoom24 gives 1, hence 2 3 4 1. A new third digit means editing zoom21 and
  // zoom5 together. Other codes cross rooms: zoom8 in room 2 opens zoom29 in room 3, and zoom10 in
  // room 3 opens zoom7 in room 2. The code 4 5 7 9 stands in zoom32, zoom35 and iner3, and it
  // works only after zoom30's four taps. Each skull has its own stand, such as red from zoom9 to
  // zoom11.
  return {
      {"main1",
       "Take the blue skull from the shelf and the piece from the basket; open the cabinet (the green "
       "skull). "
       "The wall scratches, the painting, the poster and the clock hold clues. The three buttons and the "
       "safe "
       "are locks; the red and blue stands take skulls, the bone rack bones, the crown stand the crown."},
      {"zoom1",
       "Press the buttons in the order the wall scratches show: S1 S2 S2 S3 S1 S3. It works once the "
       "scratches have been seen. Take the bone."},
      {"zoom2", "Tap the cabinet to open it and take the green skull."},
      {"zoom4", "The order for the three buttons: S1 S2 S2 S3 S1 S3."},
      {"zoom5",
       "Set 2 3 4 1: the painting shows dial 1, the poster dial 2, the clock dial 3 and room 2's mirror dial "
       "4. Look at all four first. Take the button."},
      {"zoom6", "Take the blue skull."},
      {"zoom11", "This stand takes the red skull (room 2's table)."},
      {"zoom12", "This stand takes the blue skull (room 1's shelf)."},
      {"zoom15",
       "Drag the four bones onto the rack: from the three buttons, room 2's drawer, room 3's box and the "
       "skull stand that took the last skull. Take the oil can."},
      {"zoom16", "Take the piece."},
      {"zoom17", "The safe's first dial is 2."},
      {"zoom19", "The safe's second dial is 3."},
      {"zoom21", "The safe's third dial is 4."},
      {"zoom33", "Drag the crown from the jewel box onto the stand to end the level."},
      {"main2",
       "Take the red skull from the table, the wood from the fireplace, the cigarette from its case, the "
       "diamond from the vase and the jewel box from the cupboard. The note and the mirror hold clues. The "
       "drawer is a lock; the green stand takes a skull, the snake fears fire, the cup takes buttons."},
      {"zoom7", "Set 3 2 5 4, the note on room 3's door. Take the bone."},
      {"zoom8", "Room 3's box opens with 3 4 1 2."},
      {"zoom9", "Take the red skull."},
      {"zoom13", "This stand takes the green skull (room 1's cabinet)."},
      {"zoom18", "Drag the fire torch onto the snake and take the button it leaves."},
      {"zoom22", "Take the wood. Tap it in your items to look at it."},
      {"zoom23", "Take the cigarette."},
      {"zoom24", "The safe's fourth dial is 1."},
      {"zoom26",
       "Drag the three buttons onto the cup (from the snake, the statue and the safe). Take the clue paper "
       "and tap it in your items."},
      {"zoom27", "Take the diamond."},
      {"zoom28", "Take the jewel box. Tap it in your items to look at it."},
      {"main3",
       "Take the gold skull from the bench and the book from the bookcase. The note on the door holds a "
       "clue. The box, the desk and the trunk are locks; the gold stand takes a skull, the statue a piece, "
       "the chest diamonds. The four-latch case opens the trunk."},
      {"zoom3", "The gauge's lamps follow its needle. Nothing to take here."},
      {"zoom10", "Room 2's drawer opens with 3 2 5 4."},
      {"zoom14", "This stand takes the gold skull (room 3's bench)."},
      {"zoom20", "Drag the piece onto the statue and take the button."},
      {"zoom25", "Take the gold skull."},
      {"zoom29", "Set 3 4 1 2, the note on room 2's wall. Take the bone."},
      {"zoom30", "Tap the case four times, once per latch: that unlocks the trunk."},
      {"zoom31",
       "Tap the chest to open it, then drag the three diamonds onto it (the vase, the desk and the trunk). "
       "Take the key."},
      {"zoom32", "Take the book and tap it in your items: it shows 4 5 7 9."},
      {"zoom34", "Set 4 3 1 2, the clue paper from the cup. Look at the paper in your items first."},
      {"zoom35",
       "Set 4 5 7 9, the code in the book. It opens only once all four latches of the case are open."},
      {"iner1", "Drag the oil can onto the wood, then the cigarette. Take the fire torch."},
      {"iner2", "The desk's code: 4 3 1 2."},
      {"iner3", "The trunk's code: 4 5 7 9."},
      {"iner4", "Drag the key onto the jewel box and take the crown."},
  };
}

}  // namespace shell::hints
