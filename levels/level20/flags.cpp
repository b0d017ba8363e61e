// Level 20's flags, in the order a continued game restores them.
#include "levels/level20/level20.h"

namespace level20 {

using engine::Data;
using engine::family;

// Builds the level's flag list by appending groups in a fixed sequence, numbered names through add
// and single names through one, and returns it by value. The strings must match those in the
// doors, locks and props letter for letter, since a flag is known only by its name.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  auto one = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) add({{n}});
  };
  add(family("puzzlesolved", 13));
  add(family("anim_over", 3));
  one({"clue_seen1", "clue_seen4", "clue_seen6", "clue_seen11"});
  add(family("clue", 4));
  add(family("key_taken", 7));
  add(family("button_taken", 3));
  add(family("weight_taken", 4));
  one({"knife_taken", "apple_taken", "sdriver_taken", "sdriver_taken2"});
  add(family("dbut_taken", 4));
  one({"remote_taken", "magnifier_taken"});
  add(family("bulb_taken", 4));
  add(family("pencil_taken", 4));
  add(family("pencil_hitted", 4));
  add(family("key_hitted", 7));
  add(family("button_hitted", 3));
  one({"allbutton_hitted"});
  add(family("weight_hitted", 4));
  one({"allweight_hitted", "knife_hitted", "sdriver_hitted", "sdriver_hitted2"});
  add(family("dbut_hitted", 4));
  one({"alldbut_hitted", "remote_hitted", "magnifier_hitted"});
  add(family("bulb_hitted", 4));
  one({"first_on", "first_off", "second_on", "second_off", "third_on", "third_off", "fourth_on",
       "fourth_off"});
  add(family("bclue", 4));
  // Doors and lids share this numbering: the key doors use 3, 4, 6, 10, 13 and 14, and props.cpp
  // the other thirteen, so a new opening needs a higher count.
  add(family("open", 19));
  return all;
}

}  // namespace level20
