// Level 15's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level15/level15.h"
#include "platform/symbols.h"

namespace level15 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the Number Plate from the hole is
// the torn piece (grey), the one from the second hiding place the plate
// itself (yellow); the Clue Papers are pink, blue and cream;
// the five Dolls wear red, green, blue, purple and orange.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kMagnet, .name = "Magnet", .flag = "magnet_taken", .colour = 0xD7263D, .picture = P::Magnet},
    {.id = kTornPlate,
     .name = "Number Plate",
     .flag = "paper_taken1",
     .colour = 0x9A9A9A,
     .picture = P::NumberPlate},
    {.id = kNumberPlate,
     .name = "Number Plate",
     .flag = "paper_taken2",
     .closeup = "iner1",
     .colour = 0xF2C94C,
     .picture = P::NumberPlate},
    {.id = kDuster, .name = "Duster", .flag = "duster_taken", .colour = 0x6FA8DC, .picture = P::Cloth},
    {.id = kPlug, .name = "Plug", .flag = "plug_taken", .colour = 0x333333, .picture = P::Plug},
    {.id = kDoll1, .name = "Doll", .flag = "doll_taken1", .colour = 0xD0312D, .picture = P::Doll},
    {.id = kCoin1, .name = "Coin", .flag = "coin_taken1", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin2, .name = "Coin", .flag = "coin_taken2", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin3, .name = "Coin", .flag = "coin_taken3", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin4, .name = "Coin", .flag = "coin_taken4", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kCoin5, .name = "Coin", .flag = "coin_taken5", .colour = 0xC9A227, .picture = P::Coin},
    {.id = kPiggyBank,
     .name = "Piggy Bank",
     .flag = "piggybank_taken",
     .closeup = "iner4",
     .colour = 0xF4A6C0,
     .picture = P::PiggyBank},
    {.id = kDoll2, .name = "Doll", .flag = "doll_taken2", .colour = 0x2E8B57, .picture = P::Doll},
    {.id = kClueBox,
     .name = "Clue Box",
     .flag = "clue_taken1",
     .closeup = "iner6",
     .colour = 0x8B5A2B,
     .picture = P::Box},
    {.id = kDoll3, .name = "Doll", .flag = "doll_taken3", .colour = 0x3A7BD5, .picture = P::Doll},
    {.id = kBlueCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken2",
     .closeup = "iner3",
     .colour = 0x9FC5E8,
     .picture = P::Note},
    {.id = kDoll4, .name = "Doll", .flag = "doll_taken4", .colour = 0x8E44AD, .picture = P::Doll},
    {.id = kDoll5, .name = "Doll", .flag = "doll_taken5", .colour = 0xE67E22, .picture = P::Doll},
    {.id = kLever, .name = "Lever", .flag = "lever_taken", .colour = 0xA9B4C2, .picture = P::Lever},
    {.id = kCreamCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken3",
     .closeup = "iner5",
     .colour = 0xF1E4C6,
     .picture = P::Note,
     .mark = "1"},
    {.id = kPinkCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken4",
     .closeup = "iner2",
     .colour = 0xF4B6C2,
     .picture = P::Note},
    {.id = kButton1, .name = "Button", .colour = 0x777777, .picture = P::Button, .mark = "1"},
    {.id = kButton2, .name = "Button", .colour = 0x777777, .picture = P::Button, .mark = "2"},
    {.id = kButton3, .name = "Button", .colour = 0x777777, .picture = P::Button, .mark = "3"},
    {.id = kHandle, .name = "Handle", .colour = 0x777777, .picture = P::Handle},
    {.id = kBook, .name = "Book", .colour = 0x8B4513, .picture = P::Book},
    {.id = kCluePaper4, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note, .mark = "2"},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level15
