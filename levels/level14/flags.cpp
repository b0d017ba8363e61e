// Level 14's flags, in the order a continued game restores them.
#include "levels/level14/level14.h"

namespace level14 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  auto one = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) add({{n}});
  };
  add(family("puzzlesolved", 7));
  one({"order_seen", "clue_seen1", "clue_seen2", "clue_seen4", "clue_seen3", "clue_seen6"});
  add(family("open", 5));
  add(family("dress_hitted", 6));
  one({"alldress_hitted"});
  add(family("button_hitted", 3));
  one({"allbutton_hitted", "sdriver_hitted", "hacksaw_hitted"});
  add(family("abut_hitted", 4));
  one({"allabut_hitted", "key_hitted"});
  add(family("syrup_hitted", 3));
  one({"pic_taken"});
  add(family("dress_taken", 6));
  one({"clue_taken1"});
  add(family("button_taken", 3));
  one({"sdriver_taken", "flask_taken"});
  add(family("syrup_taken", 3));
  add(family("abut_taken", 4));
  one({"hacksaw_taken", "key_taken"});
  return all;
}

}  // namespace level14
