// Level 30's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level30/level30.h"
#include "platform/symbols.h"

namespace level30 {

namespace {
using P = platform::Picture;

// The two "Wooden Piece" items look apart: the first (5, which opens the
// ladder's close-up) is a pale plank, the second (6, the ladder's first
// part) a dark one. The empty caste is a grey bowl, the filled one gold.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Screw Driver", "screwdriver_taken1", "", 0xC0392B, P::Screwdriver},
    {"Bag", "bag_taken1", "iner1", 0x8E5A2B, P::Bag},
    {"Square", "card_taken1", "", 0x2E86C1, P::Tile},
    {"Sword", "sword_taken1", "", 0xBDC3C7, P::Sword},
    {"Wooden Piece", "wood_taken1", "iner2", 0xE3C08D, P::Plank},
    {"Wooden Piece", "wood_taken2", "", 0x6E3B17, P::Plank},
    {"Rope", "rop_taken1", "", 0xC8A165, P::Rope},
    {"Wooden Pieces", "wood_taken3", "", 0xA0522D, P::Stick},
    {"Empty Caste", "caste_taken1", "", 0x95A5A6, P::Bowl},
    {"Key", "kwy_taken1", "", 0xD4AC0D, P::Key},
    {"Cutter", "bag_taken2", "", 0x7F8C8D, P::Cutter},
    {"Caste", "caste_taken2", "", 0xF1C40F, P::Figure},
    {"Ladder", "ladder_taken1", "", 0xA0522D, P::Ladder},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

const engine::Item& item(int n) { return tables().items[static_cast<std::size_t>(n)]; }

}  // namespace level30
