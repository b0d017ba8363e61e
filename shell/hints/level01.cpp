/*
 * Supplies level 1's hint texts as a list of scene label and text, with no state of its own. The
 * table in hint_pages.cpp calls the function once and keeps the result; lookups then compare the
 * game clip's current label with each page's label, character for character. A label that differs
 * even in case is not found, and the hint button then does nothing in that scene.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 1's pages: one per room, and one for each view with a puzzle.
HintPages level01() {
  // A page's number is its place in this list: "main1" is page 1, "zoom6" page 2, "main2" page 3
  // and "iner11" page 17. Bought hints are stored under that number, and the panel's page clip
  // goes to the frame of the same number. Putting a page in the middle would shift those after it,
  // so a player's paid hint would point at another scene's text; the order has to stay as it is.
  return {
      {"main1",
       "Collect four tomatoes: two lie in the pot and the basket, one in the cupboard, one in the chest. "
       "Read the note on the wall, then lay them on the plate in its colour order. Its key opens the door."},
      {"zoom6",
       "Left to right: red, orange, yellow, green, as the note shows. Press a slot to take a tomato back."},
      {"main2",
       "Open the book from the bookcase of room 1 (tap it in your items): a clue paper is inside. "
       "Its code opens the desk; the note in the desk opens the strongbox, which holds the door key."},
      {"zoom8", "The clue paper from the book says 6 3."},
      {"zoom9", "The desk's note says 3 5 2 5 4 2. It only opens once the desk is open."},
      {"main3",
       "Read the clue paper from the side table: a knob is folded inside. The knob opens the wall safe. "
       "Spray the silver plate from the safe to read the dresser's code; the feather from the dresser "
       "gives the low drawer's code. The drawer holds the key."},
      {"zoom17", "The sprayed silver plate shows 5 7 7 1."},
      {"zoom18", "The feather shows 2 4 6 8 9. The bookcase door in room 1 must be open."},
      {"main4",
       "Open the wall panel: its inside shows 4 2 5 3 1 for the panel lock, and that lock then shows "
       "the door lock's code 6 1 9 2 7."},
      {"main5",
       "Take the buttons from the red box, the blue box and the vase and drop them on the coin slot. "
       "The picture board it gives shows 2 4 3 1 for its own lock; the key opens the door."},
      {"main6",
       "Use the lens from the sofa on the tiny print: 4 1 3 2 opens the four-dial box, whose key opens "
       "the locked case. Its screwdriver opens the radio and the speaker; the magnet frees a plate. "
       "The candle, lit and used, shows the letter lock's code."},
      {"zoom33", "Drag the lens onto the print and read the code while it shows. You get the lens back."},
      {"zoom40", "Drag the screwdriver onto the radio; tap the speaker in your items and use it there too."},
      {"iner12",
       "First the fire box, then the plate, then the water bottle. The washed plate shows 2 1 4 3 for the "
       "letter lock."},
      {"main7",
       "Read the clue paper from the envelope rack: the pair lock takes 4 and 6, 2 and 3, 1 and 5, "
       "each pair either way round. Its clue paper says 2 3 3 2 for the door lock."},
      {"main8",
       "Open the music box (lid, then handle) to unlock the cabinet; the book gives its code "
       "5 2 3 4 3 6 9 11. Put the soap, then the hook, into the water pot: the key opens the way out."},
      {"iner11", "First the soap, then the hook."},
  };
}

}  // namespace shell::hints
