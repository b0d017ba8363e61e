// Level 15's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level15/level15.h"
#include "platform/symbols.h"

namespace level15 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the Number Plate from the hole is
// the torn piece (grey), the one from the second hiding place the plate
// itself (yellow); the Clue Papers are pink (21), blue (16) and cream (20);
// the five Dolls wear red, green, blue, purple and orange.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Magnet", "magnet_taken", "", 0xD7263D, P::Magnet},
    {"Number Plate", "paper_taken1", "", 0x9A9A9A, P::NumberPlate},
    {"Number Plate", "paper_taken2", "iner1", 0xF2C94C, P::NumberPlate},
    {"Duster", "duster_taken", "", 0x6FA8DC, P::Cloth},
    {"Plug", "plug_taken", "", 0x333333, P::Plug},
    {"Doll", "doll_taken1", "", 0xD0312D, P::Doll},
    {"Coin", "coin_taken1", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken2", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken3", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken4", "", 0xC9A227, P::Coin},
    {"Coin", "coin_taken5", "", 0xC9A227, P::Coin},
    {"Piggy Bank", "piggybank_taken", "iner4", 0xF4A6C0, P::PiggyBank},
    {"Doll", "doll_taken2", "", 0x2E8B57, P::Doll},
    {"Clue Box", "clue_taken1", "iner6", 0x8B5A2B, P::Box},
    {"Doll", "doll_taken3", "", 0x3A7BD5, P::Doll},
    {"Clue Paper", "clue_taken2", "iner3", 0x9FC5E8, P::Note},
    {"Doll", "doll_taken4", "", 0x8E44AD, P::Doll},
    {"Doll", "doll_taken5", "", 0xE67E22, P::Doll},
    {"Lever", "lever_taken", "", 0xA9B4C2, P::Lever},
    {"Clue Paper", "clue_taken3", "iner5", 0xF1E4C6, P::Note, "1"},
    {"Clue Paper", "clue_taken4", "iner2", 0xF4B6C2, P::Note},
    {"Button", "", "", 0x777777, P::Button, "1"},
    {"Button", "", "", 0x777777, P::Button, "2"},
    {"Button", "", "", 0x777777, P::Button, "3"},
    {"Handle", "", "", 0x777777, P::Handle},
    {"Book", "", "", 0x8B4513, P::Book},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note, "2"},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level15
