/*
 * Builds the level's list of flags from numbered families and single names, joined in call order
 * without a check for duplicates. tables() calls it once and keeps the result. Items, rules, props
 * and scenes repeat these names as plain strings, so a renamed flag must change there too.
 */
#include "levels/level04/level04.h"

namespace level04 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 6));
  add(family("clue", 3));
  add(family("aclue", 2));
  add(family("bclue", 4));
  add({{"anim_over1"}, {"sdriver_hitted"}});
  add(family("key_hitted", 3));
  add({{"coin_hitted"}, {"pencil_hitted"}});
  add(family("dollar_hitted", 4));
  add({{"alldollar_hitted"}});
  add(family("ball_hitted", 6));
  add({{"allball_hitted"}});
  add(family("open", 12));
  add(family("ball_taken", 6));
  add({{"crushedpaper_taken"}, {"sdriver_taken"}});
  add(family("key_taken", 3));
  add({{"book_taken"}, {"book_taken2"}, {"pot_taken"}});
  add(family("dollar_taken", 4));
  add({{"fruitbowl_taken"}, {"coin_taken"}, {"pencil_taken"}, {"plate_taken"}});
  return all;
}

}  // namespace level04
