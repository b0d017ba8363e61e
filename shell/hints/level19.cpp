/*
 * Returns level 19's hints as pairs of scene name and text. All the names follow one pattern, p1
 * to p21, with no separate names for rooms and close-ups: p1 to p3 sum up the rooms and the rest
 * deal with single scenes. A page that reveals a code is often followed directly by the page of
 * the lock that takes it.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 19's pages, one per scene that needs help.
HintPages level19() {
  // Clue and lock pages repeat the same answer and must change together: p7 and p8, p9 and p10,
  // p12 and p13, p14 and p15, and, further apart, p17 and p20. The five stones of p6 come from p4,
  // p7, p9, p12 and p14. In p5 the twelve tiles A to L form six neighbouring pairs, hence six
  // swaps.
  return {
      {"p1", "Hall: the painting and the shelf hold a code and two items; the frame wants eight pieces."},
      {"p2", "Study: the poster and the notice board each hide a stone; the altar wants all five."},
      {"p3", "Workshop: the blackboard and the calendar hide stones and clues; the curtain hides a lock."},
      {"p4", "Take the stone. The poster shows the tile board's order: A B C D / E F G H / I J K L."},
      {"p5", "Tap two tiles to swap them. Each neighbouring pair is swapped: six swaps give A to L."},
      {"p6", "Drag the five stones from the strip onto the altar, one by one."},
      {"p7", "Take the stone. The cupboard buttons: A three times, B two, C five, D seven."},
      {"p8", "Press A 3, B 2, C 5, D 7 times. Pressed too often? Go back and return to start over."},
      {"p9", "Take the stone. The desk drawer opens with 21 - 14 - 9 - 20."},
      {"p10", "Tap each dial until it shows 21, 14, 9 and 20. The axe is inside."},
      {"p11", "Drag the axe onto the crate."},
      {"p12", "Take the stone. The chest opens with 7 - 3 - 2 - 8 - 3 - 7."},
      {"p13", "Set the six dials to 7, 3, 2, 8, 3, 7."},
      {"p14", "Take the stone. The safe opens with 7 - 4 - 9 - 2."},
      {"p15", "Set the four dials to 7, 4, 9, 2."},
      {"p16", "Take the piece that falls out of the pot, then close."},
      {"p17", "The note gives the cabinet code: 9 - 10 - 4."},
      {"p18", "Take the pot and the note. Tap them in the strip to look closer."},
      {"p19", "Drag all eight pieces onto the frame; the picture shows 4 - 3 - 2 - 7 for the lock box."},
      {"p20", "After the curtain opens, set the cabinet dials to 9, 10, 4."},
      {"p21", "Drag the key onto the door."},
  };
}

}  // namespace shell::hints
