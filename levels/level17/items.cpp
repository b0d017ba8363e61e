// Level 17's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level17/level17.h"
#include "platform/symbols.h"

namespace level17 {

namespace {
using P = platform::Picture;

// The four Buttons are red, green, blue and yellow; the two Keys brass (5)
// and silver (16); the Clue Papers pink (8) and blue (11); the Bulbs all
// clear yellow. Frames 17 to 32 carry names no item has.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Button", "button_taken1", "", 0xD0312D, P::Button},
    {"Button", "button_taken2", "", 0x2E8B57, P::Button},
    {"Button", "button_taken3", "", 0x3A7BD5, P::Button},
    {"Symbol", "star_taken", "", 0xE0B020, P::Star},
    {"Key", "key_taken1", "", 0xC9A227, P::Key},
    {"Button", "button_taken4", "", 0xE6C229, P::Button},
    {"Hammer", "hammer_taken", "", 0x8B5A2B, P::Hammer, "1"},
    {"Clue Paper", "clue_taken1", "iner1", 0xF4B6C2, P::Note},
    {"Remote", "remote_taken", "", 0x333333, P::Remote},
    {"Bulb", "bulb_taken1", "", 0xF7E27E, P::Bulb},
    {"Clue Paper", "clue_taken2", "iner2", 0x9FC5E8, P::Note},
    {"Bulb", "bulb_taken2", "", 0xF7E27E, P::Bulb},
    {"Lever", "lever_taken", "", 0xA9B4C2, P::Lever, "1"},
    {"Bulb", "bulb_taken3", "", 0xF7E27E, P::Bulb},
    {"Bulb", "bulb_taken4", "", 0xF7E27E, P::Bulb},
    {"Key", "key_taken2", "", 0xB8BFC6, P::Key},
    {"Button", "", "", 0x777777, P::Button, "1"},
    {"Button", "", "", 0x777777, P::Button, "2"},
    {"Key", "", "", 0x777777, P::Key, "1"},
    {"Key", "", "", 0x777777, P::Key, "2"},
    {"Bulb", "", "", 0x777777, P::Bulb, "1"},
    {"Bulb", "", "", 0x777777, P::Bulb, "2"},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note, "1"},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note, "2"},
    {"Hammer", "", "", 0x777777, P::Hammer, "2"},
    {"Lever", "", "", 0x777777, P::Lever, "2"},
    {"Remote", "", "", 0x777777, P::Remote},
    {"Symbol", "", "", 0x777777, P::Star},
    {"Button", "", "", 0x777777, P::Button, "3"},
    {"Bulb", "", "", 0x777777, P::Bulb, "3"},
    {"Key", "", "", 0x777777, P::Key, "3"},
    {"Button", "", "", 0x777777, P::Button, "4"},
};

}  // namespace

std::vector<engine::Item> items() { return engine::itemTable(kItems); }

}  // namespace level17
