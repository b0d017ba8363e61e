// Level 1's items: name on hover, taken flag, close-up, icon.
#include "levels/level01/level01.h"
#include "platform/symbols.h"

namespace level01 {

using engine::Item;

namespace {
enum Emblem { kDisc, kBlock, kDiamond, kKey, kStar };

struct Row {
  const char* name;
  const char* flag;
  const char* closeup;
  platform::Colour colour;
  int emblem;
};

// Tomatoes are told apart by colour (the note in the first room gives the
// order); each key has its own colour.
const Row kItems[] = {
    {"", "", "", 0, 0},
    {"Tomato", "objtaken1", "", 0xD7263D, kDisc},
    {"Tomato", "objtaken2", "", 0xF28C28, kDisc},
    {"Tomato", "objtaken3", "", 0xF2D13A, kDisc},
    {"Tomato", "objtaken4", "", 0x4CAF50, kDisc},
    {"Key", "objtaken5", "", 0xE3B23C, kKey},
    {"Book", "objtaken6", "iner1", 0x7B3F22, kBlock},
    {"Clue paper", "objtaken7", "iner2", 0xF1E4C6, kBlock},
    {"Key", "objtaken8", "", 0xC0C0C0, kKey},
    {"Spray", "objtaken9", "", 0x3A7BD5, kDiamond},
    {"Clue paper", "objtaken10", "iner3", 0xEADBB8, kBlock},
    {"Knob", "clue20", "", 0x808080, kDisc},
    {"Silver plate", "objtaken12", "iner4", 0xD0D4D8, kDisc},
    {"Feather", "objtaken13", "iner5", 0xFAFAFA, kDiamond},
    {"Key", "objtaken14", "", 0xB87333, kKey},
    {"Button", "objtaken15", "", 0xA0522D, kDisc},
    {"Button", "objtaken16", "", 0xA0522D, kDisc},
    {"Button", "objtaken17", "", 0xA0522D, kDisc},
    {"Picture board", "objtaken18", "iner6", 0x8FBC8F, kBlock},
    {"Lens", "objtaken19", "", 0xADD8E6, kDisc},
    {"Key", "objtaken20", "", 0x6A5ACD, kKey},
    {"Scew driver", "objtaken21", "", 0xCC3333, kDiamond},
    {"Speaker", "objtaken22", "iner7", 0x333333, kBlock},
    {"Magnet", "puzzlesolved17", "", 0xB22222, kStar},
    {"Plate", "objtaken24", "", 0xF5F5F5, kDisc},
    {"Water bottle", "objtaken25", "", 0x4FA3E0, kBlock},
    {"Fire box", "objtaken26", "", 0xE25822, kBlock},
    {"Candle", "objtaken27", "iner12", 0xFFF1C1, kDiamond},
    {"Key", "objtaken28", "", 0x2E8B57, kKey},
    {"Magnet", "objtaken29", "", 0x8B0000, kStar},
    {"Clue paper", "objtaken30", "iner8", 0xF5E6C8, kBlock},
    {"Clue paper", "objtaken31", "iner9", 0xE8D5B0, kBlock},
    {"Book", "objtaken32", "iner10", 0x2F4F7F, kBlock},
    {"Soap", "objtaken39", "", 0xF4A7B9, kBlock},
    {"Hook", "objtaken34", "", 0x708090, kDiamond},
    {"Water pot", "objtaken35", "iner11", 0x1E6FB5, kDisc},
    {"Key", "objtaken36", "", 0xFF8C00, kKey},
    {"Key", "objtaken37", "", 0x9932CC, kKey},
};

}  // namespace

std::vector<Item> items() {
  std::vector<Item> out;
  for (auto& r : kItems) {
    out.push_back(
        {r.name, r.flag, r.closeup, platform::item(r.name, r.colour, r.emblem, 80, {.centred = false})});
  }
  return out;
}

}  // namespace level01
