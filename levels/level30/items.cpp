// Level 30's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level30/level30.h"
#include "platform/symbols.h"

namespace level30 {

namespace {
using P = platform::Picture;

// The two "Wooden Piece" items look apart: the first (5, which opens the
// ladder's close-up) is a pale plank, the second (6, the ladder's first
// part) a dark one. The empty caste is a grey bowl, the filled one gold.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kScrewDriver,
     .name = "Screw Driver",
     .flag = "screwdriver_taken1",
     .colour = 0xC0392B,
     .picture = P::Screwdriver},
    {.id = kBag,
     .name = "Bag",
     .flag = "bag_taken1",
     .closeup = "iner1",
     .colour = 0x8E5A2B,
     .picture = P::Bag},
    {.id = kSquare, .name = "Square", .flag = "card_taken1", .colour = 0x2E86C1, .picture = P::Tile},
    {.id = kSword, .name = "Sword", .flag = "sword_taken1", .colour = 0xBDC3C7, .picture = P::Sword},
    {.id = kWoodenPiece1,
     .name = "Wooden Piece",
     .flag = "wood_taken1",
     .closeup = "iner2",
     .colour = 0xE3C08D,
     .picture = P::Plank},
    {.id = kWoodenPiece2,
     .name = "Wooden Piece",
     .flag = "wood_taken2",
     .colour = 0x6E3B17,
     .picture = P::Plank},
    {.id = kRope, .name = "Rope", .flag = "rop_taken1", .colour = 0xC8A165, .picture = P::Rope},
    {.id = kWoodenPieces,
     .name = "Wooden Pieces",
     .flag = "wood_taken3",
     .colour = 0xA0522D,
     .picture = P::Stick},
    {.id = kEmptyCaste,
     .name = "Empty Caste",
     .flag = "caste_taken1",
     .colour = 0x95A5A6,
     .picture = P::Bowl},
    {.id = kKey, .name = "Key", .flag = "kwy_taken1", .colour = 0xD4AC0D, .picture = P::Key},
    {.id = kCutter, .name = "Cutter", .flag = "bag_taken2", .colour = 0x7F8C8D, .picture = P::Cutter},
    {.id = kCaste, .name = "Caste", .flag = "caste_taken2", .colour = 0xF1C40F, .picture = P::Figure},
    {.id = kLadder, .name = "Ladder", .flag = "ladder_taken1", .colour = 0xA0522D, .picture = P::Ladder},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level30
