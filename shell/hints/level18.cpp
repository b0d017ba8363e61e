/*
 * Lists level 18's hints as pairs of page name and text, built from constants with no input or
 * stored state. The three rooms come first, each with its views, and the iner pages for things
 * opened or read in close-up follow. Many locks here wait for something to be seen or opened
 * first, so their pages put that condition beside the code. The order of the list is by place and
 * not by solution: a page may need items that a later page explains how to get, and the text has
 * to point there.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 18's pages: one per room, and one for each view or close-up with something to do.
HintPages level18() {
  // The four T-shirts for zoom9 come from zoom4 (one), zoom8 (two) and iner2 (one). The three-dial
  // chest's code joins 1 3 from iner4 and 2 from iner6 into the 1 3 2 of zoom16. Its magnifier
  // shows 1 3 4 2 in the pot (zoom11), which opens the cabinet with the man (zoom19). The six
  // coins for zoom24 are those of zoom7, zoom17, zoom18, zoom21, zoom25 and iner8, so the cup
  // can't be filled until the man is dressed. The switch list stands in both zoom22 and iner9 and
  // must be the same in each: eight switches on, the others off.
  return {
      {"main1",
       "Its views: the cupboard, the drawer and the chest (a digit each), the three-dial safe, the rug "
       "(shoe), the hat stand (cap), the chair (coin) and the wardrobe (two T-shirts)."},
      {"zoom1", "Tap the cupboard open: inside, the first digit of the three-dial safe, 4."},
      {"zoom2", "Tap the drawer open: inside, the second digit of the three-dial safe, 2."},
      {"zoom3", "Tap the chest open: inside, the third digit of the three-dial safe, 3."},
      {"zoom4", "Once the cupboard, drawer and chest are open, the safe opens with 4 2 3; take the T-shirt."},
      {"zoom5", "Take the shoe. Tap it in the column: its sole opens and hides a blade."},
      {"zoom6", "Take the cap."},
      {"zoom7", "Take the coin."},
      {"zoom8", "Tap the wardrobe open and take both T-shirts."},
      {"main2",
       "Its views: the four-dial box, the shelf (box), the sofa (hand bag), the pot, the table (tie), the "
       "bed "
       "(pant), the painting, the three-dial chest, the desk and the basket (coins)."},
      {"zoom9",
       "The four-dial box: once all four T-shirts have been looked at together, it opens with 1 2 3 4. It "
       "takes the T-shirts and gives a clue paper."},
      {"zoom10", "Take the box. Tap it in the column and cut it open with the blade."},
      {"zoom12", "Take the hand bag. Tap it in the column and open it: the puzzle is inside."},
      {"zoom11",
       "Drag the magnifier onto the pot: while it looks, the bottom shows 1 3 4 2. You get the magnifier "
       "back."},
      {"zoom13", "Take the tie."},
      {"zoom14", "Take the pant."},
      {"zoom15", "The painting gives the four-dial drawer's code (room 3): 9 4 7 6."},
      {"zoom16",
       "The three-dial chest opens with 1 3 2 (the clue paper gives 1 3, the puzzle the 2); take the clue "
       "paper and the magnifier."},
      {"zoom17", "Take the coin."},
      {"zoom18", "Take the coin."},
      {"main3",
       "Its views: the four-dial cabinet, the coin cup, the four-dial drawer, the four-dial safe, the switch "
       "panel, the bench (shirt) and the vase (coin)."},
      {"zoom19",
       "After looking into the pot with the magnifier, the cabinet opens with 1 3 4 2: take the man."},
      {"zoom24", "Drag the six coins into the cup, one at a time; take the clue paper it gives."},
      {"zoom20", "The drawer opens with 9 4 7 6 (the painting in room 2); inside it reads 3 5 10 8."},
      {"zoom21", "Once the drawer is open, the safe opens with 3 5 10 8; take the coin."},
      {"zoom22",
       "Tap the cover open. After reading the blue clue paper, set switches 2 3 4 5 6 8 9 11 on and leave "
       "the "
       "others off. Leaving the view sets the switches off again. Take the document."},
      {"zoom23", "Take the shirt."},
      {"zoom25", "Take the coin."},
      {"iner1", "Tap the shoe's sole open and take the blade."},
      {"iner2", "Drag the blade onto the box to cut it open; take the T-shirt inside."},
      {"iner3", "Each T-shirt gives one digit in its place: 1 2 3 4, for the four-dial box in room 2."},
      {"iner4", "The three-dial chest (room 2) starts 1 3."},
      {"iner5", "Tap the hand bag open and take the puzzle."},
      {"iner6", "The three-dial chest (room 2) ends with 2."},
      {"iner7", "Read it: the man wants his cap, tie, shirt and pant. Then dress him in his close-up."},
      {"iner8",
       "Once the pink clue paper has been read, drag the cap, tie, shirt and pant onto the man; take the "
       "coin he "
       "gives."},
      {"iner9", "The switch panel (room 3): switches 2 3 4 5 6 8 9 11 on, the others off."},
      {"iner10", "The document shows the way out: tap the door."},
  };
}

}  // namespace shell::hints
