// Level 2's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level02/level02.h"
#include "platform/symbols.h"

namespace level02 {

using engine::Item;

namespace {
using P = platform::Picture;

// The three coins and the four buttons each have a colour of their own.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Coin", "coin_taken1", "", 0xE3B23C, P::Coin},
    {"Syringe", "syringe_taken", "", 0x9FD3E6, P::Syringe},
    {"Coin", "coin_taken2", "", 0xC0C0C0, P::Coin},
    {"Lighter", "lighter_taken", "", 0xD7263D, P::Lighter},
    {"SIM Card", "sim_taken", "iner1", 0x2E8B57, P::SimCard},
    {"Coin", "coin_taken3", "", 0xB87333, P::Coin},
    {"Zip opener", "zip_taken", "", 0x708090, P::ZipOpener},
    {"Hand Bag", "bag_taken", "iner2", 0x8B4513, P::Handbag},
    {"Button", "button_taken1", "", 0xD7263D, P::Button},
    {"Button", "button_taken2", "", 0x3A7BD5, P::Button},
    {"Key", "key_taken1", "", 0xE3B23C, P::Key},
    {"Clue Paper", "paper_taken", "iner3", 0xF1E4C6, P::Note, "1"},
    {"Button", "button_taken3", "", 0x4CAF50, P::Button},
    {"Cup", "cup_taken", "iner4", 0xF5F5F5, P::Cup},
    {"Cloth", "cloth_taken", "", 0x6A5ACD, P::Cloth},
    {"Button", "button_taken4", "", 0xF2D13A, P::Button},
    {"Cluepaper", "password_taken", "iner5", 0xEADBB8, P::Note, "2"},
    {"Laptop", "laptop_taken", "iner6", 0x333333, P::Laptop},
    {"Coffin", "coffin_taken", "", 0x5C3A21, P::Coffin},
    {"Man", "box_taken", "", 0xF4A460, P::Figure},
    {"Cutter", "cutter_taken", "", 0xCC3333, P::Cutter},
};

}  // namespace

std::vector<Item> items() { return engine::itemTable(kItems); }

}  // namespace level02
