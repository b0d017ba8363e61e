// Level 24's items: name on hover, taken flag, close-up, colour and picture of
// the icon. Like-named items look apart: the four Magic waters by colour and
// bottle, the two Sticks, the two Keys, the yellow symbols (stars, each
// with the number of its place on the tree) and the Symbols of "zoom5" (blue tiles).
#include "levels/level24/level24.h"
#include "platform/symbols.h"

namespace level24 {

namespace {
using P = platform::Picture;

const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Water", "water_taken1", "", 0x3A7BD5, P::Water},
    {"Spade", "spade_taken1", "", 0x6F6F6F, P::Spade},
    {"Shoe", "shoe_taken1", "iner1", 0x8B5A2B, P::Shoe},
    {"Bag", "bag_taken1", "iner2", 0xB5651D, P::Bag},
    {"Key", "key_taken1", "", 0xC9A227, P::Key},
    {"Symbol", "symbol_taken1", "", 0x2F6FD6, P::Tile},
    {"Symbol", "symbol_taken2", "", 0x1FA3A3, P::Tile},
    {"Stick", "arrow_taken1", "", 0x8B5A2B, P::Stick},
    {"Magic water", "pot_taken1", "iner4", 0x3A7BD5, P::Bottle},
    {"symbol", "yellowsymbol_taken1", "", 0xF2C94C, P::Star, "1"},
    {"symbol", "yellowsymbol_taken2", "", 0xE8A317, P::Star, "2"},
    {"Symbol", "yellowsymbol_taken3", "", 0xF7E05E, P::Star, "3"},
    {"Bush", "cloth_taken1", "", 0x2E8B57, P::Plant},
    {"Egg", "egg_taken1", "", 0xF1E4C6, P::Egg},
    {"Bug", "bug_taken1", "", 0xB03A2E, P::Bug},
    {"Leaf", "leaf_taken1", "iner3", 0x4CA64C, P::Leaf},
    {"Stick", "stick_taken1", "", 0xD9C27A, P::Stick},
    {"Magic water", "pot_taken2", "iner5", 0x2ECC71, P::Bottle},
    {"Frog", "frog_taken1", "iner6", 0x4CA64C, P::Frog},
    {"Chain", "chain_taken1", "", 0x8C8C8C, P::Chain},
    {"Knife", "knife_taken1", "", 0xA9B4C2, P::Knife},
    {"Screwdriver", "screwdriver_taken1", "", 0xD7263D, P::Screwdriver},
    {"Bug egg", "bugegg_taken1", "", 0xE67E22, P::Egg},
    {"Magic water", "pot_taken3", "", 0x8E44AD, P::Vase},
    {"Magic water", "pot_taken4", "", 0xD7263D, P::Cup},
    {"Key box", "keybox_taken4", "iner7", 0x8B5A2B, P::Box},
    {"Key", "key_taken2", "", 0xA9B4C2, P::Key},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level24
