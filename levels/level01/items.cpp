// Level 1's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level01/level01.h"
#include "platform/symbols.h"

namespace level01 {

using engine::Item;

namespace {
using P = platform::Picture;

// Tomatoes are told apart by colour (the note in the first room gives the
// order); each key has its own colour.
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Tomato", "objtaken1", "", 0xD7263D, P::Tomato},
    {"Tomato", "objtaken2", "", 0xF28C28, P::Tomato},
    {"Tomato", "objtaken3", "", 0xF2D13A, P::Tomato},
    {"Tomato", "objtaken4", "", 0x4CAF50, P::Tomato},
    {"Key", "objtaken5", "", 0xE3B23C, P::Key},
    {"Book", "objtaken6", "iner1", 0x7B3F22, P::Book},
    {"Clue paper", "objtaken7", "iner2", 0xF1E4C6, P::Note, "1"},
    {"Key", "objtaken8", "", 0xC0C0C0, P::Key},
    {"Spray", "objtaken9", "", 0x3A7BD5, P::SprayCan},
    {"Clue paper", "objtaken10", "iner3", 0xEADBB8, P::Note, "2"},
    {"Knob", "clue20", "", 0x808080, P::Knob},
    {"Silver plate", "objtaken12", "iner4", 0xD0D4D8, P::Plate},
    {"Feather", "objtaken13", "iner5", 0xFAFAFA, P::Feather},
    {"Key", "objtaken14", "", 0xB87333, P::Key},
    {"Button", "objtaken15", "", 0xA0522D, P::Button},
    {"Button", "objtaken16", "", 0xA0522D, P::Button},
    {"Button", "objtaken17", "", 0xA0522D, P::Button},
    {"Picture board", "objtaken18", "iner6", 0x8FBC8F, P::Photo},
    {"Lens", "objtaken19", "", 0xADD8E6, P::Lens},
    {"Key", "objtaken20", "", 0x6A5ACD, P::Key},
    {"Scew driver", "objtaken21", "", 0xCC3333, P::Screwdriver},
    {"Speaker", "objtaken22", "iner7", 0x333333, P::Speaker},
    {"Magnet", "puzzlesolved17", "", 0xB22222, P::Magnet},
    {"Plate", "objtaken24", "", 0xF5F5F5, P::Plate},
    {"Water bottle", "objtaken25", "", 0x4FA3E0, P::Bottle},
    {"Fire box", "objtaken26", "", 0xE25822, P::Match},
    {"Candle", "objtaken27", "iner12", 0xFFF1C1, P::Candle},
    {"Key", "objtaken28", "", 0x2E8B57, P::Key},
    {"Magnet", "objtaken29", "", 0x8B0000, P::Magnet},
    {"Clue paper", "objtaken30", "iner8", 0xF5E6C8, P::Note, "3"},
    {"Clue paper", "objtaken31", "iner9", 0xE8D5B0, P::Note, "4"},
    {"Book", "objtaken32", "iner10", 0x2F4F7F, P::Book},
    {"Soap", "objtaken39", "", 0xF4A7B9, P::Soap},
    {"Hook", "objtaken34", "", 0x708090, P::Hook},
    {"Water pot", "objtaken35", "iner11", 0x1E6FB5, P::Pot},
    {"Key", "objtaken36", "", 0xFF8C00, P::Key},
    {"Key", "objtaken37", "", 0x9932CC, P::Key},
};

}  // namespace

// An item's id is its row in kItems, so the blank row 0 lets the real items start at 1 as ItemId
// does: kGoldKey is 5, and row 5 is the Key with objtaken5. A row inserted in the middle shifts
// the ids after it unless ItemId changes too. The flag usually carries the id as well, but not for
// 11 (clue20), 23 (puzzlesolved17) and 33 (objtaken39), so take it from the row. The plate does
// compose objtaken1 to objtaken4 for the tomatoes, so those four names must stay.
std::vector<Item> items() { return engine::itemTable(kItems); }

}  // namespace level01
