#include "levels/level16/level16.h"

namespace level16 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 7));
  add({{"clue_seen6"}, {"clue_seen7"}});
  add(family("open", 7));
  for (const char* f : {"anim_over1", "ladder_hitted", "noodles_hitted", "cloth_hitted", "hammer_hitted",
                        "handle_hitted", "key_hitted1"})
    add({{f}});
  add(family("puzzle_hitted", 4));
  add({{"allpuzzle_hitted"}});
  add(family("dice_hitted", 2));
  for (const char* f :
       {"alldice_hitted", "clue_hitted", "needle_hitted", "key_hitted2", "key_hitted3", "noodles_taken",
        "plate_taken", "cloth_taken", "hammer_taken", "handle_taken", "crushedpaper_taken", "dice_taken1",
        "dice_taken2", "key_taken1", "key_taken2", "key_taken3", "ladder_taken"})
    add({{f}});
  add(family("puzzle_taken", 4));
  for (const char* f : {"badge_taken", "balloon_taken", "clue_taken1", "clue_taken2", "clock_taken",
                        "box_taken", "pot_taken", "needle_taken"})
    add({{f}});
  return all;
}

}  // namespace level16
