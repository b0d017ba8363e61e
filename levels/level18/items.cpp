// Level 18's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the four T-shirts (the fourth
// named "Card") red, green, blue and yellow; the Clue Papers cream (5), pink
// (7) and blue (19); the six Coins gold.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"T Shirt", "tshirt_taken1", "iner3", 0xD7263D, P::TShirt},
    {"T Shirt", "tshirt_taken2", "iner3", 0x27AE60, P::TShirt},
    {"Shoe", "shoe_taken", "iner1", 0x6B3E26, P::Shoe},
    {"Box", "box_taken", "iner2", 0xA0522D, P::Box},
    {"Clue Paper", "clue_taken1", "iner4", 0xF1E4C6, P::Note},
    {"Hand Bag", "bag_taken", "iner5", 0x8E44AD, P::Handbag},
    {"Clue Paper", "clue_taken2", "iner7", 0xF4B6C2, P::Note},
    {"Magnifier", "magnifier_taken", "", 0x9FC5E8, P::Lens},
    {"Man", "picture_taken", "iner8", 0xE0A070, P::Figure},
    {"Cap", "dress_taken1", "", 0x2E6FD5, P::Hat},
    {"Tie", "dress_taken2", "", 0xC0392B, P::Tie},
    {"Shirt", "dress_taken3", "", 0xF2F2EC, P::Shirt},
    {"Pant", "dress_taken4", "", 0x34495E, P::Trousers},
    {"Coin", "coin_taken1", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken2", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken3", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken4", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken5", "", 0xC9A227, P::Coin},
    {"Clue Paper", "clue_taken3", "iner9", 0x9FC5E8, P::Note},
    {"Document", "file_taken", "iner10", 0xEDE6D6, P::Letter},
    {"Blade", "blade_taken", "", 0xA9B4C2, P::Cutter},
    {"T shirt", "tshirt_taken3", "iner3", 0x2E86C1, P::TShirt},
    {"Puzzle", "puzzle_taken", "iner6", 0xE67E22, P::Puzzle},
    {"Coin", "coin_taken6", "", 0xC9A227, P::Coin},
    {"Card", "tshirt_taken4", "iner3", 0xF2C40F, P::TShirt},
};

// The names of frames 26 to 50, which no item of the level has; never shown.
const char* const kUnused[] = {
    "Card",   "Card",   "Button", "Button",     "Button", "Button", "Handle",    "Clue Paper", "Brush",
    "Ink",    "Book",   "Key",    "Clue Paper", "Book",   "Card",   "Card",      "Card",       "Card",
    "Button", "Button", "Button", "Button",     "Handle", "Book",   "Clue Paper"};

}  // namespace

std::vector<engine::Item> items() {
  std::vector<engine::ItemRow> rows = kItems;
  for (const char* name : kUnused) rows.push_back({name, "", "", 0x888888, P::Note});
  return engine::itemTable(rows);
}

}  // namespace level18
