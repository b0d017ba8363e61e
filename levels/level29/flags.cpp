#include "levels/level29/level29.h"

namespace level29 {

using engine::Data;

// Fifty-seven flags, all false by default and all reset for a new game.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k) all.push_back({prefix + std::to_string(k)});
  };
  auto one = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) all.push_back({n});
  };
  // Taken flags, one per item.
  one({"stand_taken1", "doorpiece_taken1", "chisel_taken1"});
  family("button_taken", 4);
  one({"doorpiece_taken2", "redbutton_taken1"});
  family("flower_taken", 4);
  one({"key_taken1", "pot_taken1", "skull_taken1", "chain_taken1", "candle_taken1", "skeleton_taken1",
       "scroll_taken1", "symbol_taken1", "redbutton_taken2", "cluepaper_taken1"});
  // Used flags of the item-use rules.
  family("ghostpart_hit", 2);
  one({"stand_hit1"});
  family("chisel_hit", 2);
  family("button_hit", 4);
  one({"symbol_hit1"});
  family("flower_hit", 4);
  family("redbutton_hit", 2);
  one({"skull_hit1", "candle_hit1", "skeleton_hit1", "key_hit1"});
  // Sets complete, the two puzzles solved, props opened, clues seen, animations played.
  one({"ghostparthitsolved", "buttonhitsolved", "flowerhitsolved", "redbuttonhitsolved",
       "clickNum1_Corrected", "puzzlesolved1"});
  family("open", 4);
  one({"Clue1_Saw", "Clue2_Saw", "animation_play1", "animation_play2"});
  return all;
}

}  // namespace level29
