// Level 9's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

namespace {
using P = platform::Picture;

// The four skulls differ by colour, and each skull holder shows its skull's colour.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Bone", "bone_taken1", "", 0xEDE6D6, P::Bone},
    {"Bone", "bone_taken2", "", 0xE8DCC0, P::Bone},
    {"Bone", "bone_taken3", "", 0xF3EEE2, P::Bone},
    {"Skull", "skull_taken1", "", 0x3A7BD5, P::Skull},
    {"Skull", "skull_taken2", "", 0xD7263D, P::Skull},
    {"Skull", "skull_taken3", "", 0xE3B23C, P::Skull},
    {"Skull", "skull_taken4", "", 0x4CAF50, P::Skull},
    {"Bone", "bone_taken4", "", 0xDCCFB0, P::Bone},
    {"Oil Can", "oilcan_taken", "", 0xB8860B, P::OilCan},
    {"Wood", "wood_taken", "iner1", 0x8B5A2B, P::Plank},
    {"Cigarette", "ciggar_taken", "", 0xF5F5F5, P::Cigarette},
    {"Button", "button_taken1", "", 0xD7263D, P::Button},
    {"Piece", "piece_taken", "", 0x6A5ACD, P::Piece},
    {"Button", "button_taken2", "", 0x3A7BD5, P::Button},
    {"Button", "button_taken3", "", 0x4CAF50, P::Button},
    {"Clue Paper", "cluepaper_taken", "iner2", 0xF1E4C6, P::Note},
    {"Diamond", "diamond_taken1", "", 0x7FDBFF, P::Gem},
    {"Book", "book_taken", "iner3", 0x7B3F00, P::Book},
    {"Diamond", "diamond_taken2", "", 0xE056FD, P::Gem},
    {"Diamond", "diamond_taken3", "", 0x2ECC71, P::Gem},
    {"Key", "key_taken", "", 0xE3B23C, P::Key},
    {"Jewel Box", "chest_taken", "iner4", 0xB03060, P::Chest},
    {"Fire Torch", "firetorch_taken", "", 0xFF7F27, P::Torch},
    {"Crown", "crown_taken", "", 0xF2D13A, P::Crown},
    // Named, but no pickup of this level gives them.
    {"Button", "", "", 0x999999, P::Button, "1"},
    {"Button", "", "", 0x999999, P::Button, "2"},
    {"Button", "", "", 0x999999, P::Button, "3"},
    {"Button", "", "", 0x999999, P::Button, "4"},
    {"Handle", "", "", 0x999999, P::Handle},
    {"Book", "", "", 0x999999, P::Book},
    {"Clue Paper", "", "", 0x999999, P::Note},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level09
