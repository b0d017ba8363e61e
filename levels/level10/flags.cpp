/*
 * Builds the list of flags that record the level's progress, such as puzzles solved, gates opened,
 * items used and items taken. Each group is appended in turn to one vector, which is returned
 * whole. Items, locks and props name these flags by plain strings, so a flag renamed here must be
 * renamed there as well.
 */
#include "levels/level10/level10.h"

namespace level10 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 5));
  add({{"clue_seen1"}, {"clue_seen2"}, {"clue_seen4"}, {"bulbclue_seen"}});
  add(family("open", 9));
  add(family("swiopen", 4));
  add(family("swiclose", 4));
  add({{"bulb_over"},
       {"fuse_hitted"},
       {"mainstone_hitted"},
       {"tool_hitted"},
       {"tool_hitted2"},
       {"magnet_hitted"},
       {"thread_hitted"},
       {"readymagnet_hitted"},
       {"lever_hitted1"},
       {"lever_hitted2"}});
  // The four numbered flags drive the slot marks one by one in props.cpp; allrstone_hitted is the
  // one flag that opens the slots.
  add(family("rstone_hitted", 4));
  add({{"allrstone_hitted"}});
  add(family("bulb_hitted", 4));
  add({{"allbulb_hitted"}, {"battery_hitted1"}, {"battery_hitted2"}, {"car_hitted"}, {"joystick_hitted"}});
  for (const char* f : {"tool_taken", "stick_taken", "magnet_taken", "wire_taken", "lever_taken1",
                        "lever_taken2", "car_taken"})
    add({{f}});
  add(family("stone_taken", 4));
  add(family("rstone_taken", 4));
  add(family("battery_taken", 2));
  add(family("bulb_taken", 4));
  for (const char* f : {"clue_taken1", "mainstone_taken", "joystick_taken", "rjoystick_taken", "fuse_taken",
                        "readymagnet_taken"})
    add({{f}});
  return all;
}

}  // namespace level10
