/*
 * Returns level 3's hint pages, whose labels run from "p1" to "p24" in list order. Page number and
 * label number therefore agree, but only through that order: the lookup compares whole labels and
 * never reads the digits. A page left out or moved would break the match and shift the numbers
 * under which bought hints are stored.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 3's pages, one per scene.
HintPages level03() {
  // Codes are written both where they are found and where they are used, and the two must agree:
  // "p4" and "p5" say 4 5 9 6, "p6" and "p7" 5 4 9 8, "p15" and "p11" 20 9 13 5, "p17" and "p18" 7
  // 5 3, "p19" and "p20" 2 4 7. Lock pages also tell how to start again after passing a number.
  return {
      {"p1", "Hall: the desk lock gives a box; the shelf holds a knife; the altar wants four gems."},
      {"p2", "Study: the poster and the painting show codes; the bookcase and the cabinet hide locks."},
      {"p3", "Workshop: the board shows the desk lock's code; the vase wants three flowers."},
      {"p4", "The desk lock's code: 4 - 5 - 9 - 6. It is in the hall."},
      {"p5",
       "Tap each dial until it shows 4, 5, 9, 6 and take the box. Past a number? Step back and return "
       "to start the lock again."},
      {"p6", "The box lock's code: 5 - 4 - 9 - 8. Tap the box in the strip to see its lock."},
      {"p7",
       "Set 5, 4, 9, 8 and take the coin, then close: the box is used up. Past a number? Close and "
       "open the box again."},
      {"p8", "Drag the coin onto the coin box and take the key."},
      {"p9", "Drag the key onto the chest and take the pin."},
      {"p10", "Drag the pin onto the cupboard's tiny lock and take the flower."},
      {"p11",
       "The curtain rises. Set the bookcase lock to 20, 9, 13, 5 (from book 1). Past a number? Step "
       "back and return to start the lock again."},
      {"p12", "Drag the knife onto the basket to cut its rope, and take the flower."},
      {"p13", "Take the knife."},
      {"p14", "Drag the three flowers onto the vase, one by one, and take book 1."},
      {"p15", "Book 1 holds the bookcase lock's code: 20 - 9 - 13 - 5. The bookcase is in the study."},
      {"p16",
       "Turn a block with its arrow. Bring every tile to the corner of its colour and sign; the order "
       "inside a corner does not matter. Then take the flower."},
      {"p17", "Book 2 holds the cabinet lock's code: 7 - 5 - 3. The cabinet is in the study."},
      {"p18",
       "The hatch opens. Set the cabinet lock to 7, 5, 3 (from book 2) and take the gem. Past a "
       "number? Step back and return to start the lock again."},
      {"p19", "The safe's code: 2 - 4 - 7. The safe is in the hall."},
      {"p20",
       "Set the safe to 2, 4, 7 and take the gem. Past a number? Step back and return to start the "
       "lock again."},
      {"p21", "Take the gem."},
      {"p22", "Take the gem. The mirror shows the tile board; once it is solved, its flower is here too."},
      {"p23", "Drag the four gems onto the altar, one by one, and take the bird."},
      {"p24", "Drag the bird onto the exit door."},
  };
}

}  // namespace shell::hints
