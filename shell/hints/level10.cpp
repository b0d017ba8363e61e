/*
 * Returns the hint texts for level 10, arranged by room, with the iner rows placed inside the room
 * groups instead of at the end. The rows follow the solving steps more than the numbers, so zoom7,
 * which yields the tool, comes before zoom3, which uses it. Items are chained across pages:
 * magnet, stick and wire become the tied magnet in iner1, which wins the lever in zoom5 that opens
 * the way in zoom6.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 10's pages: one per room, and one for each view or close-up with something to do.
HintPages level10() {
  // The swaps in zoom10 must keep their order. Read as places, four to a row, they carry the piece
  // at 5 to 1, 2, 3 and then 4, the top right corner zoom9 wants for the house. The piece from 1
  // lands at 5, just below, and 7-8 then 7-11 brings the piece from 8 into the bottom row. 4-5
  // would cross a row's end and is not allowed. The switch setting is told twice, in zoom23 and
  // iner4. The four bulbs come from main2's lamp stand, zoom15, zoom16 and zoom21.
  return {
      {"main1",
       "Take the stick (corner) and the tool (work bench); the note on the wall gives a code. The tool gate, "
       "the lever niche and the lever gate stand below: the lever gate leads to room 2. Room 4 is down."},
      {"zoom1", "Two game portal pages; nothing for the escape."},
      {"zoom2", "Take the stick. Tap it in the column to look at it."},
      {"zoom7", "Take the tool."},
      {"zoom3", "Tap the gate open, then drag the tool onto it. The tool comes back; take the magnet."},
      {"zoom4", "Take the wire."},
      {"zoom5", "Drag the tied magnet (from the stick's close-up) into the niche and take the lever."},
      {"zoom6", "Drag the lever into the gate, then tap the gate. Its button leads to room 2."},
      {"zoom8", "The four-dial safe in room 2 opens with 2 4 1 3."},
      {"iner1", "Drag the magnet onto the stick, then the wire; take the tied magnet."},
      {"main2",
       "Take a grey stone (shelf), the black stone (pedestal) and a bulb (lamp stand). The painting shows "
       "the "
       "picture puzzle's goal; the stone slots, the four-dial safe and the picture puzzle are here too."},
      {"zoom9",
       "The picture as the puzzle should show it: house top right, star below tile 1, tree in the "
       "bottom row."},
      {"zoom10",
       "Tap a tile, then one beside it (not across a row's end) to swap them: 1-5, 1-2, 2-3, 3-4, 7-8, 7-11. "
       "Look at the painting first."},
      {"zoom15", "Set 2 4 1 3 (the note in room 1) and take the bulb."},
      {"zoom17", "Drag in the four stones the niche gave; take the joystick."},
      {"iner2",
       "With all four coloured stones taken, drag the tool onto the niche, then the black stone. Take the "
       "four "
       "stones it gives."},
      {"main3",
       "Tap the stone box for a stone. The poster gives the five-dial code; the holes, the bulb box, the "
       "fuse "
       "slot and two more locks are here."},
      {"zoom14", "Tap the box open and take the stone."},
      {"zoom16", "Set 2 4 5 4 3 (the poster) and take the battery and the bulb."},
      {"zoom19", "The five-dial box opens with 2 4 5 4 3."},
      {"zoom18", "Drag in the toy car, then the second joystick, then tap. The holes show the chest's code."},
      {"zoom21", "Set 8 6 9 10 (shown in the opened holes); take the bulb and the clue paper."},
      {"zoom23",
       "Tap the lid, drag in the four bulbs, then set switch 1 off (closed) and switches 2, 3, 4 on (open). "
       "Read the clue paper first."},
      {"zoom24", "Drag the fuse in: the eight-dial code shows."},
      {"zoom25", "Set 3 6 8 11 5 2 7 4 (shown with the fuse in) and take the lever."},
      {"iner3",
       "Tap the joystick open, tap the battery cover, drag in both batteries, tap it shut; take the "
       "second joystick."},
      {"iner4", "Switch 1 closed, switches 2, 3 and 4 open: bulb 1 dark, bulbs 2 to 4 lit."},
      {"main4",
       "Take a stone (stool) and a battery (crate). The final gate is here; the arrow goes back up."},
      {"zoom22", "Take the battery."},
      {"zoom29", "Take the stone."},
      {"zoom26", "Drag the second lever (eight-dial lock) into the gate, then tap it."},
  };
}

}  // namespace shell::hints
