/*
 * Returns a fixed table that pairs page names of level 25 with the text that helps a player there.
 * Nothing is computed or remembered: a call builds the table anew from the literals. The entries
 * depend on one another through what they say, since an item or code found on one page is used on
 * another. Three planks, one from each room, open up the path, and a chain of tools and clue
 * pieces ends in the boat part that takes the player home.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 25's pages: one per room, and one for each view or close-up with something to do.
HintPages level25() {
  // Two codes are written twice and must stay equal: 6 9 3 on zoom16 and zoom24, 2 1 3 on iner5
  // and zoom27. One chain runs from the cutter (zoom24) to the grey hook (zoom26), the fishing
  // hook (iner3), the shoe (zoom28) and the blue clue piece (iner4), which joins the yellow one
  // (zoom30) to give 2 1 3. Rename an item on one page and the others of its chain must follow.
  return {
      {"main1", "The hammer, three flowers, the spade, the flower box and the boat are here."},
      {"zoom1", "Take the hammer: it breaks the clay pot later."},
      {"zoom2", "Take the red flower for the flower box."},
      {"zoom3", "Take the yellow flower for the flower box."},
      {"zoom4", "Take the purple flower for the flower box."},
      {"zoom5", "Drag the three flowers into the box, in any order; take the plank."},
      {"zoom6", "Take the spade: the garden bed in room 2 needs it first."},
      {"zoom32", "Drag the boat part onto the boat to row home."},
      {"main2",
       "Stone, nut, sticks, leaf, frog; the garden bed, the tree stump, the birds and the carved stone."},
      {"zoom9", "Take the stone for the garden bed."},
      {"zoom10", "Take the brown nut; tap it in the column and crack it with the brown stick."},
      {"zoom11", "Take the three green sticks: they go into the garden bed."},
      {"zoom12", "Take the leaf for the garden bed."},
      {"zoom13", "Take the brown stick: it cracks the brown nut."},
      {"zoom14",
       "In this order: spade, the three green sticks, leaf, stone, the pale kernel. The bed says what comes "
       "next."},
      {"zoom15", "Drag the dark red nut (from inside the golden nut) onto the stump; take the plank."},
      {"zoom16", "The GREEN wheel lock's code: 6 9 3."},
      {"zoom17", "Drag the frog onto the pond; take the bug."},
      {"zoom18", "Drag the bug onto the big bird; take the white feather."},
      {"zoom19", "Take the frog."},
      {"zoom20", "Drag the worm onto the small bird; take the blue feather."},
      {"main3",
       "The worm and a feather, the feather box, the path, a wheel lock, the rope, grass and water."},
      {"zoom21", "Take the worm and the orange feather."},
      {"zoom22", "Drag the three feathers into the box; take the plank."},
      {"zoom23", "Lay the three planks, in any order. Then go on to the stone box or the clay pot."},
      {"zoom24", "Set 6 9 3 (the carved stone in room 2); take the cutter."},
      {"zoom25", "Take the rope; tap it in the column and tie the grey hook to it."},
      {"zoom26", "Drag the cutter onto the grass; take the grey hook."},
      {"zoom27", "Set 2 1 3 (the clue pieces put together); take the boat part."},
      {"zoom28", "Drag the fishing hook onto the water; take the shoe."},
      {"zoom29", "Take the knife: it opens the shoe."},
      {"zoom30", "Drag the hammer onto the pot; take the yellow clue piece."},
      {"iner1", "Drag the brown stick onto the nut; take the pale kernel."},
      {"iner2", "Take the dark red nut: it goes onto the tree stump."},
      {"iner3", "Drag the grey hook onto the rope; take the fishing hook."},
      {"iner4", "Drag the knife onto the shoe; take the blue clue piece."},
      {"iner5", "Drag the blue clue piece onto this one: the BLUE wheel lock's code, 2 1 3."},
  };
}

}  // namespace shell::hints
