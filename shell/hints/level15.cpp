/*
 * Builds level 15's help as a list of pairs, a page name and its hint text. The function takes no
 * input and keeps no state, so each call makes the same list afresh. A main page is followed by
 * the pages of its room's views, and the iner pages close the list. The texts are fixed strings
 * that repeat the puzzles' answers, so a code that changes has to be changed by hand on the page
 * of its lock and again on the page of its clue.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 15's pages: one per room, and one for each view or close-up with something to do.
HintPages level15() {
  // The pages form chains that must stay in step. The magnet (zoom11) brings out both parts of the
  // plate (zoom2, zoom3), the plate cleaned in iner1 reads 8 5 10 7, which opens the number safe
  // (zoom12) for the plug, and the plug makes the lamp (zoom6) show 8 4 6 2 for the doll safe
  // (zoom1). The three-dial code is split: 3 4 from zoom16 and 6 from zoom20 make 3 4 6 in zoom14.
  // The five coins of iner4 come from zoom4, zoom7, zoom26, zoom9 and zoom13.
  return {
      {"main1",
       "Take the clue paper lying in the room. Its views: the hole in the wall, the doll safe, the cupboard, "
       "the rug, the window, the chair, the doll stand and the way out."},
      {"zoom2", "Drag the magnet into the hole; take the piece of a number plate it pulls out."},
      {"zoom1", "The doll safe opens with 8 4 6 2, the code the lit lamp (room 3) shows."},
      {"zoom4", "Tap the cupboard open and take the coin."},
      {"zoom7", "Take the coin."},
      {"zoom8", "Two buttons lead closer: the window sill and a poster."},
      {"zoom25", "A link to more games by the maker; nothing for the escape."},
      {"zoom10", "Take the doll."},
      {"zoom22", "Drag the five dolls onto the stand, one by one; take the lever it gives."},
      {"zoom23", "Drag the lever onto the door, then tap the door to leave."},
      {"main2",
       "Its views: the shelf (with the magnet), the hiding place, the number safe, the three-dial box, the "
       "table (piggy bank), the painting and the calendar."},
      {"zoom11", "Take the magnet. Three buttons lead to the top shelf, the clock and the vase."},
      {"zoom26", "Take the coin."},
      {"zoom3", "Drag the magnet into the hiding place; take the number plate. Tap it in the column."},
      {"zoom12", "The number safe opens with 8 5 10 7, read on the clean number plate. It gives the plug."},
      {"zoom14",
       "The three-dial box opens with 3 4 6: dials 1 and 2 are on the painting (3 4), dial 3 on the opened "
       "button panel (6)."},
      {"zoom15", "Take the piggy bank. Tap it in the column."},
      {"zoom16", "The painting gives the first two dials of the three-dial box: 3 4."},
      {"zoom17", "The calendar gives the paper box's code: 6 4 5."},
      {"main3",
       "Its views: the lamp, the bench (duster), the basket and the sofa (coins), the paper box, the "
       "six-dial chest, the button panel and the dial with OK."},
      {"zoom6", "Drag the plug onto the lamp, then tap the switch: the lamp shows 8 4 6 2."},
      {"zoom5", "Take the duster. Three buttons lead to the bookcase, the fireplace and the mirror."},
      {"zoom9", "Take the coin."},
      {"zoom13", "Take the coin."},
      {"zoom18", "The paper box opens with 6 4 5 (the calendar); take the blue clue paper."},
      {"zoom19", "The six-dial chest opens with 3 2 1 3 2 1 (the blue clue paper); take the doll."},
      {"zoom20",
       "Tap the buttons under the twelve dials: 4 5 3 6 2 1 2 5 1 4 6 3 (the cream clue paper). The open "
       "panel shows dial 3 of the three-dial box: 6."},
      {"zoom21", "Turn the dial to 4 and tap OK (the pink clue paper); take the doll."},
      {"iner1", "Drag the grey piece onto the plate, then the duster: the clean plate reads 8 5 10 7."},
      {"iner2", "The dial with OK (room 3): turn it to 4, then OK."},
      {"iner3", "The six-dial chest (room 3): 3 2 1 3 2 1."},
      {"iner4", "Drag the five coins into the piggy bank, one at a time; take the pink clue paper."},
      {"iner5", "The button panel (room 3): 4 5 3 6 2 1 2 5 1 4 6 3."},
  };
}

}  // namespace shell::hints
