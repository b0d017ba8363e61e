// Level 12's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the Stars gold, silver, bronze
// and red; the shoe's Cloth is blue, the knife's Cloth striped red; the
// Clue Paper from the dustbin is grey, the light's Clue Paper yellow; the
// Levers brass and steel.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Star", "star_taken1", "", 0xF2C12E, P::Star},
    {"Star", "star_taken2", "", 0xC0C7D0, P::Star},
    {"Star", "star_taken3", "", 0xCD7F32, P::Star},
    {"Paste", "paste_taken", "", 0xE8E8E8, P::Paste},
    {"Brush", "brush_taken", "", 0x8B5A2B, P::Brush},
    {"Shoe", "shoe_taken", "iner2", 0x5B3A29, P::Shoe},
    {"Cloth", "cloth_taken1", "", 0x3A7BD5, P::Cloth},
    {"Star", "star_taken4", "", 0xD7263D, P::Star},
    {"Lever", "lever_taken1", "", 0xC9A227, P::Lever},
    {"Broken Knife", "knife_taken", "iner3", 0x9AA5B1, P::Knife},
    {"Cloth", "cloth_taken2", "", 0xC0392B, P::Cloth},
    {"Lever", "lever_taken2", "", 0x7F8C8D, P::Lever},
    {"Box", "box_taken", "iner6", 0x8E5B3A, P::Box},
    {"Paper", "paper_taken", "iner4", 0xF5F0E1, P::Letter},
    {"Clue Paper", "cluepaper_taken1", "iner5", 0xF2D13A, P::Note},
    {"Tessaloop", "hole_taken", "", 0x6C3483, P::Tessaloop},
    {"Wrapped Knife", "readyknife_taken", "", 0xC0392B, P::Knife, "", 1},
    {"Rocket", "rocket_taken", "", 0xE74C3C, P::Rocket},
    {"Key", "key_taken", "", 0xC9A227, P::Key},
    {"Clue Paper", "dustbin_taken", "iner1", 0x9E9E9E, P::Note},
    {"Book", "", "", 0x7B4F2C, P::Book, "1"},
    {"Card", "", "", 0xDDDDDD, P::Card, "1"},
    {"Card", "", "", 0xDDDDDD, P::Card, "2"},
    {"Card", "", "", 0xDDDDDD, P::Card, "3"},
    {"Card", "", "", 0xDDDDDD, P::Card, "4"},
    {"Button", "", "", 0xAAAAAA, P::Button, "1"},
    {"Button", "", "", 0xAAAAAA, P::Button, "2"},
    {"Button", "", "", 0xAAAAAA, P::Button, "3"},
    {"Button", "", "", 0xAAAAAA, P::Button, "4"},
    {"Book", "", "", 0x7B4F2C, P::Book, "2"},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level12
