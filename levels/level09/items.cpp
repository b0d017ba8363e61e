// Level 9's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

namespace {
using P = platform::Picture;

// The four skulls differ by colour, and each skull holder shows its skull's colour.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kBone1, .name = "Bone", .flag = "bone_taken1", .colour = 0xEDE6D6, .picture = P::Bone},
    {.id = kBone2, .name = "Bone", .flag = "bone_taken2", .colour = 0xE8DCC0, .picture = P::Bone},
    {.id = kBone3, .name = "Bone", .flag = "bone_taken3", .colour = 0xF3EEE2, .picture = P::Bone},
    {.id = kSkull1, .name = "Skull", .flag = "skull_taken1", .colour = 0x3A7BD5, .picture = P::Skull},
    {.id = kSkull2, .name = "Skull", .flag = "skull_taken2", .colour = 0xD7263D, .picture = P::Skull},
    {.id = kSkull3, .name = "Skull", .flag = "skull_taken3", .colour = 0xE3B23C, .picture = P::Skull},
    {.id = kSkull4, .name = "Skull", .flag = "skull_taken4", .colour = 0x4CAF50, .picture = P::Skull},
    {.id = kBone4, .name = "Bone", .flag = "bone_taken4", .colour = 0xDCCFB0, .picture = P::Bone},
    {.id = kOilCan, .name = "Oil Can", .flag = "oilcan_taken", .colour = 0xB8860B, .picture = P::OilCan},
    {.id = kWood,
     .name = "Wood",
     .flag = "wood_taken",
     .closeup = "iner1",
     .colour = 0x8B5A2B,
     .picture = P::Plank},
    {.id = kCigarette,
     .name = "Cigarette",
     .flag = "ciggar_taken",
     .colour = 0xF5F5F5,
     .picture = P::Cigarette},
    {.id = kButton1, .name = "Button", .flag = "button_taken1", .colour = 0xD7263D, .picture = P::Button},
    {.id = kPiece, .name = "Piece", .flag = "piece_taken", .colour = 0x6A5ACD, .picture = P::Piece},
    {.id = kButton2, .name = "Button", .flag = "button_taken2", .colour = 0x3A7BD5, .picture = P::Button},
    {.id = kButton3, .name = "Button", .flag = "button_taken3", .colour = 0x4CAF50, .picture = P::Button},
    {.id = kCluePaper1,
     .name = "Clue Paper",
     .flag = "cluepaper_taken",
     .closeup = "iner2",
     .colour = 0xF1E4C6,
     .picture = P::Note},
    {.id = kDiamond1, .name = "Diamond", .flag = "diamond_taken1", .colour = 0x7FDBFF, .picture = P::Gem},
    {.id = kBook1,
     .name = "Book",
     .flag = "book_taken",
     .closeup = "iner3",
     .colour = 0x7B3F00,
     .picture = P::Book},
    {.id = kDiamond2, .name = "Diamond", .flag = "diamond_taken2", .colour = 0xE056FD, .picture = P::Gem},
    {.id = kDiamond3, .name = "Diamond", .flag = "diamond_taken3", .colour = 0x2ECC71, .picture = P::Gem},
    {.id = kKey, .name = "Key", .flag = "key_taken", .colour = 0xE3B23C, .picture = P::Key},
    {.id = kJewelBox,
     .name = "Jewel Box",
     .flag = "chest_taken",
     .closeup = "iner4",
     .colour = 0xB03060,
     .picture = P::Chest},
    {.id = kFireTorch,
     .name = "Fire Torch",
     .flag = "firetorch_taken",
     .colour = 0xFF7F27,
     .picture = P::Torch},
    {.id = kCrown, .name = "Crown", .flag = "crown_taken", .colour = 0xF2D13A, .picture = P::Crown},
    // Named, but no pickup of this level gives them.
    {.id = kButton4, .name = "Button", .colour = 0x999999, .picture = P::Button, .mark = "1"},
    {.id = kButton5, .name = "Button", .colour = 0x999999, .picture = P::Button, .mark = "2"},
    {.id = kButton6, .name = "Button", .colour = 0x999999, .picture = P::Button, .mark = "3"},
    {.id = kButton7, .name = "Button", .colour = 0x999999, .picture = P::Button, .mark = "4"},
    {.id = kHandle, .name = "Handle", .colour = 0x999999, .picture = P::Handle},
    {.id = kBook2, .name = "Book", .colour = 0x999999, .picture = P::Book},
    {.id = kCluePaper2, .name = "Clue Paper", .colour = 0x999999, .picture = P::Note},
};

}  // namespace

// Builds a new table on each call from the rows above. The rows stand in the order of ItemId, from
// kBone1 = 1 to kCluePaper2 = 31, so a new item belongs at the same place in both lists. The
// `flag` texts must match the names in flags.cpp, as bone_taken4 does with the family of four
// there. Only the wood, the first clue paper, the first book and the jewel box name a close-up,
// "iner1" to "iner4". The rows are filled during static initialisation, so this must not be called
// from another file's static initialiser.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level09
