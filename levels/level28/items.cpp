// Level 28's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

namespace {
using P = platform::Picture;

// Like-named items look apart: the grey kHammer1 drives the pegs, the gold
// kHammer2 opens the plier box; the three sticks and the four buttons each
// have a colour of their own, and the three symbols a picture of their own.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kStick1, .name = "stick", .flag = "wood_taken1", .colour = 0x8B5A2B, .picture = P::Stick},
    {.id = kSpade, .name = "Spade", .flag = "spade_taken1", .colour = 0x6F6F6F, .picture = P::Spade},
    {.id = kHammer1,
     .name = "Hammer",
     .flag = "hammer_taken1",
     .colour = 0x7F8C8D,
     .picture = P::Hammer,
     .mark = "1"},
    {.id = kStick2, .name = "Stick", .flag = "wood_taken2", .colour = 0xA0522D, .picture = P::Stick},
    {.id = kStick3, .name = "Stick", .flag = "wood_taken3", .colour = 0x6E2C00, .picture = P::Stick},
    {.id = kArrow, .name = "Arrow", .flag = "arrow_taken1", .colour = 0xC0392B, .picture = P::Arrow},
    {.id = kKey, .name = "Key", .flag = "key_taken1", .colour = 0xD4AC0D, .picture = P::Key},
    {.id = kScroll,
     .name = "Scroll",
     .flag = "scroll_taken1",
     .closeup = "iner1",
     .colour = 0xF5DEB3,
     .picture = P::Scroll},
    {.id = kHammer2,
     .name = "Hammer",
     .flag = "hammer_taken2",
     .colour = 0xF1C40F,
     .picture = P::Hammer,
     .mark = "2"},
    {.id = kButton1, .name = "Button", .flag = "button_taken1", .colour = 0xE74C3C, .picture = P::Button},
    {.id = kBow, .name = "Bow", .flag = "bow_taken1", .colour = 0x784212, .picture = P::Bow},
    {.id = kHook, .name = "Hook", .flag = "hook_taken1", .colour = 0x95A5A6, .picture = P::Hook},
    {.id = kSymbol1, .name = "Symbol", .flag = "symbol_taken1", .colour = 0x8E44AD, .picture = P::Star},
    {.id = kCutter, .name = "Cutter", .flag = "cutter_taken1", .colour = 0xC0392B, .picture = P::Cutter},
    {.id = kLeaf, .name = "Leaf", .flag = "leaf_taken1", .colour = 0x27AE60, .picture = P::Leaf},
    {.id = kFire, .name = "Fire", .flag = "fire_taken1", .colour = 0xE67E22, .picture = P::Torch},
    {.id = kSymbol2, .name = "Symbol", .flag = "symbol_taken2", .colour = 0x2980B9, .picture = P::Heart},
    {.id = kSymbol3, .name = "Symbol", .flag = "symbol_taken3", .colour = 0x16A085, .picture = P::Gem},
    {.id = kButton2, .name = "Button", .flag = "button_taken2", .colour = 0x3498DB, .picture = P::Button},
    {.id = kButton3, .name = "Button", .flag = "button_taken3", .colour = 0x2ECC71, .picture = P::Button},
    {.id = kButton4, .name = "Button", .flag = "button_taken4", .colour = 0xF39C12, .picture = P::Button},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level28
