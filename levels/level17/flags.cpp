#include "levels/level17/level17.h"

namespace level17 {

using engine::Data;
using engine::family;

// The 51 level flags, in the order they are reset and restored.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 8));
  add({{"clue_seen1"}, {"clue_seen5"}, {"clue1"}, {"clue2"}, {"clue3"}, {"aclue1"}, {"aclue2"}});
  add(family("open", 4));
  add(family("button_taken", 4));
  for (const char* f : {"star_taken", "key_taken1", "key_taken2", "hammer_taken", "clue_taken1",
                        "clue_taken2", "remote_taken"})
    add({{f}});
  add(family("bulb_taken", 4));
  add({{"lever_taken"}});
  for (const char* f :
       {"star_hitted", "key_hitted1", "key_hitted2", "lever_hitted", "hammer_hitted", "remote_hitted"})
    add({{f}});
  add(family("button_hitted", 4));
  add({{"allbutton_hitted"}});
  add(family("bulb_hitted", 4));
  add({{"allbulb_hitted"}});
  return all;
}

}  // namespace level17
