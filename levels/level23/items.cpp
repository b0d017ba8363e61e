// Level 23's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level23/level23.h"
#include "platform/symbols.h"

namespace level23 {

namespace {

using P = platform::Picture;

// The three keys each carry the colour of the keyhole they fit (brass: the
// barrel, silver: the box, black: the chest); the three symbols and the three
// stones differ by colour; the strung bow is its own picture.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Rope", "rope_taken1", "", 0xC9A46A, P::Rope},
    {"Bow", "bow_taken1", "iner1", 0x8B5A2B, P::Bow},
    {"Arrow", "arrow_taken1", "", 0x8B5A2B, P::Arrow},
    {"Hammer", "hammer_taken1", "", 0x6F6F6F, P::Hammer},
    {"Key", "key_taken1", "", 0xC9A227, P::Key},
    {"Shoe", "shoe_taken1", "iner2", 0x7B4A2A, P::Shoe},
    {"Symbol", "ball_taken1", "", 0xC0392B, P::Star},
    {"Symbol", "ball_taken2", "", 0x2E86C1, P::Heart},
    {"Symbol", "ball_taken3", "", 0x27AE60, P::Gem},
    {"Stone", "stone_taken1", "", 0xA89F92, P::Stone},
    {"Stone", "stone_taken2", "", 0x8A7F70, P::Stone},
    {"Stone", "stone_taken3", "", 0xC8BBA6, P::Stone},
    {"Horn", "horn_taken1", "", 0xEFE6D2, P::Horn},
    {"Horn", "horn_taken2", "", 0xD8C9A8, P::Horn},
    {"Key", "key_taken3", "", 0x2B2B2B, P::Key},
    {"Pot", "pot_taken1", "iner3", 0xB8643C, P::Pot},
    {"Bow", "bow_taken2", "", 0xA0522D, P::StrungBow},
    {"Key", "key_taken2", "", 0xA9B4C2, P::Key},
    {"Chain", "chain_taken1", "", 0x5F676E, P::Chain},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level23
