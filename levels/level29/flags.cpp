#include "levels/level29/level29.h"

namespace level29 {

using engine::Data;

// Fifty-seven flags, all false by default and all reset for a new game:
// families of numbered flags, then single ones, in the table's order.
std::vector<Data::Flag> flags() {
  struct Group {
    const char* name;
    int count;  // 0: the name is the flag itself
  };
  const Group groups[] = {
      // Taken flags, one per item.
      {"stand_taken1", 0},
      {"doorpiece_taken1", 0},
      {"chisel_taken1", 0},
      {"button_taken", 4},
      {"doorpiece_taken2", 0},
      {"redbutton_taken1", 0},
      {"flower_taken", 4},
      {"key_taken1", 0},
      {"pot_taken1", 0},
      {"skull_taken1", 0},
      {"chain_taken1", 0},
      {"candle_taken1", 0},
      {"skeleton_taken1", 0},
      {"scroll_taken1", 0},
      {"symbol_taken1", 0},
      {"redbutton_taken2", 0},
      {"cluepaper_taken1", 0},
      // Used flags of the item-use rules.
      {"ghostpart_hit", 2},
      {"stand_hit1", 0},
      {"chisel_hit", 2},
      {"button_hit", 4},
      {"symbol_hit1", 0},
      {"flower_hit", 4},
      {"redbutton_hit", 2},
      {"skull_hit1", 0},
      {"candle_hit1", 0},
      {"skeleton_hit1", 0},
      {"key_hit1", 0},
      // Sets complete, the two puzzles solved, props opened, clues seen, animations played.
      {"ghostparthitsolved", 0},
      {"buttonhitsolved", 0},
      {"flowerhitsolved", 0},
      {"redbuttonhitsolved", 0},
      {"clickNum1_Corrected", 0},
      {"puzzlesolved1", 0},
      {"open", 4},
      {"Clue1_Saw", 0},
      {"Clue2_Saw", 0},
      {"animation_play1", 0},
      {"animation_play2", 0},
  };
  std::vector<Data::Flag> all;
  for (auto& g : groups) {
    if (!g.count) {
      all.push_back({g.name});
      continue;
    }
    auto more = engine::family(g.name, g.count);
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

}  // namespace level29
