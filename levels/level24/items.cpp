// Level 24's items: name on hover, taken flag, close-up, colour and picture of
// the icon. Like-named items look apart: the four Magic waters by colour and
// bottle, the two Sticks, the two Keys, the yellow symbols (stars, each
// with the number of its place on the tree) and the Symbols of "zoom5" (blue tiles).
#include "levels/level24/level24.h"
#include "platform/symbols.h"

namespace level24 {

namespace {
using P = platform::Picture;

// One row for each ItemId, in the order of the enum. Names repeat (four rows are "Magic water"),
// so code must pick an item by id and never by name. Flags have to be unique, and some don't
// follow the item's name: kStick1 uses "arrow_taken1", kBush "cloth_taken1" and kKeyBox
// "keybox_taken4". Colours agree with what the props tell the player: kMagicWater2 is green,
// kMagicWater3 purple and kMagicWater4 red. The marks "1" to "3" follow kSymbol3 to kSymbol5, the
// same order in which the tree lays out its three places.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kWater, .name = "Water", .flag = "water_taken1", .colour = 0x3A7BD5, .picture = P::Water},
    {.id = kSpade, .name = "Spade", .flag = "spade_taken1", .colour = 0x6F6F6F, .picture = P::Spade},
    {.id = kShoe,
     .name = "Shoe",
     .flag = "shoe_taken1",
     .closeup = "iner1",
     .colour = 0x8B5A2B,
     .picture = P::Shoe},
    {.id = kBag,
     .name = "Bag",
     .flag = "bag_taken1",
     .closeup = "iner2",
     .colour = 0xB5651D,
     .picture = P::Bag},
    {.id = kKey1, .name = "Key", .flag = "key_taken1", .colour = 0xC9A227, .picture = P::Key},
    {.id = kSymbol1, .name = "Symbol", .flag = "symbol_taken1", .colour = 0x2F6FD6, .picture = P::Tile},
    {.id = kSymbol2, .name = "Symbol", .flag = "symbol_taken2", .colour = 0x1FA3A3, .picture = P::Tile},
    {.id = kStick1, .name = "Stick", .flag = "arrow_taken1", .colour = 0x8B5A2B, .picture = P::Stick},
    {.id = kMagicWater1,
     .name = "Magic water",
     .flag = "pot_taken1",
     .closeup = "iner4",
     .colour = 0x3A7BD5,
     .picture = P::Bottle},
    {.id = kSymbol3,
     .name = "symbol",
     .flag = "yellowsymbol_taken1",
     .colour = 0xF2C94C,
     .picture = P::Star,
     .mark = "1"},
    {.id = kSymbol4,
     .name = "symbol",
     .flag = "yellowsymbol_taken2",
     .colour = 0xE8A317,
     .picture = P::Star,
     .mark = "2"},
    {.id = kSymbol5,
     .name = "Symbol",
     .flag = "yellowsymbol_taken3",
     .colour = 0xF7E05E,
     .picture = P::Star,
     .mark = "3"},
    {.id = kBush, .name = "Bush", .flag = "cloth_taken1", .colour = 0x2E8B57, .picture = P::Plant},
    {.id = kEgg, .name = "Egg", .flag = "egg_taken1", .colour = 0xF1E4C6, .picture = P::Egg},
    {.id = kBug, .name = "Bug", .flag = "bug_taken1", .colour = 0xB03A2E, .picture = P::Bug},
    {.id = kLeaf,
     .name = "Leaf",
     .flag = "leaf_taken1",
     .closeup = "iner3",
     .colour = 0x4CA64C,
     .picture = P::Leaf},
    {.id = kStick2, .name = "Stick", .flag = "stick_taken1", .colour = 0xD9C27A, .picture = P::Stick},
    {.id = kMagicWater2,
     .name = "Magic water",
     .flag = "pot_taken2",
     .closeup = "iner5",
     .colour = 0x2ECC71,
     .picture = P::Bottle},
    {.id = kFrog,
     .name = "Frog",
     .flag = "frog_taken1",
     .closeup = "iner6",
     .colour = 0x4CA64C,
     .picture = P::Frog},
    {.id = kChain, .name = "Chain", .flag = "chain_taken1", .colour = 0x8C8C8C, .picture = P::Chain},
    {.id = kKnife, .name = "Knife", .flag = "knife_taken1", .colour = 0xA9B4C2, .picture = P::Knife},
    {.id = kScrewdriver,
     .name = "Screwdriver",
     .flag = "screwdriver_taken1",
     .colour = 0xD7263D,
     .picture = P::Screwdriver},
    {.id = kBugEgg, .name = "Bug egg", .flag = "bugegg_taken1", .colour = 0xE67E22, .picture = P::Egg},
    {.id = kMagicWater3, .name = "Magic water", .flag = "pot_taken3", .colour = 0x8E44AD, .picture = P::Vase},
    {.id = kMagicWater4, .name = "Magic water", .flag = "pot_taken4", .colour = 0xD7263D, .picture = P::Cup},
    {.id = kKeyBox,
     .name = "Key box",
     .flag = "keybox_taken4",
     .closeup = "iner7",
     .colour = 0x8B5A2B,
     .picture = P::Box},
    {.id = kKey2, .name = "Key", .flag = "key_taken2", .colour = 0xA9B4C2, .picture = P::Key},
};

}  // namespace

// Builds a fresh table on each call and returns it by value, so a reference into the result lasts
// only as long as that temporary; the props and locks read tables().items instead, which stays in
// place. flags.cpp walks this table from index 1, so the first item id is also the first index it
// reads. Since kItemRows is itself filled at start-up, this must not be called from a static
// initialiser in another file, where the order is not defined.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level24
