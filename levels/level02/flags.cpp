/*
 * Builds the list of flag names for level 2 by appending numbered families, single names and the
 * taken flags of the item table, so a flag that belongs to an item is spelled in one place.
 */
#include "levels/level02/level02.h"

namespace level02 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 10));
  add(family("clue", 3));
  add({{"clue_seen4"}, {"clue_seen7"}, {"clue_seen9"}});
  // Takes the names from items(), so a new item's flag joins the list without an edit here.
  for (auto& item : items())
    if (!item.takenFlag.empty()) add({{item.takenFlag}});
  add({{"syringe_hitted"},
       {"lighter_hitted"},
       {"cloth_hitted"},
       {"cutter_hitted"},
       {"zip_hitted"},
       {"key_hitted1"}});
  add(family("coin_hitted", 3));
  add(family("button_hitted", 4));
  add(family("item_hitted", 2));
  add({{"allcoins_hitted"}, {"allbuttons_hitted"}, {"allitems_hitted"}});
  add(family("open", 7));
  return all;
}

}  // namespace level02
