// Level 17's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level17/level17.h"
#include "platform/symbols.h"

namespace level17 {

namespace {
using P = platform::Picture;

// The four Buttons are red, green, blue and yellow; the two Keys brass
// and silver; the Clue Papers pink and blue; the Bulbs all
// clear yellow. Frames 17 to 32 carry names no item has.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kButton1, .name = "Button", .flag = "button_taken1", .colour = 0xD0312D, .picture = P::Button},
    {.id = kButton2, .name = "Button", .flag = "button_taken2", .colour = 0x2E8B57, .picture = P::Button},
    {.id = kButton3, .name = "Button", .flag = "button_taken3", .colour = 0x3A7BD5, .picture = P::Button},
    {.id = kStar, .name = "Symbol", .flag = "star_taken", .colour = 0xE0B020, .picture = P::Star},
    {.id = kKey1, .name = "Key", .flag = "key_taken1", .colour = 0xC9A227, .picture = P::Key},
    {.id = kButton4, .name = "Button", .flag = "button_taken4", .colour = 0xE6C229, .picture = P::Button},
    {.id = kHammer1,
     .name = "Hammer",
     .flag = "hammer_taken",
     .colour = 0x8B5A2B,
     .picture = P::Hammer,
     .mark = "1"},
    {.id = kPinkCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken1",
     .closeup = "iner1",
     .colour = 0xF4B6C2,
     .picture = P::Note},
    {.id = kRemote1, .name = "Remote", .flag = "remote_taken", .colour = 0x333333, .picture = P::Remote},
    {.id = kBulb1, .name = "Bulb", .flag = "bulb_taken1", .colour = 0xF7E27E, .picture = P::Bulb},
    {.id = kBlueCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken2",
     .closeup = "iner2",
     .colour = 0x9FC5E8,
     .picture = P::Note},
    {.id = kBulb2, .name = "Bulb", .flag = "bulb_taken2", .colour = 0xF7E27E, .picture = P::Bulb},
    {.id = kLever1,
     .name = "Lever",
     .flag = "lever_taken",
     .colour = 0xA9B4C2,
     .picture = P::Lever,
     .mark = "1"},
    {.id = kBulb3, .name = "Bulb", .flag = "bulb_taken3", .colour = 0xF7E27E, .picture = P::Bulb},
    {.id = kBulb4, .name = "Bulb", .flag = "bulb_taken4", .colour = 0xF7E27E, .picture = P::Bulb},
    {.id = kKey2, .name = "Key", .flag = "key_taken2", .colour = 0xB8BFC6, .picture = P::Key},
    {.id = kButton5, .name = "Button", .colour = 0x777777, .picture = P::Button, .mark = "1"},
    {.id = kButton6, .name = "Button", .colour = 0x777777, .picture = P::Button, .mark = "2"},
    {.id = kKey3, .name = "Key", .colour = 0x777777, .picture = P::Key, .mark = "1"},
    {.id = kKey4, .name = "Key", .colour = 0x777777, .picture = P::Key, .mark = "2"},
    {.id = kBulb5, .name = "Bulb", .colour = 0x777777, .picture = P::Bulb, .mark = "1"},
    {.id = kBulb6, .name = "Bulb", .colour = 0x777777, .picture = P::Bulb, .mark = "2"},
    {.id = kCluePaper3, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note, .mark = "1"},
    {.id = kCluePaper4, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note, .mark = "2"},
    {.id = kHammer2, .name = "Hammer", .colour = 0x777777, .picture = P::Hammer, .mark = "2"},
    {.id = kLever2, .name = "Lever", .colour = 0x777777, .picture = P::Lever, .mark = "2"},
    {.id = kRemote2, .name = "Remote", .colour = 0x777777, .picture = P::Remote},
    {.id = kSymbol2, .name = "Symbol", .colour = 0x777777, .picture = P::Star},
    {.id = kButton7, .name = "Button", .colour = 0x777777, .picture = P::Button, .mark = "3"},
    {.id = kBulb7, .name = "Bulb", .colour = 0x777777, .picture = P::Bulb, .mark = "3"},
    {.id = kKey5, .name = "Key", .colour = 0x777777, .picture = P::Key, .mark = "3"},
    {.id = kButton8, .name = "Button", .colour = 0x777777, .picture = P::Button, .mark = "4"},
};

}  // namespace

// Turns the rows into the engine's items. The rows stand in the order of ItemId, so kKey2, id 16,
// is the sixteenth row; a new item needs its enum entry and its row at the same position. Rows 17
// to 32 have no taken flag. tables() calls this while its own static is still being built, so
// nothing here may call tables() in turn. kItemRows is itself filled during static initialisation,
// so items() must not be called from another file's static initialiser, where the rows might not
// exist yet.
std::vector<engine::Item> items() { return engine::itemTable(kItemRows); }

}  // namespace level17
