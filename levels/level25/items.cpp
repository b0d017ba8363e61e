// Level 25's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level25/level25.h"
#include "platform/symbols.h"

namespace level25 {

namespace {
using P = platform::Picture;

// Like-named items with different uses differ in colour: the green planting
// sticks 9 to 11 and the brown stick 13; the nuts 8 (whole, brown), 14 (the
// grown one, gold), 30 (kernel, pale) and 31 (inner nut, dark red); the grey
// hook 24 and the fishing hook 32 (red); clue pieces 28 (yellow) and 33 (blue).
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"hammer", "hammer_taken1", "", 0x7F8C8D, P::Hammer},
    {"Flower", "flower_taken1", "", 0xE74C3C, P::Flower},
    {"Flower", "flower_taken2", "", 0xF1C40F, P::Flower},
    {"Flower", "flower_taken3", "", 0x9B59B6, P::Flower},
    {"Wood", "wood_taken1", "", 0xA0522D, P::Plank},
    {"Spade", "spade_taken1", "", 0x6F6F6F, P::Spade},
    {"Stone", "stone_taken1", "", 0x95A5A6, P::Stone},
    {"Nut", "nut_taken1", "iner1", 0x8B5A2B, P::Nut},
    {"Stick", "plantsticks_taken1", "", 0x27AE60, P::Stick},
    {"Stick", "plantsticks_taken2", "", 0x27AE60, P::Stick},
    {"Stick", "plantsticks_taken3", "", 0x27AE60, P::Stick},
    {"Leaf", "leafs_taken1", "", 0x2ECC71, P::Leaf},
    {"Stick", "stick_taken1", "", 0x6E2C00, P::Stick},
    {"Nut", "nut_taken2", "iner2", 0xD4AC0D, P::Nut},
    {"Wood", "wood_taken2", "", 0xA0522D, P::Plank},
    {"Frog", "frog_taken1", "", 0x58D68D, P::Frog},
    {"Bug", "bug_taken1", "", 0x34495E, P::Bug},
    {"Feather", "feather_taken1", "", 0xECF0F1, P::Feather},
    {"Worm", "worm_taken1", "", 0xE59866, P::Worm},
    {"Feather", "feather_taken2", "", 0x5DADE2, P::Feather},
    {"Feather", "feather_taken3", "", 0xF5B041, P::Feather},
    {"Wood", "wood_taken3", "", 0xA0522D, P::Plank},
    {"Cutter", "cutter_taken1", "", 0xC0392B, P::Cutter},
    {"Hook", "hook_taken1", "", 0x95A5A6, P::Hook},
    {"Rope", "rope_taken1", "iner3", 0xC8A165, P::Rope},
    {"Shoe", "shoe_taken1", "iner4", 0x5D4037, P::Shoe},
    {"Knife", "knife_taken1", "", 0xBDC3C7, P::Knife},
    {"Clue piece", "cluepiece_taken1", "iner5", 0xF7DC6F, P::Piece},
    {"Boat part", "boatpart_taken1", "", 0x1F618D, P::Gear},
    {"Nut", "nut_taken3", "", 0xF5DEB3, P::Nut},
    {"Nut", "nut_taken4", "", 0x922B21, P::Nut},
    {"Hook", "hook_taken2", "", 0xE74C3C, P::Hook},
    {"Clue piece", "cluepiece_taken2", "", 0x5DADE2, P::Piece},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level25
