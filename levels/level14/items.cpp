// Level 14's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level14/level14.h"
#include "platform/symbols.h"

namespace level14 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the six Dresses by the colours
// the doll's clue names, and by pattern (plain, striped, dotted; the two of
// one zone differ); the Buttons of the blue panel (kButton1 to kButton3)
// are blue, those of the red panel (kButton4 to kButton7) red; the three
// Chemicals green, violet and amber.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kDress1, .name = "Dress", .flag = "dress_taken1", .colour = 0xD7263D, .picture = P::DressDotted},
    {.id = kDress2, .name = "Dress", .flag = "dress_taken2", .colour = 0xF2C40F, .picture = P::DressStriped},
    {.id = kDress3, .name = "Dress", .flag = "dress_taken3", .colour = 0x27AE60, .picture = P::Dress},
    {.id = kDress4, .name = "Dress", .flag = "dress_taken4", .colour = 0x8E44AD, .picture = P::DressStriped},
    {.id = kDress5, .name = "Dress", .flag = "dress_taken5", .colour = 0x2E86C1, .picture = P::Dress},
    {.id = kDress6, .name = "Dress", .flag = "dress_taken6", .colour = 0xF08CC0, .picture = P::DressDotted},
    {.id = kDolls,
     .name = "Dolls",
     .flag = "pic_taken",
     .closeup = "iner1",
     .colour = 0xE0A070,
     .picture = P::Doll},
    {.id = kCluePaper1,
     .name = "Clue Paper",
     .flag = "clue_taken1",
     .closeup = "iner2",
     .colour = 0xF1E4C6,
     .picture = P::Note,
     .mark = "1"},
    {.id = kButton1,
     .name = "Button",
     .flag = "button_taken1",
     .colour = 0x2E6FD5,
     .picture = P::Button,
     .mark = "1"},
    {.id = kButton2,
     .name = "Button",
     .flag = "button_taken2",
     .colour = 0x2E6FD5,
     .picture = P::Button,
     .mark = "2"},
    {.id = kButton3,
     .name = "Button",
     .flag = "button_taken3",
     .colour = 0x2E6FD5,
     .picture = P::Button,
     .mark = "3"},
    {.id = kButton4,
     .name = "Button",
     .flag = "abut_taken1",
     .colour = 0xC0392B,
     .picture = P::Button,
     .mark = "1"},
    {.id = kScrewDriver,
     .name = "Screw driver",
     .flag = "sdriver_taken",
     .colour = 0xE67E22,
     .picture = P::Screwdriver},
    {.id = kEmptyTestTubes,
     .name = "Empty test tubes",
     .flag = "flask_taken",
     .closeup = "iner3",
     .colour = 0xBFE3F0,
     .picture = P::Bottle},
    {.id = kChemical1, .name = "Chemical", .flag = "syrup_taken1", .colour = 0x2ECC71, .picture = P::Bottle},
    {.id = kChemical2, .name = "Chemical", .flag = "syrup_taken2", .colour = 0x9B59B6, .picture = P::Bottle},
    {.id = kChemical3, .name = "Chemical", .flag = "syrup_taken3", .colour = 0xF39C12, .picture = P::Bottle},
    {.id = kButton5,
     .name = "Button",
     .flag = "abut_taken2",
     .colour = 0xC0392B,
     .picture = P::Button,
     .mark = "2"},
    {.id = kButton6,
     .name = "Button",
     .flag = "abut_taken3",
     .colour = 0xC0392B,
     .picture = P::Button,
     .mark = "3"},
    {.id = kButton7,
     .name = "Button",
     .flag = "abut_taken4",
     .colour = 0xC0392B,
     .picture = P::Button,
     .mark = "4"},
    {.id = kHacksaw, .name = "Hacksaw", .flag = "hacksaw_taken", .colour = 0x708090, .picture = P::Saw},
    {.id = kKey, .name = "Key", .flag = "key_taken", .colour = 0xC9A227, .picture = P::Key},
    {.id = kButton8, .name = "Button", .colour = 0x888888, .picture = P::Button, .mark = "1"},
    {.id = kButton9, .name = "Button", .colour = 0x888888, .picture = P::Button, .mark = "2"},
    {.id = kButton10, .name = "Button", .colour = 0x888888, .picture = P::Button, .mark = "3"},
    {.id = kButton11, .name = "Button", .colour = 0x888888, .picture = P::Button, .mark = "4"},
    {.id = kHandle, .name = "Handle", .colour = 0x888888, .picture = P::Handle},
    {.id = kBook, .name = "Book", .colour = 0x884422, .picture = P::Book},
    {.id = kCluePaper2, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note, .mark = "2"},
};

}  // namespace

// Turns kItemRows into the engine's items. The rows stand in the order of ItemId, from kDress1 to
// kCluePaper2, so a new item needs its place in both. The flag names are repeated in the rewards
// of the locks and props and must also occur in flags(); their numbers need not follow the item's,
// as kButton4 has abut_taken1 and kButton5 abut_taken2. kItemRows is filled during static
// initialisation, so another file's static initialiser must not call this.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

// The order of the rows is a rule that the doll, its drop rule and the dress chart share. Row k
// (from 0) becomes part d(k+1) with the flag dress_hitted(k+1), and k % 2 picks the left or right
// column, so the two dresses of a zone must stand next to each other. For example, kDress6 is row
// 2: part d3, flag dress_hitted3, zone 2, left column, though its taken flag is dress_taken6.
const std::vector<Dress>& dresses() {
  // The colours repeat those in kItemRows. The dress chart takes its pictures from the item rows
  // but its colour words from here, so a dress that changes colour has to change in both tables or
  // the clue contradicts itself.
  static const std::vector<Dress> rows = {
      {.item = kDress5, .colour = 0x2E86C1, .colourName = "blue", .zone = 1},
      {.item = kDress2, .colour = 0xF2C40F, .colourName = "yellow", .zone = 1},
      {.item = kDress6, .colour = 0xF08CC0, .colourName = "pink", .zone = 2},
      {.item = kDress3, .colour = 0x27AE60, .colourName = "green", .zone = 2},
      {.item = kDress1, .colour = 0xD7263D, .colourName = "red", .zone = 3},
      {.item = kDress4, .colour = 0x8E44AD, .colourName = "violet", .zone = 3},
  };
  // The rows are built on the first call and live until the program ends, so callers may keep this
  // reference and index it repeatedly.
  return rows;
}

}  // namespace level14
