// Level 25's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level25/level25.h"
#include "platform/symbols.h"

namespace level25 {

namespace {
using P = platform::Picture;

// Like-named items with different uses differ in colour: the green planting
// sticks kStick1 to kStick3 and the brown kStick4; the nuts kNut1 (whole,
// brown), kNut2 (the grown one, gold), kNut3 (kernel, pale) and kNut4 (inner
// nut, dark red); the grey kHook1 and the fishing kHook2 (red); clue pieces
// kCluePiece1 (yellow) and kCluePiece2 (blue).
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kHammer, .name = "hammer", .flag = "hammer_taken1", .colour = 0x7F8C8D, .picture = P::Hammer},
    {.id = kFlower1, .name = "Flower", .flag = "flower_taken1", .colour = 0xE74C3C, .picture = P::Flower},
    {.id = kFlower2, .name = "Flower", .flag = "flower_taken2", .colour = 0xF1C40F, .picture = P::Flower},
    {.id = kFlower3, .name = "Flower", .flag = "flower_taken3", .colour = 0x9B59B6, .picture = P::Flower},
    {.id = kWood1, .name = "Wood", .flag = "wood_taken1", .colour = 0xA0522D, .picture = P::Plank},
    {.id = kSpade, .name = "Spade", .flag = "spade_taken1", .colour = 0x6F6F6F, .picture = P::Spade},
    {.id = kStone, .name = "Stone", .flag = "stone_taken1", .colour = 0x95A5A6, .picture = P::Stone},
    {.id = kNut1,
     .name = "Nut",
     .flag = "nut_taken1",
     .closeup = "iner1",
     .colour = 0x8B5A2B,
     .picture = P::Nut},
    {.id = kStick1, .name = "Stick", .flag = "plantsticks_taken1", .colour = 0x27AE60, .picture = P::Stick},
    {.id = kStick2, .name = "Stick", .flag = "plantsticks_taken2", .colour = 0x27AE60, .picture = P::Stick},
    {.id = kStick3, .name = "Stick", .flag = "plantsticks_taken3", .colour = 0x27AE60, .picture = P::Stick},
    {.id = kLeaf, .name = "Leaf", .flag = "leafs_taken1", .colour = 0x2ECC71, .picture = P::Leaf},
    {.id = kStick4, .name = "Stick", .flag = "stick_taken1", .colour = 0x6E2C00, .picture = P::Stick},
    {.id = kNut2,
     .name = "Nut",
     .flag = "nut_taken2",
     .closeup = "iner2",
     .colour = 0xD4AC0D,
     .picture = P::Nut},
    {.id = kWood2, .name = "Wood", .flag = "wood_taken2", .colour = 0xA0522D, .picture = P::Plank},
    {.id = kFrog, .name = "Frog", .flag = "frog_taken1", .colour = 0x58D68D, .picture = P::Frog},
    {.id = kBug, .name = "Bug", .flag = "bug_taken1", .colour = 0x34495E, .picture = P::Bug},
    {.id = kFeather1, .name = "Feather", .flag = "feather_taken1", .colour = 0xECF0F1, .picture = P::Feather},
    {.id = kWorm, .name = "Worm", .flag = "worm_taken1", .colour = 0xE59866, .picture = P::Worm},
    {.id = kFeather2, .name = "Feather", .flag = "feather_taken2", .colour = 0x5DADE2, .picture = P::Feather},
    {.id = kFeather3, .name = "Feather", .flag = "feather_taken3", .colour = 0xF5B041, .picture = P::Feather},
    {.id = kWood3, .name = "Wood", .flag = "wood_taken3", .colour = 0xA0522D, .picture = P::Plank},
    {.id = kCutter, .name = "Cutter", .flag = "cutter_taken1", .colour = 0xC0392B, .picture = P::Cutter},
    {.id = kHook1, .name = "Hook", .flag = "hook_taken1", .colour = 0x95A5A6, .picture = P::Hook},
    {.id = kRope,
     .name = "Rope",
     .flag = "rope_taken1",
     .closeup = "iner3",
     .colour = 0xC8A165,
     .picture = P::Rope},
    {.id = kShoe,
     .name = "Shoe",
     .flag = "shoe_taken1",
     .closeup = "iner4",
     .colour = 0x5D4037,
     .picture = P::Shoe},
    {.id = kKnife, .name = "Knife", .flag = "knife_taken1", .colour = 0xBDC3C7, .picture = P::Knife},
    {.id = kCluePiece1,
     .name = "Clue piece",
     .flag = "cluepiece_taken1",
     .closeup = "iner5",
     .colour = 0xF7DC6F,
     .picture = P::Piece},
    {.id = kBoatPart, .name = "Boat part", .flag = "boatpart_taken1", .colour = 0x1F618D, .picture = P::Gear},
    {.id = kNut3, .name = "Nut", .flag = "nut_taken3", .colour = 0xF5DEB3, .picture = P::Nut},
    {.id = kNut4, .name = "Nut", .flag = "nut_taken4", .colour = 0x922B21, .picture = P::Nut},
    {.id = kHook2, .name = "Hook", .flag = "hook_taken2", .colour = 0xE74C3C, .picture = P::Hook},
    {.id = kCluePiece2,
     .name = "Clue piece",
     .flag = "cluepiece_taken2",
     .colour = 0x5DADE2,
     .picture = P::Piece},
};

}  // namespace

// Turns the rows into the engine's items. The rows follow ItemId without a gap, so the item with
// id k is row k counted from one: kNut2 is 14 and stands fourteenth. Keep the two orders alike
// when adding an item, and spell its flag as flags() does, for example "plantsticks_taken1" with
// the s. Rows without a close-up simply leave that field out; five have one, "iner1" to "iner5".
// kItemRows is filled during static initialisation, so no initialiser in another source file may
// call this function.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level25
