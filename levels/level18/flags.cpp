// Level 18's flags, in the order a continued game restores them.
#include "levels/level18/level18.h"

namespace level18 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  auto one = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) add({{n}});
  };
  add(family("puzzlesolved", 7));
  one({"clue_seen5", "clue_seen7", "clue_seen2", "clue1", "clue2", "hint_seen"});
  add(family("dress_hitted", 4));
  one({"alldress_hitted"});
  add(family("coin_hitted", 6));
  one({"allcoin_hitted", "magnifier_hitted", "blade_hitted"});
  add(family("open", 8));
  add(family("tshirt_taken", 4));
  one({"shoe_taken", "box_taken"});
  add(family("clue_taken", 3));
  one({"magnifier_taken", "picture_taken"});
  add(family("dress_taken", 4));
  add(family("coin_taken", 6));
  one({"file_taken", "blade_taken", "puzzle_taken", "bag_taken"});
  return all;
}

}  // namespace level18
