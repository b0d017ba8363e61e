#include "levels/level15/level15.h"

namespace level15 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 7));
  add({{"clue_seen3"}, {"clue_seen4"}, {"clue_seen5"}, {"clue_seen5a"}, {"clue_seen6"}, {"clue_seen7"}});
  add(family("open", 3));
  add(family("magnet_hitted", 2));
  add(family("coin_hitted", 5));
  add({{"duster_hitted"}, {"piece_hitted"}, {"plug_hitted"}});
  add(family("doll_hitted", 5));
  add({{"alldoll_hitted"}, {"lever_hitted"}});
  for (const char* f : {"magnet_taken", "paper_taken1", "paper_taken2", "duster_taken", "plug_taken",
                        "piggybank_taken", "lever_taken"})
    add({{f}});
  add(family("doll_taken", 5));
  add(family("clue_taken", 4));
  add(family("coin_taken", 5));
  return all;
}

}  // namespace level15
