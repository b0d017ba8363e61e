/*
 * Holds the hint texts of level 28, a level built mostly from codes read in one place and set in
 * another. Both room pages come first and the views follow in number order, so a clue and its lock
 * may stand far apart in the table. The separate threads each end in a button, and the four
 * buttons meet in the button box on zoom32.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 28's pages: both rooms, every view and the Scroll's close-up.
HintPages level28() {
  // The buttons come from zoom18, zoom21, zoom28 and zoom30. The stick barrel's code is the one
  // made of two halves: 3 1 (zoom9) before 4 2 (zoom10) gives 3 1 4 2 on zoom11. Three sticks
  // (zoom3, zoom8, zoom11) and the grey hammer (zoom6) bring out 5 10 8 on the tree. The two
  // hammers are told apart by colour: grey strikes the pegs, gold opens the nailed box. A changed
  // code has to change on its clue page and its lock page alike.
  return {
      {"main1", "Locks, clues, the buried box, the hearth, the board, the button box and the exit door."},
      {"main2", "More locks and clues, the tree with pegs, the casket, the nailed box and the symbol box."},
      {"zoom1", "The CLUE lock's code: 6 5 4 4 3."},
      {"zoom2", "Set 6 5 4 4 3 (the carved wall in room 2). Its open face shows the stick chest's code."},
      {"zoom3", "Set 2 3 4 5 (inside the opened clue lock); take the stick."},
      {"zoom4", "The SPADE locker's code: 4 7 5 6."},
      {"zoom5", "Set 4 7 5 6 (the painting in room 2); take the spade."},
      {"zoom6", "Drag the spade onto the buried box; take the grey hammer."},
      {"zoom7", "The STICK CRATE's code: 1 3 8 10."},
      {"zoom8", "Set 1 3 8 10 (the note in room 1): the first dial stays on 1. Take the stick."},
      {"zoom9", "The left half of the stick barrel's code: 3 1. The right half is in room 2."},
      {"zoom10", "The right half of the stick barrel's code: 4 2."},
      {"zoom11", "Set 3 1 4 2 (both tablet halves seen); take the stick."},
      {"zoom12", "Drop the three sticks on the tree, then strike each peg with the grey hammer."},
      {"zoom13", "Set 5 10 8 (on the tree once its pegs are hammered); take the arrow."},
      {"zoom14", "The KEY safe's code: 7 5 6 4."},
      {"zoom15", "Set 7 5 6 4 (the calendar); take the key."},
      {"zoom16", "Drag the key onto the casket; take the Scroll. Tap it in the column to read it."},
      {"zoom17", "Set 1 2 3 4 (read on the Scroll): the first dial stays on 1. Take the gold hammer."},
      {"zoom18", "Drag the GOLD hammer onto the nailed box; take the button."},
      {"zoom19", "The BOW rack's code: 2 3 4."},
      {"zoom20", "Set 2 3 4 (the sign in room 1); take the bow."},
      {"zoom21", "Set 4 3 5 5 (on the target board after the arrow); take the button."},
      {"zoom22", "Drag the hook onto the high box; take the star symbol."},
      {"zoom23", "Take the cutter."},
      {"zoom24", "Drag the cutter onto the tree; take the leaf."},
      {"zoom25", "Drag the leaf onto the hearth; take the fire."},
      {"zoom26", "Drag the fire onto the ice block; take the heart symbol."},
      {"zoom27", "Take the gem symbol."},
      {"zoom28", "Drag the star, the heart and the gem into the box; take the button."},
      {"zoom29", "Hang the bow on the board, then drag the arrow onto it: the button drawer's code shows."},
      {"zoom30", "Take the button."},
      {"zoom31", "Tap the hook through the glass and take it."},
      {"zoom32",
       "Drop the four buttons in. Then light every tile, one colour at a time; a wrong colour puts out the "
       "unfinished ones. RESET puts them out too."},
      {"iner1", "The HAMMER cabinet's code: 1 2 3 4."},
  };
}

}  // namespace shell::hints
