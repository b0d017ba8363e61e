/*
 * Builds the hint texts for level 6 as pairs of page name and text, and returns them by value with
 * no state kept between calls. The rows run room by room: a main row sums up the room, its
 * close-ups follow, and the iner rows close the list with the bare lock codes. Codes are plain
 * words inside the sentences, repeated on the page where the player finds them, on the lock's page
 * and mostly on an iner row. Nothing ties these copies together, so they agree only as long as
 * each edit touches all of them.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 6's pages: one per room, and one for each view or close-up with something to do.
HintPages level06() {
  // A changed code needs every copy changed: 2 4 6 5 7 stands in zoom22, zoom28 and iner4, and 6 3
  // 8 9 in zoom43 and zoom45. The zoom number does not tell the room, as zoom30 belongs to room 3
  // and zoom31 to room 2. Rooms 2 and 3 depend on each other: the paper in zoom38 (4 2 1 3) opens
  // zoom30, whose knife cuts the sack in zoom36, whose key opens zoom37. The wheels from zoom2,
  // zoom8 and zoom19 must be on zoom44's panel before zoom45's buttons work. Long texts are
  // adjacent literals joined by the compiler, so each piece needs its trailing space.
  return {
      {"main1",
       "Take the symbols from the shelf and the chair and the stick from the plant; the basket and the rug "
       "hold wheels, the desk a clue paper. The symbol panel takes five symbols. The painting shows the swap "
       "panel's order. The door needs a handle."},
      {"zoom1", "Take the symbol: it goes into the symbol panel."},
      {"zoom2", "Take the wheel; it goes onto the wheel panel in room 3 at the very end."},
      {"zoom3", "Take the stick and drag it onto the wardrobe."},
      {"zoom4", "Drag the stick onto the wardrobe: the long stick on top falls. Take it."},
      {"zoom5", "Drag the long stick onto the vase to fish out the symbol at its bottom."},
      {"zoom7", "Tap the drawer to open it and take the symbol."},
      {"zoom8", "Take the wheel; it goes onto the wheel panel in room 3 at the very end."},
      {"zoom9", "Take the clue paper and tap it in the column: it holds the four-dial safe's code."},
      {"zoom11", "Set 10 4 4 6, the code on the desk's clue paper. Look at the paper in your items first."},
      {"zoom12",
       "Drag the five symbols from room 1 onto the panel (shelf, chair, drawer, vase, safe). It opens and "
       "gives a clue paper for the covered box."},
      {"zoom14",
       "Tap the cover on the left to open it, then set 4 3 5 2 on the box, the code on the symbol panel's "
       "paper."},
      {"zoom16", "Set 3 6, the code on the covered box's paper. Look at the paper first. It gives a handle."},
      {"zoom17",
       "The swap panel's order, row by row: four gems, four leaves, four stars, four hearts (yellow, green, "
       "red, blue)."},
      {"zoom18", "Drag the handle from the two-dial drawer onto the door: it opens the way into room 2."},
      {"main2",
       "Take the symbol from the bench and the screwdriver from the toolbox; the cart holds a wheel. The "
       "vent, "
       "two covered locks, the swap panel, the sack and the jewel box are here. The second door needs a "
       "handle."},
      {"zoom19", "Take the wheel; it goes onto the wheel panel in room 3 at the very end."},
      {"zoom20", "Take the symbol: it goes into the swap panel."},
      {"zoom21", "Take the screwdriver and drag it onto the vent."},
      {"zoom22", "Drag the screwdriver onto the vent and take the scroll. Tap it: 2 4 6 5 7."},
      {"zoom28", "Tap the cover to open it, then set 2 4 6 5 7, the scroll's code. It gives a book."},
      {"zoom31",
       "Drag the two symbols onto the panel: the one from the bench and the one from the covered box. Then "
       "tap two tiles to swap them until the rows match the painting in room 1: gems, leaves, stars, hearts. "
       "Look at the painting first. It gives a handle."},
      {"zoom32", "Drag the handle from the swap panel onto the door: it opens the way into room 3."},
      {"zoom33", "Tap the cover to open it, then set 10 7 1 1, the book's code. It gives a symbol."},
      {"zoom36", "Drag the knife from room 3's safe onto the sack and take the key."},
      {"zoom38", "Tap the jewel box to open it and take the clue paper: 4 2 1 3."},
      {"main3",
       "The pipe, the cabinet, the cupboard, a safe, a covered chest and the laptop are here. A camera "
       "hides the final panel until the laptop is unlocked; the wheel panel is the way out."},
      {"zoom30",
       "Set 4 2 1 3, the code on the jewel box's paper. Look at the paper first. It gives a knife."},
      {"zoom35", "Tap the cupboard to open it and take the clue paper: 2 6 4 7."},
      {"zoom37", "Drag the key from the sack onto the cabinet and take the flue plunger."},
      {"zoom40",
       "Tap the lid to open the laptop, then set 9 6 7 9, the password on the ID card. Look at the card "
       "first. The camera goes."},
      {"zoom42",
       "Tap the cover to open it, then set 2 6 4 7, the cupboard paper's code. It gives an ID card."},
      {"zoom43", "Drag the flue plunger onto the pipe: behind it, 6 3 8 9 for the final panel."},
      {"zoom44",
       "Drag the three wheels onto the panel (from the basket, the rug and the cart). Then press the final "
       "panel's buttons: they bring you back here and the wall opens."},
      {"zoom45",
       "Set 6 3 8 9, shown behind the pipe once it is cleared. Then press all three buttons; they do nothing "
       "until the three wheels are on the wheel panel."},
      {"iner1", "The four-dial safe in room 1: 10 4 4 6."},
      {"iner2", "The covered box in room 1: 4 3 5 2."},
      {"iner3", "The two-dial drawer in room 1: 3 6."},
      {"iner4", "The covered chest in room 2: 2 4 6 5 7."},
      {"iner5", "The covered box in room 2: 10 7 1 1."},
      {"iner6", "The four-dial safe in room 3: 4 2 1 3."},
      {"iner7", "The covered chest in room 3: 2 6 4 7."},
      {"iner8", "The laptop's password: 9 6 7 9."},
  };
}

}  // namespace shell::hints
