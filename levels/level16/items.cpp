// Level 16's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level16/level16.h"
#include "platform/symbols.h"

namespace level16 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the four Puzzle pieces are red
// (10), green (11), blue (12) and yellow (18), as their slots on the board;
// the Dice white (7) and ivory (13); the Keys brass (9), silver (21) and
// copper (22); the Clue Papers pink (15) and cream (20).
const std::vector<engine::ItemRow> kItems = {
    {"", "", "", 0, P::None},
    {"Food", "noodles_taken", "", 0xE8B04B, P::Bowl},
    {"Dirty Plate", "plate_taken", "iner1", 0x8C7B5A, P::Plate},
    {"Cloth", "cloth_taken", "", 0x6FA8DC, P::Cloth},
    {"Hammer", "hammer_taken", "", 0x8B5A2B, P::Hammer},
    {"Handle", "handle_taken", "", 0x777777, P::Handle},
    {"Crushed Paper", "crushedpaper_taken", "iner2", 0xE6E0D0, P::Note, "1"},
    {"Dice", "dice_taken1", "", 0xFFFFFF, P::Dice},
    {"Ladder", "ladder_taken", "", 0xA0522D, P::Ladder},
    {"Key", "key_taken1", "", 0xC9A227, P::Key},
    {"Puzzle", "puzzle_taken1", "", 0xD0312D, P::Piece},
    {"Puzzle", "puzzle_taken2", "", 0x2E8B57, P::Piece},
    {"Puzzle", "puzzle_taken3", "", 0x3A7BD5, P::Piece},
    {"Dice", "dice_taken2", "", 0xF3E5AB, P::Dice},
    {"Badge", "badge_taken", "iner4", 0xD4AF37, P::Badge},
    {"Clue Paper", "clue_taken1", "", 0xF4B6C2, P::Note},
    {"Wooden Clock", "clock_taken", "iner7", 0x8B5A2B, P::Clock},
    {"Pot", "pot_taken", "iner8", 0xB5651D, P::Pot},
    {"Puzzle", "puzzle_taken4", "", 0xE6C229, P::Piece},
    {"Needle", "needle_taken", "", 0xB0B7C0, P::Needle},
    {"Clue Paper", "clue_taken2", "iner6", 0xF1E4C6, P::Note, "2"},
    {"Key", "key_taken2", "", 0xC0C0C0, P::Key},
    {"Key", "key_taken3", "", 0xB87333, P::Key},
    {"Suitcase", "box_taken", "iner3", 0x7A4A2A, P::Suitcase},
    {"Balloon", "balloon_taken", "iner5", 0xE0245E, P::Balloon},
    {"Button", "", "", 0x777777, P::Button},
    {"Book", "", "", 0x8B4513, P::Book},
    {"Clue Paper", "", "", 0xF1E4C6, P::Note, "3"},
};

}  // namespace

std::vector<engine::Item> items() {
  std::vector<engine::Item> all = engine::itemTable(kItems);
  // The four pieces differ by outline too: each turned its own quarter turns.
  const int pieces[] = {10, 11, 12, 18};
  for (int k = 0; k < 4; ++k) all[static_cast<std::size_t>(pieces[k])].look.variant = k;
  return all;
}

}  // namespace level16
