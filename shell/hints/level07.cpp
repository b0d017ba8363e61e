/*
 * Returns level 7's hint texts, keyed p1 to p20, where the first three are the rooms and the rest
 * their close-ups. The rows are in key order, not in the order of play, so a page may rely on one
 * further down, as p14 needs the wood from p20.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 7's pages, one per scene.
HintPages level07() {
  // Two locks join halves found on separate pages: 2 - 3 in p5 and 4 - 5 in p6 make 2, 3, 4, 5 in
  // p7, and 6 - 9 in p19 with 19 - 8 in p18 makes 6, 9, 19, 8 in p16. The order of the halves
  // matters. The eight flowers p4 asks for are those in p1, p2, p3, p5, p6, p9, p12 and p15.
  return {
      {"p1", "Hall: take the flower. The flower box, the painting, the table and the display case are here."},
      {"p2", "Library: take the flower. Look at the cabinet, wardrobe, safe, poster and chest."},
      {"p3", "Study: take the flower. The mirror, notice board and blackboard hold codes; the exit is here."},
      {"p4", "Drag all eight flowers from the strip onto the flower box; it opens and gives a diamond."},
      {"p5", "The painting shows the cabinet's first half: 2 - 3. Take the flower."},
      {"p6", "The mirror shows the cabinet's second half: 4 - 5. Take the flower."},
      {"p7",
       "Set the cabinet to 2, 3, 4, 5 once you have seen the painting and the mirror. Too far? Step back "
       "and return to start the lock again."},
      {"p8", "Take the diamond that falls out of the bag, then close: the empty bag is gone."},
      {"p9", "Tap Open on the wardrobe and take the bag inside. Take the flower too."},
      {"p10", "Take the diamond from the other bag, then close."},
      {"p11",
       "Set the safe to 8, 7, 6, 3 (the poster's code). Too far? Step back and return to start the lock "
       "again."},
      {"p12", "The notice board shows the chest's code: 9 - 10 - 6. Take the flower."},
      {"p13", "Take the bag, then tap Open on the drawer and take the box."},
      {"p14", "Drag the piece of wood into the box and take the diamond; close."},
      {"p15", "The poster shows the safe's code: 8 - 7 - 6 - 3. Take the flower."},
      {"p16",
       "Wait for the curtain, then set the exit lock to 6, 9, 19, 8 (blackboard and note). Too far? Step "
       "back and return to start the lock again."},
      {"p17", "Drag the six diamonds onto the display case; take the note it gives."},
      {"p18", "The note shows the exit door's second half: 19 - 8. Close to keep it."},
      {"p19", "The blackboard shows the exit door's first half: 6 - 9."},
      {"p20",
       "Set the chest to 9, 10, 6 (the notice board's code) and take the wood. Too far? Step back and "
       "return to start the lock again."},
  };
}

}  // namespace shell::hints
