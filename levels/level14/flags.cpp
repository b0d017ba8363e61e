// Level 14's flags, in the order a continued game restores them.
#include "engine/flag_list.h"
#include "levels/level14/level14.h"

namespace level14 {

using engine::Data;
using engine::family;
using engine::joined;
using engine::named;

// Joins numbered families and single names into one list. Restoring follows this order, so keep
// the places as they are, even clue_seen4 before clue_seen3. A family's count must cover the
// numbers used elsewhere: puzzlesolved needs 7 for the seven locks and order puzzles, dress_hitted
// 6 for the rows of dresses().
std::vector<Data::Flag> flags() {
  return joined({family("puzzlesolved", 7),
                 named({"order_seen", "clue_seen1", "clue_seen2", "clue_seen4", "clue_seen3", "clue_seen6"}),
                 family("open", 5), family("dress_hitted", 6), named({"alldress_hitted"}),
                 family("button_hitted", 3), named({"allbutton_hitted", "sdriver_hitted", "hacksaw_hitted"}),
                 family("abut_hitted", 4), named({"allabut_hitted", "key_hitted"}), family("syrup_hitted", 3),
                 named({"pic_taken"}), family("dress_taken", 6), named({"clue_taken1"}),
                 family("button_taken", 3), named({"sdriver_taken", "flask_taken"}), family("syrup_taken", 3),
                 family("abut_taken", 4), named({"hacksaw_taken", "key_taken"})});
}

}  // namespace level14
