// Level 16's items: name on hover, taken flag, close-up, colour and picture of the icon.
#include "levels/level16/level16.h"
#include "platform/symbols.h"

namespace level16 {

namespace {
using P = platform::Picture;

// Items that share a name differ by colour: the four Puzzle pieces are red
// (kPuzzle1), green, blue and yellow (kPuzzle4), as their slots on the
// board; the Dice white and ivory; the Keys brass (kKey1), silver and copper
// (kKey3); the Clue Papers pink and cream.
const std::vector<engine::ItemRow> kItemRows = {
    {.id = kFood, .name = "Food", .flag = "noodles_taken", .colour = 0xE8B04B, .picture = P::Bowl},
    {.id = kDirtyPlate,
     .name = "Dirty Plate",
     .flag = "plate_taken",
     .closeup = "iner1",
     .colour = 0x8C7B5A,
     .picture = P::Plate},
    {.id = kCloth, .name = "Cloth", .flag = "cloth_taken", .colour = 0x6FA8DC, .picture = P::Cloth},
    {.id = kHammer, .name = "Hammer", .flag = "hammer_taken", .colour = 0x8B5A2B, .picture = P::Hammer},
    {.id = kHandle, .name = "Handle", .flag = "handle_taken", .colour = 0x777777, .picture = P::Handle},
    {.id = kCrushedPaper,
     .name = "Crushed Paper",
     .flag = "crushedpaper_taken",
     .closeup = "iner2",
     .colour = 0xE6E0D0,
     .picture = P::Note,
     .mark = "1"},
    {.id = kDice1, .name = "Dice", .flag = "dice_taken1", .colour = 0xFFFFFF, .picture = P::Dice},
    {.id = kLadder, .name = "Ladder", .flag = "ladder_taken", .colour = 0xA0522D, .picture = P::Ladder},
    {.id = kKey1, .name = "Key", .flag = "key_taken1", .colour = 0xC9A227, .picture = P::Key},
    {.id = kPuzzle1, .name = "Puzzle", .flag = "puzzle_taken1", .colour = 0xD0312D, .picture = P::Piece},
    {.id = kPuzzle2, .name = "Puzzle", .flag = "puzzle_taken2", .colour = 0x2E8B57, .picture = P::Piece},
    {.id = kPuzzle3, .name = "Puzzle", .flag = "puzzle_taken3", .colour = 0x3A7BD5, .picture = P::Piece},
    {.id = kDice2, .name = "Dice", .flag = "dice_taken2", .colour = 0xF3E5AB, .picture = P::Dice},
    {.id = kBadge,
     .name = "Badge",
     .flag = "badge_taken",
     .closeup = "iner4",
     .colour = 0xD4AF37,
     .picture = P::Badge},
    {.id = kPinkCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken1",
     .colour = 0xF4B6C2,
     .picture = P::Note},
    {.id = kWoodenClock,
     .name = "Wooden Clock",
     .flag = "clock_taken",
     .closeup = "iner7",
     .colour = 0x8B5A2B,
     .picture = P::Clock},
    {.id = kPot,
     .name = "Pot",
     .flag = "pot_taken",
     .closeup = "iner8",
     .colour = 0xB5651D,
     .picture = P::Pot},
    {.id = kPuzzle4, .name = "Puzzle", .flag = "puzzle_taken4", .colour = 0xE6C229, .picture = P::Piece},
    {.id = kNeedle, .name = "Needle", .flag = "needle_taken", .colour = 0xB0B7C0, .picture = P::Needle},
    {.id = kCreamCluePaper,
     .name = "Clue Paper",
     .flag = "clue_taken2",
     .closeup = "iner6",
     .colour = 0xF1E4C6,
     .picture = P::Note,
     .mark = "2"},
    {.id = kKey2, .name = "Key", .flag = "key_taken2", .colour = 0xC0C0C0, .picture = P::Key},
    {.id = kKey3, .name = "Key", .flag = "key_taken3", .colour = 0xB87333, .picture = P::Key},
    {.id = kSuitcase,
     .name = "Suitcase",
     .flag = "box_taken",
     .closeup = "iner3",
     .colour = 0x7A4A2A,
     .picture = P::Suitcase},
    {.id = kBalloon,
     .name = "Balloon",
     .flag = "balloon_taken",
     .closeup = "iner5",
     .colour = 0xE0245E,
     .picture = P::Balloon},
    {.id = kButton, .name = "Button", .colour = 0x777777, .picture = P::Button},
    {.id = kBook, .name = "Book", .colour = 0x8B4513, .picture = P::Book},
    {.id = kCluePaper3, .name = "Clue Paper", .colour = 0xF1E4C6, .picture = P::Note, .mark = "3"},
};

}  // namespace

std::vector<engine::Item> items() {
  std::vector<engine::Item> all = engine::itemTable(kItemRows);
  // The four pieces differ by outline too: each turned its own quarter turns.
  const int pieces[] = {10, 11, 12, 18};
  for (int k = 0; k < 4; ++k) all[static_cast<std::size_t>(pieces[k])].look.variant = k;
  return all;
}

}  // namespace level16
