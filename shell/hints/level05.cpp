/*
 * Returns level 5's hint pages, one for each label from "p1" to "p28" in order, so that page 20 is
 * "p20". The first four describe the rooms; the rest cover single views, most of them a clue or
 * the lock it belongs to. Bought hints are remembered by position, so a new page belongs at the
 * end.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 5's pages, one per scene.
HintPages level05() {
  // Clue and lock pages that must agree: "p5" with "p10", "p7" with "p8", "p9" with "p18", "p11"
  // with "p14", "p13" with "p6", "p17" with "p12", "p19" with "p15", "p21" with "p20" and "p24"
  // with "p22". The red and the blue box both open with 2 but from different cards, so a change to
  // one leaves the other alone. The order in "p20" has 14 numbers, the count its text names.
  return {
      {"p1", "Hall: cards on the poster, calendar and letter; two boxes; the key slot of the exit door."},
      {"p2", "Study: the board, photo and bookcase hold codes; the fruit bowl and gem statue want items."},
      {"p3", "Workshop: the mirror, clock and blackboard hold codes; the easel wants four paints."},
      {"p4", "Attic: chest, safe, cabinet and panel open with codes; a butterfly sits in the window."},
      {"p5", "The mirror's card: the red box opens with 2."},
      {"p6",
       "Tap the dial to 6 (the calendar's card). Past it? Step back and return to start the lock again."},
      {"p7", "The poster's card: the blue box opens with 2."},
      {"p8", "Take the blue paint. Tap the dial to 2 (the poster's card); past it? Step back and return."},
      {"p9", "Take the green paint. The board's card: the green box opens with 4."},
      {"p10", "Take the red paint. Tap the dial to 2 (the mirror's card); past it? Step back and return."},
      {"p11", "The clock's card: the yellow box opens with 5."},
      {"p12",
       "Set the chest to 2 - 4 - 6 (the blackboard). Past a number? Step back and return to start again."},
      {"p13", "The calendar's card: the purple box opens with 6."},
      {"p14", "Tap the dial to 5 (the clock's card). Past it? Step back and return to start the lock again."},
      {"p15", "Take the yellow paint. Set the safe to 4 - 2 - 1 - 3 (the photo); past a number? Step back."},
      {"p16", "Drag the six butterflies onto the case, one by one; it opens and gives a gem."},
      {"p17", "The blackboard: the chest opens with 2 - 4 - 6."},
      {"p18", "Tap the dial to 4 (the board's card). Past it? Step back and return to start the lock again."},
      {"p19", "The photo: the safe opens with 4 - 2 - 1 - 3."},
      {"p20",
       "Press 1 2 3 4 9 5 7 13 14 15 16 10 17 12. Still shut after 14 presses? Enter the order again."},
      {"p21", "The panel's order: 1 2 3 4 9 5 7 13 14 15 16 10 17 12."},
      {"p22",
       "Set the cabinet to 7 - 2 - 4 (the letter). Past a number? Step back and return to start again."},
      {"p23", "Drag the four paints onto the easel; it gives a pear."},
      {"p24", "The letter: the cabinet opens with 7 - 2 - 4."},
      {"p25", "Take the butterfly."},
      {"p26", "Drag the apple, the pear and the orange into the bowl; it gives a gem."},
      {"p27", "Drag the four gems onto the statue; it gives the key."},
      {"p28", "Drag the key into the slot: the door in the hall opens."},
  };
}

}  // namespace shell::hints
