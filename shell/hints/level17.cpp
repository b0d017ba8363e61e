/*
 * Returns the hint pages of level 17, each a page name paired with its text, as a fresh list on
 * every call. Rooms come in order, each main page listing its views and the view pages following
 * it, with the two clue papers last. Clues often lie in a different room from the lock they open,
 * so a text names the source of a code as well as its digits. Where a lock also waits for an
 * earlier step, its page says so, because the digits alone would mislead a player who skipped that
 * step.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 17's pages: one per room, and one for each view or close-up with something to do.
HintPages level17() {
  // Two codes are put together from several pages. The button board's 4 1 2 3 (zoom16) takes one
  // dial each from zoom13, iner1, zoom14 and zoom17, and the five-dial cabinet's 3 8 5 10 6
  // (zoom22) is 3 8 5 from zoom18 followed by 10 6 from zoom15. The board also needs four buttons,
  // from zoom1, zoom5, zoom7 and zoom19. It gives one of the four bulbs for zoom25; the others
  // come from zoom21, zoom23 and zoom26. Rooms 1 and 3 each have a four-dial safe, so 2 4 1 3
  // (zoom2) and 5 4 2 3 (zoom24) must not be mixed up.
  return {
      {"main1",
       "Its views: the five-dial box, the four-dial safe, the note, the mirror, the ten buttons, the "
       "painting, the calendar, the button board and the way out. Once the door is open, the way out here "
       "takes you out."},
      {"zoom1", "The five-dial box opens with 2 3 5 4 1, the note in this room. It gives a button."},
      {"zoom3", "The note gives the five-dial box's code: 2 3 5 4 1."},
      {"zoom9", "Drag the hammer onto the mirror: behind it is the four-dial safe's code, 2 4 1 3."},
      {"zoom2", "The four-dial safe opens with 2 4 1 3 once the mirror is smashed; inside: press 1 2 3 4."},
      {"zoom12",
       "Press 1, 2, 3, 4 in this order after the four-dial safe is open; a wrong press starts over. Take the "
       "clue paper and tap it in the column."},
      {"zoom14", "The painting gives the button board's third dial: 2."},
      {"zoom15", "The calendar gives the five-dial cabinet's last two dials: 10 6."},
      {"zoom16",
       "Drag the four buttons onto the board. Its dials open with 4 1 2 3 (the TV, the pink clue paper, the "
       "painting and the poster). Take the bulb."},
      {"zoom27", "Drag the silver key onto the door, then tap the door to leave."},
      {"main2",
       "Its views: the cupboard, the shelf (symbol), the toolbox (hammer), the sofa (remote), the poster, "
       "the "
       "desk (clue paper), the clock and the TV."},
      {"zoom5", "Tap the cupboard open and take the button."},
      {"zoom4", "Take the star-shaped symbol."},
      {"zoom8", "Take the hammer."},
      {"zoom10", "Take the remote."},
      {"zoom11", "Take the clue paper and tap it in the column."},
      {"zoom17", "The poster gives the button board's fourth dial: 3."},
      {"zoom18", "The clock gives the five-dial cabinet's first three dials: 3 8 5."},
      {"zoom13",
       "Drag the remote onto the TV, then tap the screen: it gives the button board's first dial, 4."},
      {"main3",
       "Its views: the star plate, the keyhole box, the little stand, the six-dial chest, the three-dial "
       "box, "
       "the five-dial cabinet, the roller, the four-dial safe, the bulb board and the basket."},
      {"zoom6", "Drag the star-shaped symbol onto the plate and take the key."},
      {"zoom7", "Drag the brass key into the keyhole box and take the button."},
      {"zoom19", "Take the button on the stand."},
      {"zoom20", "The six-dial chest opens with 4 4 2 1 2 2, the blue clue paper; inside: 2 3 1."},
      {"zoom21", "The three-dial box opens with 2 3 1, once the six-dial chest is open. It gives a bulb."},
      {"zoom22",
       "The five-dial cabinet opens with 3 8 5 10 6 (the clock and the calendar). It gives a lever."},
      {"zoom23", "Drag the lever onto the roller, then tap it and take the bulb."},
      {"zoom24",
       "The four-dial safe opens with 5 4 2 3, shown by the lit bulb board. It gives a silver key."},
      {"zoom25", "Drag the four bulbs onto the board: lit, it shows 5 4 2 3."},
      {"zoom26", "Take the bulb."},
      {"iner1", "The pink clue paper gives the button board's second dial: 1."},
      {"iner2", "The blue clue paper gives the six-dial chest's code: 4 4 2 1 2 2."},
  };
}

}  // namespace shell::hints
