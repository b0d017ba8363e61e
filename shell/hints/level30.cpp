/*
 * Provides the hint texts of level 30, where progress in one room often waits for a step in
 * another. The Caste on its stand in room 1 has to come before the Key on the cage in room 2, and
 * the swap board has to be solved before the Cutter works on the panel in room 5.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 30's pages: one per room, and one for each view or close-up with something to do.
HintPages level30() {
  // Rooms 4 and 5 have no view pages here, so their room pages carry the steps themselves. The
  // ladder needs parts from three rooms: the pale piece and the Wooden Pieces (main4), the dark
  // piece (main5) and the Rope (zoom5), joined in the order iner2 gives.
  return {
      {"main1", "The wall writing, the swap board, the two-button lock and the empty stand are here."},
      {"zoom2", "The two-button lock's code: LEFT 4, RIGHT 11. Seeing it arms the lock."},
      {"zoom4",
       "Drag the Square onto the board. Then swap tiles two at a time until each row matches the goal: "
       "four stars, four hearts, four rings."},
      {"zoom7",
       "Each button turns the number above it. Set 4 and 11 after reading the wall writing in room 1; "
       "take the Square."},
      {"zoom13", "Drag the golden Caste onto the stand: it unlocks the cage."},
      {"main2", "The tool rack, the knight, the weapon rack, the high wall, the cage and a shelf are here."},
      {"zoom1",
       "Take the Screw Driver. It serves twice: the screw panel in room 5 and the box up the ladder."},
      {"zoom6", "Drag the Sword onto the knight."},
      {"zoom8", "Take the Sword."},
      {"zoom10", "Drag the Ladder onto the wall, then climb it."},
      {"zoom11", "Drag the Screw Driver onto the box; take the Key."},
      {"zoom12", "Once the Caste sits on its stand in room 1, drag the Key onto the cage."},
      {"zoom16", "Take the Empty Caste."},
      {"main3", "The chair, the barrel and the furnace are here."},
      {"zoom3", "Take the Bag; tap it in the column to open it."},
      {"zoom5", "Take the Rope: the ladder needs it last."},
      {"zoom9", "Drag the Empty Caste onto the furnace; take the golden Caste."},
      {"main4",
       "Take the pale Wooden Piece and the Wooden Pieces. Tap the pale piece in the column to build the "
       "ladder on it."},
      {"main5",
       "Take the dark Wooden Piece. The screw panel: first the Screw Driver, then, once the swap board "
       "is solved, the Cutter."},
      {"iner1", "Tap the bag to open it and take the Cutter; close, and the empty bag goes."},
      {"iner2", "In this order: the dark Wooden Piece, the Wooden Pieces, the Rope. Take the Ladder; close."},
  };
}

}  // namespace shell::hints
