/*
 * Returns the hint texts for level 13, grouped into three rooms with the iner rows last. Codes are
 * mostly found on one page and set on another, such as 3 4 1 2 from the skull in zoom14 to the
 * lock in zoom24. Solving loops back through the rooms: the coins win a tool in room 2, which with
 * room 3's hammer opens the box in room 1, whose paper solves the rings in room 3.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 13's pages: one per room, and one for each view or close-up with something to do.
HintPages level13() {
  // The turns in zoom20 have to yield the tiles listed in iner2: one turn for ring 1, two for ring
  // 2, five for ring 3 and three for ring 5. Ring 4 gets no turn, yet its star is still part of
  // the goal. The sword won there can be taken in zoom20 or zoom29, but only once. The drawer text
  // is the same in zoom4, zoom5, zoom13 and zoom16, because zoom15 needs all four open. The
  // weights for zoom18 come from zoom11, zoom12, zoom24 and zoom26, and the buttons for zoom23
  // from zoom22, zoom28 and iner4.
  return {
      {"main1",
       "Look at the painting first: it holds the four-dial lock's code. Take the coin from the shelf, the "
       "stone from the rug and the weight from the bench; open little drawers A and B. The box, the skull "
       "and "
       "the weight stand are here too."},
      {"zoom1",
       "Set 5 4 7 1, shown on the painting of this room. Look at the painting first. Take the coin."},
      {"zoom2", "The four-dial lock's code: 5 4 7 1."},
      {"zoom3", "Take the coin."},
      {"zoom4", "Tap the little drawer to open it: the coin lock needs all four open."},
      {"zoom5", "Tap the little drawer to open it: the coin lock needs all four open."},
      {"zoom9",
       "Drag the tool onto the box to take the screws out, then the hammer to break the lid. Take the clue "
       "paper."},
      {"zoom10", "Take the stone."},
      {"zoom11", "Take the weight."},
      {"zoom14",
       "Drag the stone into the skull's eye. Its grin shows 3 4 1 2 for the skull lock, behind it."},
      {"zoom18",
       "Tap the stand to take its cover off, then drag the four weights onto it, one by one. Balanced, it "
       "shows 3 2 4 1 for the mirror lock."},
      {"zoom24", "Set 3 4 1 2, shown by the skull once the stone is in. Take the book and the weight."},
      {"main2",
       "The poster holds the three-dial lock's code. Take the coin from the chair; open little drawers C and "
       "D. The coin lock is here."},
      {"zoom6", "The three-dial lock's code: 3 6 9."},
      {"zoom7", "Take the coin."},
      {"zoom8", "Set 3 6 9, shown on the poster of this room. Look at the poster first. Take the coin."},
      {"zoom13", "Tap the little drawer to open it: the coin lock needs all four open."},
      {"zoom15",
       "Tap a coin in the column: each coin shows one digit, 7 6 2 3. Open the four little drawers, then set "
       "7 6 2 3. The coins go back; take the tool."},
      {"zoom16", "Tap the little drawer to open it: the coin lock needs all four open."},
      {"main3",
       "Take the hammer from the tool table and a sword from the wardrobe. The sword stand, the ring puzzle, "
       "the pot, the fire and the chest are here; the pot's view leads to the barrel and the cupboard."},
      {"zoom12", "Drag both swords onto the stand. It turns and gives a weight."},
      {"zoom17", "Take the hammer."},
      {"zoom19", "Take the sword."},
      {"zoom20",
       "Tap the clue paper in the column first. Then turn ring 1 once, ring 2 twice, ring 3 five times and "
       "ring 5 three times: the first tiles show a feather, a leaf, a ring, a star and a flower. Take the "
       "sword."},
      {"zoom21",
       "Tap the pot to lift its lid, then drag the clear tumbler into it: take the amber tumbler. The barrel "
       "and the cupboard open from here."},
      {"zoom22", "Drag the amber tumbler onto the fire to put it out. Take the button."},
      {"zoom23", "Drag the three buttons into the chest, one by one. Take the Glimmerpot."},
      {"zoom26", "Take the weight."},
      {"zoom27", "Take the clear tumbler."},
      {"zoom28", "Set 3 2 4 1, shown by the balanced weight stand in room 1. Take the key and the button."},
      {"zoom29", "Once the rings are solved the mirror holds the same sword, if it was not taken there."},
      {"iner1", "Each coin shows one digit of the coin lock in room 2: 7 6 2 3."},
      {"iner2", "The first tile of each ring: feather, leaf, ring, star, flower, for rings 1 to 5."},
      {"iner3", "Tap the Glimmerpot, type any wish into the field and tap OK."},
      {"iner4", "Drag the key onto the book to open it, then take the button."},
  };
}

}  // namespace shell::hints
