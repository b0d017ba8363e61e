// Level 18's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the four T-shirts (the fourth
// named "Card") red, green, blue and yellow; the Clue Papers cream, pink
// and blue; the six Coins gold.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kTShirt1,
     .name = "T Shirt",
     .flag = "tshirt_taken1",
     .closeup = "iner3",
     .colour = 0xD7263D,
     .picture = P::TShirt},
    {.id = kTShirt2,
     .name = "T Shirt",
     .flag = "tshirt_taken2",
     .closeup = "iner3",
     .colour = 0x27AE60,
     .picture = P::TShirt},
    {.id = kShoe,
     .name = "Shoe",
     .flag = "shoe_taken",
     .closeup = "iner1",
     .colour = 0x6B3E26,
     .picture = P::Shoe},
    {.id = kBox,
     .name = "Box",
     .flag = "box_taken",
     .closeup = "iner2",
     .colour = 0xA0522D,
     .picture = P::Box},
    {.id = kCreamCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken1",
     .closeup = "iner4",
     .colour = 0xF1E4C6,
     .picture = P::Note},
    {.id = kHandBag,
     .name = "Hand Bag",
     .flag = "bag_taken",
     .closeup = "iner5",
     .colour = 0x8E44AD,
     .picture = P::Handbag},
    {.id = kPinkCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken2",
     .closeup = "iner7",
     .colour = 0xF4B6C2,
     .picture = P::Note},
    {.id = kMagnifier,
     .name = "Magnifier",
     .flag = "magnifier_taken",
     .colour = 0x9FC5E8,
     .picture = P::Lens},
    {.id = kMan,
     .name = "Man",
     .flag = "picture_taken",
     .closeup = "iner8",
     .colour = 0xE0A070,
     .picture = P::Figure},
    {.id = kCap, .name = "Cap", .flag = "dress_taken1", .colour = 0x2E6FD5, .picture = P::Hat},
    {.id = kTie, .name = "Tie", .flag = "dress_taken2", .colour = 0xC0392B, .picture = P::Tie},
    {.id = kShirt, .name = "Shirt", .flag = "dress_taken3", .colour = 0xF2F2EC, .picture = P::Shirt},
    {.id = kPant, .name = "Pant", .flag = "dress_taken4", .colour = 0x34495E, .picture = P::Trousers},
    {.id = kCoin1, .name = "Coin", .flag = "coin_taken1", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin2, .name = "Coin", .flag = "coin_taken2", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin3, .name = "Coin", .flag = "coin_taken3", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin4, .name = "Coin", .flag = "coin_taken4", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin5, .name = "Coin", .flag = "coin_taken5", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kBlueCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken3",
     .closeup = "iner9",
     .colour = 0x9FC5E8,
     .picture = P::Note},
    {.id = kDocument,
     .name = "Document",
     .flag = "file_taken",
     .closeup = "iner10",
     .colour = 0xEDE6D6,
     .picture = P::Letter},
    {.id = kBlade, .name = "Blade", .flag = "blade_taken", .colour = 0xA9B4C2, .picture = P::Cutter},
    {.id = kTShirt3,
     .name = "T shirt",
     .flag = "tshirt_taken3",
     .closeup = "iner3",
     .colour = 0x2E86C1,
     .picture = P::TShirt},
    {.id = kPuzzle,
     .name = "Puzzle",
     .flag = "puzzle_taken",
     .closeup = "iner6",
     .colour = 0xE67E22,
     .picture = P::Puzzle},
    {.id = kCoin6, .name = "Coin", .flag = "coin_taken6", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kTShirt4,
     .name = "Card",
     .flag = "tshirt_taken4",
     .closeup = "iner3",
     .colour = 0xF2C40F,
     .picture = P::TShirt},
};

// The names of frames 26 to 50, which no item of the level has; never shown.
const char* const kUnused[] = {
    "Card",   "Card",   "Button", "Button",     "Button", "Button", "Handle",    "Clue Paper", "Brush",
    "Ink",    "Book",   "Key",    "Clue Paper", "Book",   "Card",   "Card",      "Card",       "Card",
    "Button", "Button", "Button", "Button",     "Handle", "Book",   "Clue Paper"};

}  // namespace

// Returns the 25 real items followed by 25 filler rows, so the ids run from 1 to 50 without a gap.
// tables() calls this while it is still building its static table, so nothing in here may call
// tables(): that would re-enter an initialisation that has not finished.
std::vector<engine::Item> items() {
  // A copy, so that the filler rows do not pile up in kItemRows. That vector is set up during
  // static initialisation, so a call from another file's static initialiser could find it still
  // empty; being reached through tables() on demand avoids this.
  std::vector<engine::ItemRow> rows = kItemRows;
  // The id is worked out before the row is added, so it is the current count plus one: 25 rows
  // give the first filler id 26, and 49 rows give the last one id 50. A 26th real item would
  // therefore push the fillers to 27 to 51. They carry no flag and no close-up.
  for (const char* name : kUnused)
    rows.push_back(
        {.id = static_cast<int>(rows.size()) + 1, .name = name, .colour = 0x888888, .picture = P::Note});
  // The order of kItemRows matches the enum in level18.h, where kTShirt1 is 1 and kTShirt4 is 25.
  // An item put in the middle has to go into both at the same place, or the filler ids and the
  // constants no longer fit the rows.
  return engine::itemTable(rows);
}

}  // namespace level18
