#include "levels/level25/level25.h"

namespace level25 {

using engine::Data;

// Sixty-nine flags, all false by default. The spelling is the level's own:
// the planting sticks are taken as `plantsticks_taken` but used as
// `plantstick_hit`, the leaf is `leafs_`.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& prefix, int n) {
    for (int k = 1; k <= n; ++k) all.push_back({prefix + std::to_string(k)});
  };
  auto one = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) all.push_back({n});
  };
  // Taken flags, one per item.
  family("hammer_taken", 1);
  family("flower_taken", 3);
  family("wood_taken", 3);
  one({"spade_taken1", "stone_taken1"});
  family("nut_taken", 4);
  family("plantsticks_taken", 3);
  one({"leafs_taken1", "stick_taken1", "frog_taken1", "bug_taken1"});
  family("feather_taken", 3);
  one({"worm_taken1", "cutter_taken1"});
  family("hook_taken", 2);
  one({"rope_taken1", "shoe_taken1"});
  family("cluepiece_taken", 2);
  one({"boatpart_taken1", "knife_taken1"});
  // Used flags of the item-use rules.
  family("flower_hit", 3);
  one({"spade_hit1"});
  family("plantstick_hit", 3);
  one({"leafs_hit1", "stone_hit1"});
  family("nut_hit", 2);
  one({"frog_hit1", "bug_hit1", "worm_hit1"});
  family("feather_hit", 3);
  family("wood_hit", 3);
  one({"cutter_hit1"});
  family("hook_hit", 2);
  one({"hammer_hit1", "boatpart_hit1", "stick_hit1", "knife_hit1", "cluepiece_hit1"});
  // The two boxes full, the clues seen, the wheels solved, and two that nothing uses.
  one({"flowerhitsolved", "featherhitsolved", "Clue1_Saw", "Clue2_Saw", "clickNum1_Corrected",
       "clickNum2_Corrected", "puzzlesolved1", "open1"});
  return all;
}

}  // namespace level25
