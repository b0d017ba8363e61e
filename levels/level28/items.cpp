// Level 28's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

namespace {
using P = platform::Picture;

// Like-named items look apart: the grey Hammer 3 drives the pegs, the gold
// Hammer 9 opens the plier box; the three sticks and the four buttons each
// have a colour of their own, and the three symbols a picture of their own.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"stick", "wood_taken1", "", 0x8B5A2B, P::Stick},
    {"Spade", "spade_taken1", "", 0x6F6F6F, P::Spade},
    {"Hammer", "hammer_taken1", "", 0x7F8C8D, P::Hammer, "1"},
    {"Stick", "wood_taken2", "", 0xA0522D, P::Stick},
    {"Stick", "wood_taken3", "", 0x6E2C00, P::Stick},
    {"Arrow", "arrow_taken1", "", 0xC0392B, P::Arrow},
    {"Key", "key_taken1", "", 0xD4AC0D, P::Key},
    {"Scroll", "scroll_taken1", "iner1", 0xF5DEB3, P::Scroll},
    {"Hammer", "hammer_taken2", "", 0xF1C40F, P::Hammer, "2"},
    {"Button", "button_taken1", "", 0xE74C3C, P::Button},
    {"Bow", "bow_taken1", "", 0x784212, P::Bow},
    {"Hook", "hook_taken1", "", 0x95A5A6, P::Hook},
    {"Symbol", "symbol_taken1", "", 0x8E44AD, P::Star},
    {"Cutter", "cutter_taken1", "", 0xC0392B, P::Cutter},
    {"Leaf", "leaf_taken1", "", 0x27AE60, P::Leaf},
    {"Fire", "fire_taken1", "", 0xE67E22, P::Torch},
    {"Symbol", "symbol_taken2", "", 0x2980B9, P::Heart},
    {"Symbol", "symbol_taken3", "", 0x16A085, P::Gem},
    {"Button", "button_taken2", "", 0x3498DB, P::Button},
    {"Button", "button_taken3", "", 0x2ECC71, P::Button},
    {"Button", "button_taken4", "", 0xF39C12, P::Button},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

const engine::Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

}  // namespace level28
