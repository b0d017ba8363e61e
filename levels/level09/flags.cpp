// Level 9's flag table, in the order the save record restores it.
#include "levels/level09/level09.h"

namespace level09 {

using engine::Data;
using engine::family;

// The order of the calls is the order of the table, so a flag put in the middle moves all those
// after it. Each flag named in items.cpp must be found here under the same spelling, "ciggar"
// included.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 6));
  // Written out one by one because there is no clue_seen4; a family of five would add it and shift
  // the rest.
  add({{"clue_seen1"}, {"clue_seen2"}, {"clue_seen3"}, {"clue_seen5"}});
  add(family("clue", 4));
  add(family("open", 3));
  add(family("success", 4));
  add(family("skull_hitted", 4));
  add({{"oilcan_hitted"}, {"ciggar_hitted"}, {"firetorch_hitted"}, {"piece_hitted"}});
  add(family("diamond_hitted", 3));
  add({{"alldiamond_hitted"}, {"key_hitted"}, {"crown_hitted"}});
  add(family("bone_hitted", 4));
  add({{"allbone_hitted"}});
  add(family("button_hitted", 3));
  add({{"allbutton_hitted"}});
  add(family("skull_taken", 4));
  add(family("bone_taken", 4));
  add({{"oilcan_taken"}, {"wood_taken"}, {"ciggar_taken"}, {"piece_taken"}});
  add(family("button_taken", 3));
  add({{"cluepaper_taken"}, {"book_taken"}});
  add(family("diamond_taken", 3));
  add({{"key_taken"}, {"chest_taken"}, {"firetorch_taken"}, {"crown_taken"}});
  return all;
}

}  // namespace level09
