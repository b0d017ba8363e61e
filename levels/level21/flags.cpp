/*
 * Builds the level's list of progress flags, which tables() stores as l.flags. Rules, locks, props
 * and items name these flags by plain strings, so a name has to be spelled the same here and
 * there. Numbered runs come from family(), the others are written out, and a small lambda appends
 * each group to the result in turn.
 */
#include "levels/level21/level21.h"

namespace level21 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 6));
  // Numbered after the puzzles they gate; puzzles 3 and 5 wait on open2 and open3 instead, hence
  // the gaps.
  add({{"clue_seen1"}, {"clue_seen2"}, {"clue_seen4"}, {"clue_seen6"}});
  add(family("open", 8));
  for (const char* f : {"tool_taken", "paddle_taken", "bug_taken1", "hacksaw_taken", "bug_taken2",
                        "scissor_taken", "watertin_taken", "filledwater_taken"})
    add({{f}});
  add(family("flower_taken", 4));
  for (const char* f :
       {"egg_taken1", "bug_taken3", "egg_taken2", "egg_taken3", "axe_taken", "worm_taken", "egg_taken4",
        "key_taken1", "scroll_taken1", "gun_taken", "scroll_taken2", "pot_taken", "box_taken", "bomb_taken",
        "key_taken2", "bullet_taken1", "bullet_taken2", "readygun_taken", "meat_taken"})
    add({{f}});
  for (const char* f :
       {"tool_hitted", "meat_hitted", "gun_hitted", "bomb_hitted", "bullet_hitted1", "bullet_hitted2",
        "axe_hitted", "key_hitted1", "key_hitted2", "worm_hitted", "hacksaw_hitted", "watertin_hitted",
        "readywater_hitted", "scissor_hitted", "object_hitted1", "object_hitted2"})
    add({{f}});
  add(family("flower_hitted", 4));
  add(family("bug_hitted", 3));
  add(family("egg_hitted", 4));
  add({{"allobject_hitted"}, {"allflower_hitted"}, {"allbug_hitted"}, {"allegg_hitted"}});
  add({{"success"}, {"failure"}});
  return all;
}

}  // namespace level21
