#include "levels/level28/level28.h"

namespace level28 {

using engine::Data;

// Sixty-eight flags, all false by default.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k) all.push_back({prefix + std::to_string(k)});
  };
  auto one = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) all.push_back({n});
  };
  // Taken flags, items 1 to 21 in order.
  one({"wood_taken1",   "spade_taken1",  "hammer_taken1", "wood_taken2",   "wood_taken3",   "arrow_taken1",
       "key_taken1",    "scroll_taken1", "hammer_taken2", "button_taken1", "bow_taken1",    "hook_taken1",
       "symbol_taken1", "cutter_taken1", "leaf_taken1",   "fire_taken1",   "symbol_taken2", "symbol_taken3",
       "button_taken2", "button_taken3", "button_taken4"});
  // Used flags of the item-use rules.
  one({"spade_hit1"});
  family("wood_hit", 3);
  family("hammer_hit", 3);
  one({"key_hit1", "plier_hit1", "hook_hit1", "cutter_hit1", "leaf_hit1", "fire_hit1"});
  family("symbol_hit", 3);
  one({"bow_hit1", "arrow_hit1"});
  family("button_hit", 4);
  // The two sets full, the locks and the puzzle solved, the clues seen, and one that nothing uses.
  one({"symbolhitsolved", "buttonhitsolved"});
  for (int k = 1; k <= 10; ++k) all.push_back({"clickNum" + std::to_string(k) + "_Corrected"});
  one({"puzzlesolved1"});
  for (int k = 1; k <= 11; ++k) all.push_back({"Clue" + std::to_string(k) + "_Saw"});
  one({"open1"});
  return all;
}

}  // namespace level28
