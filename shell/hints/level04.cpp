/*
 * Returns level 4's hint pages, grouped by room, with the close-ups of items at the end. A room's
 * page comes before those of its views, and gives a summary while they give the single steps. The
 * grouping is for the reader alone: the lookup goes through the list by label and takes the first
 * match, so two pages with one label would leave the second unreachable. The page number that
 * results also selects the panel's frame and keys the stored purchase, so pages have to keep their
 * places even where the numbers in the labels jump, as from "zoom7" to "zoom16".
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 4's pages: one per room, and one for each view or close-up with something to do.
HintPages level04() {
  // Two locks gather their answers from several pages, which must change together. The six-dial
  // safe in "zoom15" is 2 1 from "zoom11", 4 3 from "zoom7" and 4 2 from "iner4", read in dial
  // order as 2 1 4 3 4 2. The ball box in "zoom28" takes 8 and 6 from "zoom25" and 7 from "iner6".
  // Its tiles are star gem from "zoom26", heart star from "zoom27", heart gem from its own card
  // and star gem from "zoom29". Simpler pairs are "zoom3" with "iner1" and "zoom14" with "zoom18".
  return {
      {"main1",
       "Take the crushed paper from the screwed plate's view, the symbols from the rug and the cupboard, the "
       "balls from the drawer and the toy box. The calendar, the painting and the poster hold clues for the "
       "ball box in room 2."},
      {"zoom1", "Tap the drawer to open it and take the ball."},
      {"zoom2", "Tap the wall panel to open it: the four-dial safe works only then."},
      {"zoom3",
       "Set 9 5 7 3, the numbers on the crushed paper, once the wall panel is open. It gives a screw "
       "driver."},
      {"zoom4", "Tap the toy box to open it and take the ball."},
      {"zoom5", "Take the crushed paper. Drag the screw driver onto the plate and take the key behind it."},
      {"zoom6", "Drag the key from behind the screwed plate onto the small lock box and take the ball."},
      {"zoom7", "Tap the cabinet: its inside shows the six-dial safe's dials 3 and 4 (4 3)."},
      {"zoom16", "Take the symbol from the rug."},
      {"zoom21", "Tap the cupboard to open it and take the symbol."},
      {"zoom25", "The ball box's first two dials: 8 and 6. The third is on the plate."},
      {"zoom26", "The ball box's tiles 1 and 2: a blue star, a green gem."},
      {"zoom27", "The ball box's tiles 3 and 4: a red heart, a blue star."},
      {"main2",
       "Take the books, the pot, the pencil and a symbol; the basket and the bookcase open. The clock holds "
       "the six-dial safe's first two dials. The symbol panel, the four-dial chest, the six-dial safe and "
       "the "
       "ball box are locks."},
      {"zoom8", "Tap the basket to open it and take the ball."},
      {"zoom9", "Tap the bookcase to open it and take the book: look at it in your items."},
      {"zoom10", "Take the book."},
      {"zoom11", "The six-dial safe's dials 1 and 2: 2 and 1."},
      {"zoom12", "Take the pot and look at it in your items: it hides a coin."},
      {"zoom13", "Take the pencil: it is for the book from the bookcase."},
      {"zoom14", "Set 3 6 2 4, shown on the symbol panel once all four symbols are in. It gives a key."},
      {"zoom15",
       "Set 2 1 4 3 4 2: the clock shows dials 1-2, the cabinet in room 1 dials 3-4, the opened book dials "
       "5-6. Look at all three first. It gives a ball."},
      {"zoom17", "Take the symbol from the table."},
      {"zoom18", "Drag the four symbols onto the panel (rug, table, cupboard, vase). It then shows 3 6 2 4."},
      {"zoom28",
       "Set the dials to 8 6 7 (calendar and plate, look at the plate in your items first). Then drag the "
       "six "
       "balls in. Then tap two tiles to swap them until the tiles show what the painting, the poster, this "
       "view's card and the exit door's card say: star gem heart star / heart gem star gem. Tiles 1-4 are on "
       "top. The tiles work only once all four cards have been seen; come back if they do not react."},
      {"main3",
       "Take the symbol from the vase and the fruit bowl from the bench. The window frame opens on a note. "
       "The big lock box needs the key from the four-dial chest; the exit door needs the ball box's key."},
      {"zoom19", "Take the symbol from the vase."},
      {"zoom20", "Drag the key from the four-dial chest onto the big lock box and take the ball."},
      {"zoom22", "Tap the window frame: the note gives the order of the fruit bowl's buttons."},
      {"zoom23", "Take the fruit bowl and look at it in your items."},
      {"zoom29",
       "The card shows tiles 7 and 8: a blue star, a green gem. Drag the key from the ball box onto the "
       "door."},
      {"iner1", "The four-dial safe's code: 9 5 7 3."},
      {"iner2", "An old book with blank pages; the other book is the one to open."},
      {"iner3", "Tap the pot's lid and take the coin."},
      {"iner4",
       "Tap the cover twice, drag the coin onto the slot, tap the stuck page, then drag the pencil onto it: "
       "dials 5 and 6 of the six-dial safe show (4 2)."},
      {"iner5",
       "Open the window frame in room 3 first. Then press 1 six times, 2 twice, 3 three times and 4 six "
       "times. A wrong press starts again from the beginning. It gives a plate."},
      {"iner6", "The ball box's third dial: 7."},
  };
}

}  // namespace shell::hints
