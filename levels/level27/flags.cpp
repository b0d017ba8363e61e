#include "levels/level27/level27.h"

namespace level27 {

using engine::Data;

// The level's own flags, all false by default: a taken flag per item (from
// the item table), the used flags of the rules, the two full boxes, the two
// locks, the three openings and six clues. `puzzlesolved1` is reset with the
// rest; nothing sets or reads it.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  for (auto& item : items())
    if (!item.takenFlag.empty()) all.push_back({item.takenFlag});
  for (const char* n : {"hammer_hit1",
                        "symbol_hit1",
                        "symbol_hit2",
                        "ball_hit1",
                        "ball_hit2",
                        "ball_hit3",
                        "knife_hit1",
                        "magudi_hit1",
                        "hook_hit1",
                        "house_hit1",
                        "flower_hit1",
                        "key_hit1",
                        "player_hit1",
                        "coconut_hit1",
                        "magudipart_hit1",
                        "rope_hit1",
                        "hook_hit2",
                        "snake_hit1",
                        "symbolhitsolved",
                        "ballhitsolved",
                        "clickNum1_Corrected",
                        "clickNum2_Corrected",
                        "open1",
                        "open2",
                        "open3",
                        "puzzlesolved1"})
    all.push_back({n});
  for (int k = 1; k <= 6; ++k) all.push_back({"Clue" + std::to_string(k) + "_Saw"});
  return all;
}

}  // namespace level27
