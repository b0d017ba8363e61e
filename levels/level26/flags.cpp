#include "levels/level26/level26.h"

namespace level26 {

using engine::Data;

// Forty-two flags, all false by default.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k) all.push_back({prefix + std::to_string(k)});
  };
  // Taken flags: the halves, the stars, the hook, the key, the door symbols.
  family("symbol_taken", 8);
  family("star_taken", 4);
  family("hook_taken", 1);
  family("key_taken", 1);
  family("doorsymbol_taken", 4);
  // Used flags of the item-use rules and the two full sets.
  family("symbol_hit", 4);
  family("star_hit", 4);
  family("hook_hit", 1);
  family("key_hit", 1);
  for (const char* n : {"symbolhitsolved", "starhitsolved"}) all.push_back({n});
  // The four dial locks, the swap panel, and a flag nothing reads.
  for (int k = 1; k <= 4; ++k) all.push_back({"clickNum" + std::to_string(k) + "_Corrected"});
  for (const char* n : {"swap_puzdone", "drag_puzdone", "open1", "puzzlesolved1", "puzzlesolved2",
                        "Clue1_Saw", "Clue2_Saw", "Clue3_Saw"})
    all.push_back({n});
  return all;
}

}  // namespace level26
