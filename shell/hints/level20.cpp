/*
 * Returns the hints for level 20's eight rooms as a new list of name and text pairs. The rooms
 * form a line, so the list also runs roughly in playing order: the pages of one room lead to the
 * key or lock that opens its door, and the next main page starts by using it. Unlike a plain list
 * of codes, the lock pages tell the player to look at the clue or finish the related puzzle first,
 * then give the digits. The close-up page iner1 stands among room 3's views, next to the Apple it
 * belongs to, instead of at the end.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 20's pages: one per room, and one for each view or close-up with something to do.
HintPages level20() {
  // Full sets come from the pages just before their puzzle: green buttons from zoom3, zoom4 and
  // zoom5 for zoom6, weights from zoom8 to zoom11 for zoom12, bulbs from zoom40, zoom41, zoom42
  // and zoom44 for zoom45. The eight-dial code crosses rooms: zoom29 sets the order sun, moon,
  // star, tree, and the pairs 2 6 (zoom4), 5 9 (zoom32), 2 1 (zoom20) and 4 3 (zoom32) join into
  // the 2 6 5 9 2 1 4 3 of zoom30. Changing the order or one pair means editing zoom30 twice, in
  // its list of pairs and in the joined code.
  return {
      {"main1",
       "Eight rooms, each door opening the next. Here: a note, a four-dial lock, a shelf, a side table, a "
       "cupboard and the gauge box, whose key opens this room's door."},
      {"zoom1", "The four-dial lock's code: 2 5 8 10."},
      {"zoom2", "Look at the note first, then set 2 5 8 10 and take the key."},
      {"zoom3", "Take the green button."},
      {"zoom4", "Take the green button. The picture shows the sun's two dials: 2 6."},
      {"zoom5", "Tap the cupboard open and take the green button."},
      {"zoom6",
       "Drop the key on the key hole, then the three green buttons on the sockets. Then tap each Stop button "
       "while its needle stands on the green band; a tap off the band does nothing. Take the key."},
      {"main2", "Drag the key from the gauge box onto the door, then tap the door open."},
      {"zoom8", "Take the weight."},
      {"zoom9", "Tap the planter open and take the weight."},
      {"zoom10", "Tap the drawer open and take the weight."},
      {"zoom11", "Take the weight."},
      {"zoom12", "Drop the four weights on the holder. Full, it shows 4 5 2 3."},
      {"zoom13", "Fill the weight holder first, then set 4 5 2 3 and take the key."},
      {"main3",
       "Drag the safe's key onto the door, then tap it open. The Apple's close-up opens from the column."},
      {"zoom15", "Tap the small box open and take the knife."},
      {"zoom16", "Take the Apple, then tap it in the column to look at it."},
      {"iner1",
       "Drop the knife on the apple: cut open, it shows 7 4 6 9. Set the lock beside it to 7 4 6 9 and take "
       "the "
       "screw driver."},
      {"zoom18", "Look at the poster first, then set 3 2 4 1 and take the screw driver."},
      {"zoom19", "The four-dial chest's code: 3 2 4 1."},
      {"zoom20", "The picture shows the star's two dials: 2 1."},
      {"zoom21", "Drop the blue screw driver on the panel, then the orange one. Take the key."},
      {"main4", "Drag the screw panel's key onto the door, then tap it open."},
      {"zoom23", "Tap the cupboard open and take the red button."},
      {"zoom24", "Tap the chest open and take the red button."},
      {"zoom25", "Tap the box open and take the red button."},
      {"zoom26", "Take the red button."},
      {"zoom27",
       "Drop the four red buttons on the panel. Full, it shows 4 3 2 1: set its dials and take the key."},
      {"main5", "Drag the button panel's key onto the door, then tap it open."},
      {"zoom29", "The eight dials take two numbers for each symbol, in this order: sun, moon, star, tree."},
      {"zoom30",
       "Look at the chart and the four pictures first (sun 2 6, moon 5 9, star 2 1, tree 4 3), then set "
       "2 6 5 9 2 1 4 3 and take the key."},
      {"zoom31", "Tap the drawer open and take the remote. Drop it on the TV to change its channels."},
      {"zoom32", "The pictures show the moon's two dials, 5 9, and the tree's, 4 3."},
      {"main6", "Drag the eight-dial lock's key onto the door, then tap it open."},
      {"zoom34", "Take the magnifier."},
      {"zoom35",
       "Drop the magnifier on the glass case: it shows the tiles' order, star heart leaf fish bird, and "
       "gives "
       "the magnifier back."},
      {"zoom36",
       "After using the magnifier on the glass case, tap two tiles to swap them until they read star heart "
       "leaf fish bird from the left."},
      {"zoom37", "The tile panel's code: 7 5 9."},
      {"zoom38", "Solve the tile puzzle first, then set 7 5 9 and take the key."},
      {"main7",
       "Drag the three-dial lock's key onto the door. Once the door lock is solved this door opens."},
      {"zoom40", "Take the bulb."},
      {"zoom41", "Tap the crate open and take the bulb."},
      {"zoom42", "Tap the basket open and take the bulb."},
      {"zoom43", "Tap the cover open: 4 6 8 10."},
      {"zoom44", "Open the cover first, then set 4 6 8 10 and take the bulb."},
      {"zoom45",
       "Drop the four bulbs on the sockets, then turn each switch on: the lit bulbs show 5, 2, 3 and 4. A "
       "switch does nothing while its socket is empty."},
      {"zoom46", "Light all four bulbs first, then set 5 2 3 4: the door of this room opens."},
      {"main8", "The exit door: the button on it leads to its lock."},
      {"zoom48", "Take the pencil."},
      {"zoom49", "Tap the pencil box open and take the pencil."},
      {"zoom50", "Tap the pencil case open and take the pencil."},
      {"zoom51", "The four-dial drawer's code: 2 5 3 4."},
      {"zoom52", "Look at the note first, then set 2 5 3 4 and take the pencil."},
      {"zoom53",
       "Drop each pencil on the board once: the drawings show 2, 4, 6 and 8; each pencil comes back."},
      {"zoom54", "Draw with all four pencils first, then set 2 4 6 8: the exit door opens."},
  };
}

}  // namespace shell::hints
