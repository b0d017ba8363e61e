/*
 * Returns level 22's hints as name and text pairs, made afresh on each call. The level has fifteen
 * rooms around a hub, room 3, and most rooms have just one or two views, so the main pages are
 * short and serve mainly to say what is there. Items and codes travel between distant rooms, and
 * the texts therefore name the room a clue comes from. Room 14 has a page too, so a player who
 * asks there is told that there is nothing to do.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 22's pages: one per room, and one for each view or close-up with something to do.
HintPages level22() {
  // The five-dial chest (zoom16) joins 6 2 4 from zoom20 and 3 5 from zoom19 into 6 2 4 3 5. Other
  // answers are written twice and must match: 2 3 4 5 6 in zoom13 and iner3, 1 3 1 4 3 2 in zoom22
  // and zoom23, 10 8 4 4 in zoom7 and iner2, and the nine switch positions in zoom15 and iner1.
  // The sand pit (zoom21) needs the magnet before the shovel, so both the candle (zoom18) and the
  // six-dial safe (zoom22) come earlier. The page zoom17 follows zoom23 because the tiles are
  // reached through the lid under the calendar.
  return {
      {"main1",
       "Take the axe. Its views: the welcome sign, the log pile and the small cupboard. Room 2 is next "
       "door."},
      {"zoom2", "Drag the axe onto the log; take the mushroom."},
      {"zoom5", "Tap the cupboard open and take the silver key."},
      {"main2", "Its views: the soup pot and the locked door."},
      {"zoom3", "Drag the mushroom into the pot; take the brass key."},
      {"zoom4", "Drag the brass key onto the keyhole, then go through into room 3."},
      {"main3", "The hub: buttons to room 1 and rooms 4 to 15. Its views: the note, the chest and the safe."},
      {"zoom8", "The four-dial safe's code: 2 10 1 7."},
      {"zoom6", "Drag the silver key onto the chest; take the letter. Tap it in the column."},
      {"zoom9", "The safe opens with 2 10 1 7 (the note); take the screwdriver."},
      {"main4", "Its views: the screwed hatch, the sink and the dry plant."},
      {"zoom10", "Drag the screwdriver onto the hatch; take the bucket."},
      {"zoom11", "Drag the bucket into the sink; take the water bucket."},
      {"zoom12", "Drag the water bucket onto the plant; take the ball. Tap it in the column."},
      {"main5", "Its views: the five-dial box, the switch cover and the nine switches."},
      {"zoom13", "The box opens with 2 3 4 5 6, shown on the ball; take the clue piece."},
      {"zoom14", "Tap the cover: the nine switches get their power."},
      {"zoom15", "Set the switches to 2 3 3 3 3 2 2 2 3, as the letter says (the cover must be open first)."},
      {"main6", "Its view: the five-dial chest."},
      {"zoom16", "The chest opens with 6 2 4 3 5: the poster in room 9 and the painting in room 8."},
      {"main7", "Its view: the big candle."},
      {"zoom18", "Drag the lighter onto the candle; take the magnet."},
      {"main8", "Its view: the painting."},
      {"zoom19", "The last two dials of the five-dial chest: 3 5."},
      {"main9", "Its view: the poster."},
      {"zoom20", "The first three dials of the five-dial chest: 6 2 4."},
      {"main10", "Its view: the sand pit."},
      {"zoom21", "Drag the magnet onto the pit first, then the shovel; take the clue piece."},
      {"main11", "Take the lighter."},
      {"main12", "Its view: the six-dial safe."},
      {"zoom22", "The safe opens with 1 3 1 4 3 2 (the calendar in room 13); take the shovel."},
      {"main13", "Its view: the calendar, with a lid under it."},
      {"zoom23", "The calendar reads 1 3 1 4 3 2. Tap the lid open, then go through to the picture tiles."},
      {"zoom17",
       "Tap a tile beside the empty place to slide it. Make each column one picture (the card in the column "
       "shows "
       "the goal): star, heart, flower, fish, leaf, gem from left to right, the place above empty."},
      {"main14", "Nothing to do here."},
      {"main15", "Its view: the four-dial chest."},
      {"zoom7", "The chest opens with 10 8 4 4, the four clue pieces put together; take the card."},
      {"iner1", "The letter gives the nine switches' positions: 2 3 3 3 3 2 2 2 3."},
      {"iner2", "The clue pieces you hold show here; all four together read 10 8 4 4."},
      {"iner3", "The ball gives the five-dial box's code: 2 3 4 5 6."},
      {"iner4", "The card shows the picture tiles' goal: a column of each picture."},
  };
}

}  // namespace shell::hints
