// Level 23's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level23/level23.h"
#include "platform/symbols.h"

namespace level23 {

namespace {

using P = platform::Picture;

// The three keys each carry the colour of the keyhole they fit (brass: the
// barrel, silver: the box, black: the chest); the three symbols and the three
// stones differ by colour; the strung bow is its own picture.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kRope, .name = "Rope", .flag = "rope_taken1", .colour = 0xC9A46A, .picture = P::Rope},
    {.id = kBow1,
     .name = "Bow",
     .flag = "bow_taken1",
     .closeup = "iner1",
     .colour = 0x8B5A2B,
     .picture = P::Bow},
    {.id = kArrow, .name = "Arrow", .flag = "arrow_taken1", .colour = 0x8B5A2B, .picture = P::Arrow},
    {.id = kHammer, .name = "Hammer", .flag = "hammer_taken1", .colour = 0x6F6F6F, .picture = P::Hammer},
    {.id = kKey1, .name = "Key", .flag = "key_taken1", .colour = 0xC9A227, .picture = P::Key},
    {.id = kShoe,
     .name = "Shoe",
     .flag = "shoe_taken1",
     .closeup = "iner2",
     .colour = 0x7B4A2A,
     .picture = P::Shoe},
    {.id = kSymbol1, .name = "Symbol", .flag = "ball_taken1", .colour = 0xC0392B, .picture = P::Star},
    {.id = kSymbol2, .name = "Symbol", .flag = "ball_taken2", .colour = 0x2E86C1, .picture = P::Heart},
    {.id = kSymbol3, .name = "Symbol", .flag = "ball_taken3", .colour = 0x27AE60, .picture = P::Gem},
    {.id = kStone1, .name = "Stone", .flag = "stone_taken1", .colour = 0xA89F92, .picture = P::Stone},
    {.id = kStone2, .name = "Stone", .flag = "stone_taken2", .colour = 0x8A7F70, .picture = P::Stone},
    {.id = kStone3, .name = "Stone", .flag = "stone_taken3", .colour = 0xC8BBA6, .picture = P::Stone},
    {.id = kHorn1, .name = "Horn", .flag = "horn_taken1", .colour = 0xEFE6D2, .picture = P::Horn},
    {.id = kHorn2, .name = "Horn", .flag = "horn_taken2", .colour = 0xD8C9A8, .picture = P::Horn},
    {.id = kKey2, .name = "Key", .flag = "key_taken3", .colour = 0x2B2B2B, .picture = P::Key},
    {.id = kPot,
     .name = "Pot",
     .flag = "pot_taken1",
     .closeup = "iner3",
     .colour = 0xB8643C,
     .picture = P::Pot},
    {.id = kBow2, .name = "Bow", .flag = "bow_taken2", .colour = 0xA0522D, .picture = P::StrungBow},
    {.id = kKey3, .name = "Key", .flag = "key_taken2", .colour = 0xA9B4C2, .picture = P::Key},
    {.id = kChain, .name = "Chain", .flag = "chain_taken1", .colour = 0x5F676E, .picture = P::Chain},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level23
