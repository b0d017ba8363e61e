/*
 * Gathers the names of the flags level 15 keeps into one list, which `tables()` in root.cpp stores
 * with the level's other tables.
 */
#include "engine/flag_list.h"
#include "levels/level15/level15.h"

namespace level15 {

using engine::Data;
using engine::family;
using engine::joined;
using engine::named;

std::vector<Data::Flag> flags() {
  // `clue_seen5` and `clue_seen5a` are two flags because the three-dial box has both as gates: the
  // painting's view carries the first, and the button panel sets the second.
  return joined({family("puzzlesolved", 7),
                 named({"clue_seen3", "clue_seen4", "clue_seen5", "clue_seen5a", "clue_seen6", "clue_seen7"}),
                 family("open", 3), family("magnet_hitted", 2), family("coin_hitted", 5),
                 named({"duster_hitted", "piece_hitted", "plug_hitted"}), family("doll_hitted", 5),
                 named({"alldoll_hitted", "lever_hitted"}),
                 named({"magnet_taken", "paper_taken1", "paper_taken2", "duster_taken", "plug_taken",
                        "piggybank_taken", "lever_taken"}),
                 family("doll_taken", 5), family("clue_taken", 4), family("coin_taken", 5)});
}

}  // namespace level15
