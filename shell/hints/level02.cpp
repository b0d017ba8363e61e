/*
 * Returns the hint pages of level 2, where many answers are told twice: once in the scene that
 * shows the clue and once in the scene of the lock it opens. The caller looks up one page at a
 * time by scene label, so each text has to make sense without the others. A code changed in one
 * page must be changed in its partner too, or the two hints contradict each other.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 2's pages: one per room, and one for each view or close-up with something to do.
HintPages level02() {
  // The three-dial lock ties four pages together: "zoom13" gives 10, "zoom14" gives 4 and "zoom15"
  // gives 7, which "zoom6" joins as 10 4 7. Other pairs to keep equal are "zoom3" with "zoom9",
  // "zoom8" with "iner1", "zoom12" with "iner3", "zoom17" with "iner4", "zoom22" with "iner5",
  // "zoom23" with "iner6" and "zoom25" with "zoom26". The path in "zoom26" names each node from 1
  // to 23 once. Long texts are split into literals that the compiler joins without a gap, so the
  // space at the end of a piece keeps two words apart.
  return {
      {"main1",
       "Open the small drawer (a coin) and the cabinet (a SIM card); take the lighter from the shelf, the "
       "cloth from the chair and the laptop from the desk. The hand, the poster and the floor board hold "
       "clues."},
      {"zoom1", "Tap the drawer to open it and take the coin."},
      {"zoom2", "Tap the cabinet to open it and take the SIM card."},
      {"zoom3", "Drag the syringe from room 2's table onto the hand: its fingers then show 2 1 5 3 4."},
      {"zoom9", "Set 2 1 5 3 4, the order the hand shows. It opens only once the hand has moved."},
      {"zoom14", "The second dial of room 3's three-dial lock is 4."},
      {"zoom17", "Set 2 3 1, the numbers under the cup's stains. Wipe the cup with the cloth first."},
      {"zoom26",
       "The card gives the four-dial chest's code 4 5 2 3. Drag the man and the coffin onto the board, then "
       "tap the nodes from 1 so that the path visits all 23: 1 2 3 5 7 10 9 8 13 14 11 4 6 12 15 16 20 19 "
       "22 21 17 18 23. Stuck? Go back and look again to start afresh."},
      {"main2",
       "Take the syringe from the table and the zip opener from the coin box's view. The painting holds a "
       "clue. The cage needs a key; the coin box needs a cutter and three coins."},
      {"zoom8", "Set 1 3 4 2, shown on the back of the warmed SIM card."},
      {"zoom10",
       "Drag the cutter from the hand bag onto the box, then the three coins (from the drawer, the five-dial "
       "box and the four-dial box). It gives a button."},
      {"zoom13", "The first dial of room 3's three-dial lock is 10."},
      {"zoom16", "Drag the key from room 3's chest onto the cage and take the clue paper."},
      {"zoom22",
       "Tap the lid to open the laptop, then set 7 6 9 4, the password on the paper from the covered box. "
       "Look at the paper in your items first."},
      {"main3",
       "Open the chest (a key); take the hand bag from the sofa and the cup from the cupboard. The clock "
       "holds "
       "a clue. The covered box, the wall safe, the three-dial lock, the button panel and the four-dial "
       "chest "
       "are locks."},
      {"zoom5", "Tap the chest to open it and take the key."},
      {"zoom6",
       "Set 10 4 7: the painting shows dial 1, the poster dial 2, the clock dial 3. Look at all three."},
      {"zoom12", "Set 3 4 1 2, the clue paper from the cage. Look at the paper in your items first."},
      {"zoom15", "The third dial of the three-dial lock is 7."},
      {"zoom18", "Tap the cover: its inside shows 4 3 2 1. Set that and take the paper."},
      {"zoom23",
       "Drag the four buttons onto the panel. Then press the buttons under the numbers until they show "
       "2 8 4 6, the numbers on the laptop's screen. It works once the laptop on the stand is unlocked."},
      {"zoom25", "Set 4 5 2 3, the card on the floor board in room 1. It gives the man."},
      {"iner1", "Drag the lighter onto the SIM card, then tap the card: its back shows 1 3 4 2."},
      {"iner2", "Drag the zip opener onto the bag, then tap the bag and take the cutter."},
      {"iner3", "The wall safe's code: 3 4 1 2."},
      {"iner4", "Drag the cloth onto the cup: 2 3 1 shows, for the three-dial drawer in room 1."},
      {"iner5", "The laptop's password: 7 6 9 4."},
      {"iner6", "The screen shows 2 8 4 6 for the button panel in room 3."},
  };
}

}  // namespace shell::hints
