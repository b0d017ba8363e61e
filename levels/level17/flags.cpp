/*
 * Lists the level's progress flags as one vector, joined from numbered families and single names,
 * which tables() stores for the engine.
 */
#include "engine/flag_list.h"
#include "levels/level17/level17.h"

namespace level17 {

using engine::Data;
using engine::family;
using engine::joined;
using engine::named;

// The 51 level flags, in the order they are reset and restored.
std::vector<Data::Flag> flags() {
  // family("open", 4) stands for open1 to open4. The groups add up to 8 + 7 + 4 + 4 + 7 + 4 + 1 +
  // 6 + 4 + 1 + 4 + 1 = 51.
  return joined(
      {family("puzzlesolved", 8),
       named({"clue_seen1", "clue_seen5", "clue1", "clue2", "clue3", "aclue1", "aclue2"}), family("open", 4),
       family("button_taken", 4),
       named({"star_taken", "key_taken1", "key_taken2", "hammer_taken", "clue_taken1", "clue_taken2",
              "remote_taken"}),
       family("bulb_taken", 4), named({"lever_taken"}),
       named({"star_hitted", "key_hitted1", "key_hitted2", "lever_hitted", "hammer_hitted", "remote_hitted"}),
       family("button_hitted", 4), named({"allbutton_hitted"}), family("bulb_hitted", 4),
       named({"allbulb_hitted"})});
}

}  // namespace level17
