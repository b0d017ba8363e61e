// Level 18's flags, in the order a continued game restores them.
#include "engine/flag_list.h"
#include "levels/level18/level18.h"

namespace level18 {

using engine::Data;
using engine::family;
using engine::joined;
using engine::named;

// A family stands for numbered names counted from 1: family("coin_taken", 6) covers coin_taken1 to
// coin_taken6, the names items.cpp uses. A count must grow when a numbered flag is added, and
// moving an entry changes the order of restoring.
std::vector<Data::Flag> flags() {
  return joined({family("puzzlesolved", 7),
                 named({"clue_seen5", "clue_seen7", "clue_seen2", "clue1", "clue2", "hint_seen"}),
                 family("dress_hitted", 4), named({"alldress_hitted"}), family("coin_hitted", 6),
                 named({"allcoin_hitted", "magnifier_hitted", "blade_hitted"}), family("open", 8),
                 family("tshirt_taken", 4), named({"shoe_taken", "box_taken"}), family("clue_taken", 3),
                 named({"magnifier_taken", "picture_taken"}), family("dress_taken", 4),
                 family("coin_taken", 6), named({"file_taken", "blade_taken", "puzzle_taken", "bag_taken"})});
}

}  // namespace level18
