// Level 22's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level22/level22.h"
#include "platform/symbols.h"

namespace level22 {

namespace {
using P = platform::Picture;

// The two Keys differ by colour (brass 3, silver 4); each of the four Clue
// Pieces shows its part of the code, turned its own way. Items 18 to 23 are
// never handed out.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kAxe, .name = "Axe", .flag = "i1_taken", .colour = 0x8B5A2B, .picture = P::Axe},
    {.id = kMushroom, .name = "Mushroom", .flag = "i2_taken", .colour = 0xC0392B, .picture = P::Mushroom},
    {.id = kKey1, .name = "Key", .flag = "i3_taken", .colour = 0xC9A227, .picture = P::Key},
    {.id = kKey2, .name = "Key", .flag = "i4_taken", .colour = 0xA9B4C2, .picture = P::Key},
    {.id = kLetter,
     .name = "Letter",
     .flag = "i5_taken",
     .closeup = "iner1",
     .colour = 0xF1E4C6,
     .picture = P::Letter},
    {.id = kCluePiece1,
     .name = "Clue Piece",
     .flag = "i6_taken",
     .closeup = "iner2",
     .colour = 0xF4B6C2,
     .picture = P::Piece,
     .mark = "10",
     .variant = 0},
    {.id = kScrewDriver,
     .name = "Screw Driver",
     .flag = "i7_taken",
     .colour = 0xD7263D,
     .picture = P::Screwdriver},
    {.id = kBucket, .name = "Bucket", .flag = "i8_taken", .colour = 0x9A9A9A, .picture = P::Bucket},
    {.id = kWaterBucket,
     .name = "Water Bucket",
     .flag = "i9_taken",
     .colour = 0x3A7BD5,
     .picture = P::Bucket},
    {.id = kBall,
     .name = "Ball",
     .flag = "i10_taken",
     .closeup = "iner3",
     .colour = 0xE67E22,
     .picture = P::Ball},
    {.id = kCluePiece2,
     .name = "Clue Piece",
     .flag = "i11_taken",
     .closeup = "iner2",
     .colour = 0xF4B6C2,
     .picture = P::Piece,
     .mark = "8",
     .variant = 1},
    {.id = kCluePiece3,
     .name = "Clue Piece",
     .flag = "i12_taken",
     .closeup = "iner2",
     .colour = 0xF4B6C2,
     .picture = P::Piece,
     .mark = "4",
     .variant = 2},
    {.id = kLighter, .name = "Lighter", .flag = "i13_taken", .colour = 0x2E8B57, .picture = P::Lighter},
    {.id = kMagnet, .name = "Magnet", .flag = "i14_taken", .colour = 0xD7263D, .picture = P::Magnet},
    {.id = kShovel, .name = "Shovel", .flag = "i15_taken", .colour = 0x6F6F6F, .picture = P::Spade},
    {.id = kCluePiece4,
     .name = "Clue Piece",
     .flag = "i16_taken",
     .closeup = "iner2",
     .colour = 0xF4B6C2,
     .picture = P::Piece,
     .mark = "4",
     .variant = 3},
    {.id = kCLueCard,
     .name = "CLue Card",
     .flag = "i17_taken",
     .closeup = "iner4",
     .colour = 0xF2C94C,
     .picture = P::Card},
    {.id = kMask1, .name = "Mask", .colour = 0x8E44AD, .picture = P::Hat},
    {.id = kCluePaper, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note},
    {.id = kMask2, .name = "Mask", .colour = 0x8E44AD, .picture = P::Hat},
    {.id = kMask3, .name = "Mask", .colour = 0x8E44AD, .picture = P::Hat},
    {.id = kButton, .name = "Button", .colour = 0x777777, .picture = P::Button},
    {.id = kMask4, .name = "Mask", .colour = 0x8E44AD, .picture = P::Hat},
};

}  // namespace

// Builds the table anew on each call. The taken flags written in the rows are what locks.cpp and
// props.cpp look up through itemOf(), so those follow a renamed flag, but flags() makes the names
// itself and must list the item's number as set. Items 18 to 23 have no flag in their rows. The
// marks of the four Clue Pieces, 10, 8, 4 and 4, are typed out here and repeat kPiecesCode in
// order, so a new code for the exit chest needs new marks too. kItemRows is filled during static
// initialisation, so call this only after that.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level22
