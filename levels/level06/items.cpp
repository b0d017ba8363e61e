// Level 6's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level06/level06.h"
#include "platform/symbols.h"

namespace level06 {

namespace {
using P = platform::Picture;

// The seven symbols each have a colour of their own, and so do the three wheels.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Symbol", "coin_taken1", "", 0xD7263D, P::Star},
    {"Wheel", "coin_taken2", "", 0x3A7BD5, P::Wheel},
    {"Stick", "coin_taken3", "", 0x8B5A2B, P::Stick, "1"},
    {"Symbol", "syringe_taken", "", 0x2E8B57, P::Star},
    {"Symbol", "lighter_taken", "", 0xF2D13A, P::Star},
    {"Symbol", "sim_taken", "", 0x8E44AD, P::Star},
    {"Wheel", "bag_taken", "", 0xE67E22, P::Wheel},
    {"Clue paper", "zip_taken", "iner1", 0xF1E4C6, P::Note, "1"},
    {"Symbol", "button_taken1", "", 0x1ABC9C, P::Star},
    {"Clue paper", "button_taken2", "iner2", 0xEADBB8, P::Note, "2"},
    {"Clue paper", "button_taken3", "iner3", 0xE8D8A8, P::Note, "3"},
    {"Handle", "button_taken4", "", 0x708090, P::Handle},
    {"Wheel", "key_taken1", "", 0x27AE60, P::Wheel},
    {"Symbol", "paper_taken", "", 0xC0392B, P::Gem},
    {"Screw driver", "cup_taken", "", 0xD35400, P::Screwdriver},
    {"Scroll", "cloth_taken", "iner4", 0xDCC7A1, P::Scroll},
    {"Book", "password_taken", "iner5", 0x6A3D9A, P::Book},
    {"Symbol", "laptop_taken", "", 0x2E86C1, P::Gem},
    {"Handle", "coffin_taken", "", 0xB87333, P::Handle},
    {"Clue paper", "box_taken", "iner6", 0xF5E6C8, P::Note, "4"},
    {"Knife", "cutter_taken", "", 0xB0B0B0, P::Knife},
    {"Key", "cutter_taken1", "", 0xE3B23C, P::Key},
    {"Flue pluge", "cutter_taken2", "", 0x9B2226, P::Plunger},
    {"Clue paper", "cutter_taken3", "iner7", 0xEFE1BD, P::Note, "5"},
    {"ID card", "cutter_taken4", "iner8", 0x4682B4, P::Card},
    {"Stick", "cutter_taken5", "", 0x5C4033, P::Stick, "2"},
};

}  // namespace

// An item's id is its position in kItems. The blank row 0 shifts the rest so that kSymbol1 = 1
// lands on coin_taken1 and kWheel3 = 13 on key_taken1; a row inserted or moved needs the same
// change in ItemId, or every later id names the wrong item. The flag strings are repeated beside
// the ids in the locks and props, so a renamed flag has to change there too. kItems is filled
// during static initialisation, so don't call this from another file's static initialiser, which
// may run before it.
std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level06
