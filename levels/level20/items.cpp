// Level 20's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level20/level20.h"

namespace level20 {

namespace {
using P = platform::Picture;

// Like items differ by colour: each Key by the door it opens, the box's
// Buttons (2 to 4) are green, the panel's (16 to 19) red; Weights, Bulbs and
// Pencils carry no code of their own and share one colour each.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Key", "key_taken1", "", 0x8E44AD, P::Key},
    {"Button", "button_taken1", "", 0x27AE60, P::Button, "1"},
    {"Button", "button_taken2", "", 0x27AE60, P::Button, "2"},
    {"Button", "button_taken3", "", 0x27AE60, P::Button, "3"},
    {"Key", "key_taken2", "", 0xC9A227, P::Key},
    {"Weight", "weight_taken1", "", 0x5D6D7E, P::Weight, "1", 1},
    {"Weight", "weight_taken2", "", 0x5D6D7E, P::Weight, "2", 2},
    {"Weight", "weight_taken3", "", 0x5D6D7E, P::Weight, "3", 3},
    {"Weight", "weight_taken4", "", 0x5D6D7E, P::Weight, "4", 4},
    {"Key", "key_taken3", "", 0xB87333, P::Key},
    {"Knife", "knife_taken", "", 0xA0A8B0, P::Knife},
    {"Apple", "apple_taken", "iner1", 0xD7263D, P::Fruit},
    {"Screw driver", "sdriver_taken", "", 0xE67E22, P::Screwdriver},
    {"Screw driver", "sdriver_taken2", "", 0x2E86C1, P::Screwdriver},
    {"Key", "key_taken4", "", 0x7F8C8D, P::Key},
    {"Button", "dbut_taken1", "", 0xC0392B, P::Button, "1"},
    {"Button", "dbut_taken2", "", 0xC0392B, P::Button, "2"},
    {"Button", "dbut_taken3", "", 0xC0392B, P::Button, "3"},
    {"Button", "dbut_taken4", "", 0xC0392B, P::Button, "4"},
    {"Key", "key_taken5", "", 0x16A085, P::Key},
    {"Remote", "remote_taken", "", 0x34495E, P::Remote},
    {"Key", "key_taken6", "", 0x2E6FD5, P::Key},
    {"Magnifier", "magnifier_taken", "", 0x9FC5E8, P::Lens},
    {"Key", "key_taken7", "", 0xD35400, P::Key},
    {"Bulb", "bulb_taken1", "", 0xF1E4A0, P::Bulb, "1"},
    {"Bulb", "bulb_taken2", "", 0xF1E4A0, P::Bulb, "2"},
    {"Bulb", "bulb_taken3", "", 0xF1E4A0, P::Bulb, "3"},
    {"Bulb", "bulb_taken4", "", 0xF1E4A0, P::Bulb, "4"},
    {"Pencil", "pencil_taken1", "", 0xF4D03F, P::Pencil, "1"},
    {"Pencil", "pencil_taken2", "", 0xF4D03F, P::Pencil, "2"},
    {"Pencil", "pencil_taken3", "", 0xF4D03F, P::Pencil, "3"},
    {"Pencil", "pencil_taken4", "", 0xF4D03F, P::Pencil, "4"},
    {"Button", "", "", 0x888888, P::Button},
    {"Handle", "", "", 0x888888, P::Handle},
    {"Book", "", "", 0x884422, P::Book},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level20
