// Level 14's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level14/level14.h"
#include "platform/symbols.h"

namespace level14 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the six Dresses by the colours
// the doll's clue names, and by pattern (plain, striped, dotted; the two of
// one zone differ); the Buttons of the blue panel (9, 10, 11) are blue,
// those of the red panel (12, 18, 19, 20) red; the three Chemicals green,
// violet and amber.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Dress", "dress_taken1", "", 0xD7263D, P::DressDotted},
    {"Dress", "dress_taken2", "", 0xF2C40F, P::DressStriped},
    {"Dress", "dress_taken3", "", 0x27AE60, P::Dress},
    {"Dress", "dress_taken4", "", 0x8E44AD, P::DressStriped},
    {"Dress", "dress_taken5", "", 0x2E86C1, P::Dress},
    {"Dress", "dress_taken6", "", 0xF08CC0, P::DressDotted},
    {"Dolls", "pic_taken", "iner1", 0xE0A070, P::Doll},
    {"Clue Paper", "clue_taken1", "iner2", 0xF1E4C6, P::Note, "1"},
    {"Button", "button_taken1", "", 0x2E6FD5, P::Button, "1"},
    {"Button", "button_taken2", "", 0x2E6FD5, P::Button, "2"},
    {"Button", "button_taken3", "", 0x2E6FD5, P::Button, "3"},
    {"Button", "abut_taken1", "", 0xC0392B, P::Button, "1"},
    {"Screw driver", "sdriver_taken", "", 0xE67E22, P::Screwdriver},
    {"Empty test tubes", "flask_taken", "iner3", 0xBFE3F0, P::Bottle},
    {"Chemical", "syrup_taken1", "", 0x2ECC71, P::Bottle},
    {"Chemical", "syrup_taken2", "", 0x9B59B6, P::Bottle},
    {"Chemical", "syrup_taken3", "", 0xF39C12, P::Bottle},
    {"Button", "abut_taken2", "", 0xC0392B, P::Button, "2"},
    {"Button", "abut_taken3", "", 0xC0392B, P::Button, "3"},
    {"Button", "abut_taken4", "", 0xC0392B, P::Button, "4"},
    {"Hacksaw", "hacksaw_taken", "", 0x708090, P::Saw},
    {"Key", "key_taken", "", 0xC9A227, P::Key},
    {"Button", "", "", 0x888888, P::Button, "1"},
    {"Button", "", "", 0x888888, P::Button, "2"},
    {"Button", "", "", 0x888888, P::Button, "3"},
    {"Button", "", "", 0x888888, P::Button, "4"},
    {"Handle", "", "", 0x888888, P::Handle},
    {"Book", "", "", 0x884422, P::Book},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note, "2"},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

const std::vector<Dress>& dresses() {
  static const std::vector<Dress> rows = {
      {5, 0x2E86C1, "blue", 1},  {2, 0xF2C40F, "yellow", 1}, {6, 0xF08CC0, "pink", 2},
      {3, 0x27AE60, "green", 2}, {1, 0xD7263D, "red", 3},    {4, 0x8E44AD, "violet", 3},
  };
  return rows;
}

}  // namespace level14
