// Level 22's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level22/level22.h"
#include "platform/symbols.h"

namespace level22 {

namespace {
using P = platform::Picture;

// The two Keys differ by colour (brass 3, silver 4); each of the four Clue
// Pieces shows its part of the code, turned its own way. Items 18 to 23 are
// never handed out.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Axe", "i1_taken", "", 0x8B5A2B, P::Axe},
    {"Mushroom", "i2_taken", "", 0xC0392B, P::Mushroom},
    {"Key", "i3_taken", "", 0xC9A227, P::Key},
    {"Key", "i4_taken", "", 0xA9B4C2, P::Key},
    {"Letter", "i5_taken", "iner1", 0xF1E4C6, P::Letter},
    {"Clue Piece", "i6_taken", "iner2", 0xF4B6C2, P::Piece, "10", 0},
    {"Screw Driver", "i7_taken", "", 0xD7263D, P::Screwdriver},
    {"Bucket", "i8_taken", "", 0x9A9A9A, P::Bucket},
    {"Water Bucket", "i9_taken", "", 0x3A7BD5, P::Bucket},
    {"Ball", "i10_taken", "iner3", 0xE67E22, P::Ball},
    {"Clue Piece", "i11_taken", "iner2", 0xF4B6C2, P::Piece, "8", 1},
    {"Clue Piece", "i12_taken", "iner2", 0xF4B6C2, P::Piece, "4", 2},
    {"Lighter", "i13_taken", "", 0x2E8B57, P::Lighter},
    {"Magnet", "i14_taken", "", 0xD7263D, P::Magnet},
    {"Shovel", "i15_taken", "", 0x6F6F6F, P::Spade},
    {"Clue Piece", "i16_taken", "iner2", 0xF4B6C2, P::Piece, "4", 3},
    {"CLue Card", "i17_taken", "iner4", 0xF2C94C, P::Card},
    {"Mask", "", "", 0x8E44AD, P::Hat},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note},
    {"Mask", "", "", 0x8E44AD, P::Hat},
    {"Mask", "", "", 0x8E44AD, P::Hat},
    {"Button", "", "", 0x777777, P::Button},
    {"Mask", "", "", 0x8E44AD, P::Hat},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level22
