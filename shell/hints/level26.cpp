/*
 * Supplies the hint texts of level 26 as a constant table, with a room's page followed by the
 * pages that belong to it. Two collections tie the rooms together: eight symbol halves make the
 * four door symbols, and four stars fill the box that holds the key to the final door.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 26's pages: one per room, and one for each view or close-up with something to do.
HintPages level26() {
  // Codes appear both where they are read and where they are set: 3 4 (zoom10, zoom3), 6 4 5
  // (zoom12, zoom8), 2 4 4 2 (zoom7, zoom11), 4 10 7 5 (zoom14, zoom15). On zoom16 the tiles start
  // as gem, heart, ring, crown; swapping the first and the third gives ring, heart, gem, crown.
  return {
      {"main1", "Halves, a star, two clues and two locks are here. Room 2 is to the right."},
      {"zoom1", "Take the green symbol half."},
      {"zoom2", "Take the green symbol half."},
      {"zoom3", "The two-dial box: its code is on the painting (3 4). It uncovers a niche in room 2."},
      {"zoom4", "Take the star for the star box."},
      {"zoom8", "The lock of the passage to room 3: its code is on the poster (6 4 5)."},
      {"zoom10", "The two-dial box's code: 3 4. Seeing it opens that lock."},
      {"zoom12", "The passage lock's code: 6 4 5. Look behind the poster too."},
      {"zoom13", "Take the blue symbol half."},
      {"zoom17", "Take the red symbol half."},
      {"zoom19", "Take the red symbol half."},
      {"main2", "A star, a half, the lock to room 4, the covered niche and the passage to room 3."},
      {"zoom5", "Take the star for the star box."},
      {"zoom6", "Take the blue symbol half."},
      {"zoom11", "The lock of the passage to room 4: its code is on the wall in room 3 (2 4 4 2)."},
      {"zoom14", "Tap the niche to open it: the four-dial chest's code is inside (4 10 7 5)."},
      {"main3", "The wall code, the soft ground and the passage to room 4 with the chest beside it."},
      {"zoom7", "The code of the lock to room 4: 2 4 4 2."},
      {"zoom15", "The four-dial chest: 4 10 7 5, once the niche in room 2 is open. Take the yellow half."},
      {"zoom21", "Drag the hook onto the ground; take the star it brings up."},
      {"main4", "A half, the tool rack, the star box and the symbol door."},
      {"zoom9", "Take the yellow symbol half."},
      {"zoom20", "Take the star and the hook."},
      {"zoom22", "Drag the four stars into the box, in any order; take the key."},
      {"zoom16",
       "Drag the four door symbols in. Then swap the tiles so each matches the symbol above it: ring, heart, "
       "gem, crown (swap the first and the third)."},
      {"main5", "The final door."},
      {"zoom23", "Drag the key onto the door."},
      {"iner1", "Each symbol joins once both its halves are taken: take the four door symbols, then Close."},
  };
}

}  // namespace shell::hints
