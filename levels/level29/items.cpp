// Level 29's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

namespace {
using P = platform::Picture;

// Like-named items look apart: the Symbol pieces are the Symbol's gold left
// half (2) and its blue right half (8); the Red buttons come from the button
// box (9, dark red) and from the pot (22, bright red); each Flower has its
// own colour, as each has its own place in the flower box.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Stand", "stand_taken1", "", 0x8E6B3E, P::Pillar},
    {"Symbol piece", "doorpiece_taken1", "iner1", 0xD4AC0D, P::Piece},
    {"Chisel", "chisel_taken1", "", 0x7F8C8D, P::Chisel},
    {"Button", "button_taken1", "", 0x5DADE2, P::Button},
    {"Button", "button_taken2", "", 0x5DADE2, P::Button},
    {"Button", "button_taken3", "", 0x5DADE2, P::Button},
    {"Button", "button_taken4", "", 0x5DADE2, P::Button},
    {"Symbol piece", "doorpiece_taken2", "iner1", 0x2E86C1, P::Piece},
    {"Red button", "redbutton_taken1", "", 0x922B21, P::PushButton},
    {"Flower", "flower_taken1", "", 0xE74C3C, P::Flower},
    {"Flower", "flower_taken2", "", 0xF1C40F, P::Flower},
    {"Flower", "flower_taken3", "", 0x9B59B6, P::Flower},
    {"Flower", "flower_taken4", "", 0xF0F3F4, P::Flower},
    {"Key", "key_taken1", "", 0xD4AC0D, P::Key},
    {"POt", "pot_taken1", "iner2", 0xA04000, P::Pot},
    {"Skull", "skull_taken1", "", 0xECE5CE, P::Skull},
    {"Chain", "chain_taken1", "", 0x7F8C8D, P::Chain},
    {"candle", "candle_taken1", "", 0xF7DC6F, P::Candle},
    {"Skeleton", "skeleton_taken1", "", 0xECE5CE, P::Bone},
    {"Scroll", "scroll_taken1", "", 0xE8D5A9, P::Scroll},
    {"Symbol", "symbol_taken1", "", 0x16A085, P::Badge},
    {"Red button", "redbutton_taken2", "", 0xFF3B30, P::PushButton},
    {"Clue paper", "cluepaper_taken1", "iner3", 0xFDFEFE, P::Note},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level29
