/*
 * Returns the hint texts for level 11, room by room, with three iner rows at the end. Most locks
 * are fed by collecting a set: two weights, three diamonds, four coins, four seeds and four eggs,
 * gathered across the rooms. The sets build on each other, since the coins and diamonds lead to
 * seeds, and the seeds with the chemical make the pot show the code for one of the eggs. A text
 * that names a count relies on the other rows handing out that many.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 11's pages: one per room, and one for each view or close-up with something to do.
HintPages level11() {
  // Equal digits here do not mean the same lock. 3 5 7 2 opens both the weights safe in zoom2,
  // shown by zoom3, and the pot box in zoom23, shown by zoom22. 2 4 1 3 opens both the lever box
  // in zoom18 and the egg box in zoom27, so a blind search and replace would alter an unrelated
  // puzzle. The lever code is put together by dial: zoom7 gives 2, zoom10 gives 4, zoom12 gives 1
  // and zoom14 gives 3. The egg box also needs zoom28's switches on first. The four seeds come
  // from zoom5, zoom17, zoom20 and zoom21.
  return {
      {"main1",
       "Take the weight from the scales, the diamond from the shelf; open the small box. The painting holds "
       "a "
       "code; the weights safe, the seed safe, the bowl box and the letter box are locks; lever A and the "
       "four "
       "switches are here too."},
      {"zoom1", "Tap the small box: it opens at once. Take the diamond."},
      {"zoom2",
       "Set 3 5 7 2, shown by the scales with both weights on. Once open it shows 2 5 3 4 for the seed "
       "safe."},
      {"zoom3",
       "Take the weight, then drag both weights onto the scales, one after the other: 3 5 7 2 shows."},
      {"zoom5", "Set 2 5 3 4, shown inside the open weights safe. Take the seed."},
      {"zoom7",
       "Pull the lever and watch it: it shows dial 1 of the lever box, 2. Pull again to see it again."},
      {"zoom8", "Take the diamond."},
      {"zoom13", "The painting safe's code: 3 5 4 2."},
      {"zoom20", "Set 2 4 3, shown in the Liquid Bowl once it holds all three diamonds. Take the seed."},
      {"zoom24", "Set 2 1 4 3, shown by the clue paper in the paper holder of room 3. Take the egg."},
      {"zoom28", "Turn on all four switches: the egg box in room 3 needs them."},
      {"main2",
       "Take the diamond from the table, the Liquid Bowl from the desk, a coin from the chair, the clue "
       "paper "
       "from the bookcase and an egg from the cabinet. Open the cupboard; look in the vase. Lever D, the "
       "painting safe and the pot box are here."},
      {"zoom6", "Tap the cupboard to open it and take the coin."},
      {"zoom9", "Take the diamond."},
      {"zoom11", "Take the Liquid Bowl, then tap it in the column to look into it."},
      {"zoom14", "Pull the lever and watch it: it shows dial 4 of the lever box, 3."},
      {"zoom15", "Take the coin."},
      {"zoom19", "Take the coin from the vase."},
      {"zoom21", "Set 3 5 4 2, the painting's code in room 1. Look at the painting first. Take the seed."},
      {"zoom23", "Set 3 5 7 2, shown on the leaves of the grown flower pot in room 3. Take the egg."},
      {"zoom26", "Take the clue paper."},
      {"zoom30", "Take the egg."},
      {"main3",
       "Take the weight from the floor, a coin from the sofa and an egg from the basket. Levers B and C, the "
       "coin chest, the lever box, the flower pot, the paper holder and the egg box are here."},
      {"zoom4", "Take the weight."},
      {"zoom10", "Pull the lever and watch it: it shows dial 2 of the lever box, 4."},
      {"zoom12", "Pull the lever and watch it: it shows dial 3 of the lever box, 1."},
      {"zoom16", "Take the coin."},
      {"zoom17", "Drag the four coins onto the chest, one by one. It opens after the fourth: take the seed."},
      {"zoom18", "Pull all four levers first; their dials give 2 4 1 3. Take the chemical."},
      {"zoom22",
       "Drag the four seeds onto the pot, one at a time, then the chemical. It grows and shows 3 5 7 2 for "
       "the "
       "pot box."},
      {"zoom25", "Tap the cover to open the holder, then drag the clue paper in: it shows 2 1 4 3."},
      {"zoom27",
       "Turn on the four switches in room 1, then set 2 4 1 3, what the eggs show. Take the scroll and go "
       "through to the way out."},
      {"zoom29", "Take the egg."},
      {"zoom31", "Tap the door to leave."},
      {"iner1", "Drag the three diamonds into the bowl, one at a time: 2 4 3 shows, for the bowl box."},
      {"iner2", "Each egg shows one dial of the egg box. Find all four: together they give 2 4 1 3."},
      {"iner3", "The scroll shows a picture; it may be another one next time."},
  };
}

}  // namespace shell::hints
