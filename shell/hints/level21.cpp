/*
 * Builds level 21's hints, a list of page names with their texts, from constants alone. Room 1
 * holds most of the pages, and they are ordered roughly by the steps of its solution rather than
 * by number. Rooms 2 and 3 follow, then the iner pages for the Scrolls, the pot, the Box and the
 * gun. Page names have to be kept exactly as written, including zoom3a, the one name with a letter
 * after its number.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 21's pages: one per room, and one for each view or close-up with something to do.
HintPages level21() {
  // Room 1 can't be finished alone: the nest (zoom19) needs four eggs, from zoom1, zoom11, zoom15
  // and zoom18, and the last of these is in room 3, where the axe (zoom24) digs up the worm
  // (zoom17) that brings the bird. The three bugs for zoom12 come from zoom6, zoom7 and zoom11,
  // and the full box shows 1 6 9 6 for zoom14. The axe comes back after digging because zoom3a
  // needs it again with the paddle. The page zoom29 covers the other ending of the shark hunt,
  // reached after two misses and a third tap, so its steps don't belong to the normal path.
  return {
      {"main1",
       "Most of the garden is here: the sign, the lid, the tool rack, the tree, the well, the bin, the "
       "sewing "
       "box, the plant, the flower bed, the log, the bug box, the grass, the nest, two locks and the door to "
       "room 2. Room 3 is next door."},
      {"zoom16", "The sign gives the egg box lock's code: 5 3 4 2."},
      {"zoom1", "The egg box lock opens with 5 3 4 2 (the sign). Take the egg."},
      {"zoom21",
       "Tap the lid open before you unroll the cream Scroll: its buttons only work with the lid open."},
      {"zoom5", "Take the hacksaw."},
      {"zoom6", "Drag the hacksaw onto the tree; take the bug that falls out."},
      {"zoom13", "Take the empty can."},
      {"zoom9", "Drag the empty can onto the well; take the full can."},
      {"zoom8", "Tap the sewing box open and take the scissor."},
      {"zoom10", "Drag the water-filled can onto the plant first, then the scissor. Take the four flowers."},
      {"zoom11", "Drag the four flowers onto the flower bed. Take the egg and the bug."},
      {"zoom7", "Take the bug."},
      {"zoom12", "Drag the three bugs onto the bug box. The full box shows the scroll safe's code: 1 6 9 6."},
      {"zoom14", "The scroll safe opens with 1 6 9 6 (the full bug box). Take the cream Scroll."},
      {"zoom15", "Take the egg."},
      {"zoom19", "Drag the four eggs onto the nest. Take the gold key."},
      {"zoom20", "Drag the gold key onto the door, then go through into room 2."},
      {"zoom4", "Take the digger."},
      {"zoom2", "Drag the digger onto the mud; take the paddle for the end."},
      {"main2",
       "The shark pool, the cabinet, the poster, the scroll chest, the shelf with the pot, the calendar and "
       "a "
       "trapdoor that stays shut unless the shark hunt goes wrong."},
      {"zoom28", "The poster gives the scroll chest's code: 8 3 2 1."},
      {"zoom22", "The scroll chest opens with 8 3 2 1 (the poster). Take the green Scroll."},
      {"zoom26", "The calendar gives the code of the lock on the Box: 9 5 8 10."},
      {"zoom23", "Take the pot, then tap it in the column."},
      {"zoom27",
       "Tap the cabinet open, then drag the silver key onto it. Take the box and tap it in the column."},
      {"zoom3a",
       "Drag the meat onto the pool, then the loaded gun. Tap the gun while the shark is inside the sights: "
       "two "
       "shots. With the shark dealt with, drag the paddle and the axe onto the pool's places."},
      {"zoom29",
       "After two misses and a third tap on the gun, the trapdoor comes loose: tap it open and take the "
       "bomb. "
       "Drop it into the pool, then tap the pool."},
      {"main3", "The soft ground, the wood pile with the axe, the chest and the lever box."},
      {"zoom24", "Take the axe."},
      {"zoom17", "Drag the axe onto the soft ground; the axe comes back. Take the worm."},
      {"zoom18", "Drag the worm onto the chest; the bird leaves an egg."},
      {"zoom25", "Tap the lever. The box shows the green Scroll's code: 1 3 4 2."},
      {"iner1",
       "Press the buttons 1 to 26 in order. After a slip, close the Scroll and open it again, then start "
       "from 1. Take the gun and tap it in the column."},
      {"iner2", "Pull the lever in room 3 first. The lock opens with 1 3 4 2. Take the meat."},
      {"iner3", "Tap the lid open and take the silver key."},
      {"iner4", "The lock opens with 9 5 8 10 (the calendar in room 2). Take both bullets."},
      {"iner5", "Tap the gun open, drag both bullets onto it, tap it closed. Take the loaded gun."},
  };
}

}  // namespace shell::hints
