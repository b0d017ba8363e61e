/*
 * Builds the level's flag list from numbered families and single names. Items, rules, props and
 * locks refer to these flags by the same strings, so a renamed flag has to change there too.
 */
#include "engine/flag_list.h"
#include "levels/level16/level16.h"

namespace level16 {

using engine::Data;
using engine::family;
using engine::joined;
using engine::named;

std::vector<Data::Flag> flags() {
  // A family's count has to cover the numbers used elsewhere: the board appends k + 1 up to
  // puzzle_hitted4, the drawer up to dice_hitted2.
  return joined(
      {family("puzzlesolved", 7), named({"clue_seen6", "clue_seen7"}), family("open", 7),
       named({"anim_over1", "ladder_hitted", "noodles_hitted", "cloth_hitted", "hammer_hitted",
              "handle_hitted", "key_hitted1"}),
       family("puzzle_hitted", 4), named({"allpuzzle_hitted"}), family("dice_hitted", 2),
       named({"alldice_hitted", "clue_hitted", "needle_hitted", "key_hitted2", "key_hitted3", "noodles_taken",
              "plate_taken", "cloth_taken", "hammer_taken", "handle_taken", "crushedpaper_taken",
              "dice_taken1", "dice_taken2", "key_taken1", "key_taken2", "key_taken3", "ladder_taken"}),
       family("puzzle_taken", 4),
       named({"badge_taken", "balloon_taken", "clue_taken1", "clue_taken2", "clock_taken", "box_taken",
              "pot_taken", "needle_taken"})});
}

}  // namespace level16
