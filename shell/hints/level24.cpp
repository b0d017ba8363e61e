/*
 * Returns level 24's hints as pairs of page name and text, grouped by the four rooms with the
 * close-ups last. The puzzles rest mostly on items turned into other items, so many texts end with
 * what the player gets, and that name must match the page where it is used. Similar things are
 * told apart by a word: the pale stick and the stick from the gate, the small statue and the great
 * one.
 */
#include "shell/hint_pages.h"

namespace shell::hints {

// Level 24's pages: one per room, and one for each view or close-up with something to do.
HintPages level24() {
  // The water changes colour in a fixed order: the pale stick turns blue to purple (iner4), the
  // well turns it green (zoom15), the bug egg red (iner5), and the frog then shows 3 2 3 3 (iner6,
  // zoom19). The three yellow stars for zoom11 come from zoom9, zoom10 and zoom12; the one in
  // zoom9 needs the gate opened first (zoom8).
  return {
      {"main1", "Its views: the well, the bare tree, the shelf and the flower bed."},
      {"zoom1", "Take the water."},
      {"zoom11",
       "Drag the three yellow stars onto the tree in any order; when it wakes, the bush; take the egg."},
      {"zoom12", "Take the yellow star."},
      {"zoom14", "Take the leaf and the pale stick."},
      {"main2", "Its views: the shed, the dry ground, the bench, the old tree, the log and the pond."},
      {"zoom2", "Take the spade."},
      {"zoom3", "Drag the water onto the ground, then the spade; take the shoe."},
      {"zoom4", "Take the bag. Tap it in the column to look inside."},
      {"zoom5", "Drag both blue symbols onto the tree, then the screwdriver; take the gold key."},
      {"zoom13", "Take the bug."},
      {"zoom16", "Drag the egg onto the nest; take the frog."},
      {"main3",
       "Its views: the stone, the pillar, the small statue, the chest, the great statue and the dial box."},
      {"zoom6", "Take the blue symbol."},
      {"zoom7", "Take the blue symbol."},
      {"zoom9", "Drag the stick from the gate into the statue's hand; take the yellow star."},
      {"zoom17", "Drag the silver key onto the chest; take the chain."},
      {"zoom18", "Drag the chain onto the statue: it ends the level."},
      {"zoom19", "The frog shows the code once it has drunk the red magic water: 3 2 3 3."},
      {"main4", "Its views: the gate, the basket and the magic well."},
      {"zoom8", "Drag the gold key onto the gate; take all three things inside."},
      {"zoom10", "Take the yellow star."},
      {"zoom15", "Pour the purple magic water into the well; take the green one."},
      {"iner1", "Tap the shoe open; take the knife."},
      {"iner2", "Drag the knife onto the bag; take the screwdriver."},
      {"iner3", "Drag the bug onto the leaf; take the bug egg."},
      {"iner4", "Stir the blue water with the pale stick; take the purple water."},
      {"iner5", "Drop the bug egg into the green water; take the red water."},
      {"iner6", "Drag the red magic water onto the frog: it shows the dial box's code."},
      {"iner7", "Tap the key box open; take the silver key."},
  };
}

}  // namespace shell::hints
