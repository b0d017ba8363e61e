/*
 * Gathers the flag names that level 6 plays by into one list, in a fixed order: numbered families,
 * single names, and the taken flags read from the item table by id.
 */
#include "levels/level06/level06.h"

namespace level06 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("puzzlesolved", 10));
  add(family("clue", 3));
  add({{"clue_seen4"}, {"clue_seen7"}, {"clue_seen9"}, {"clue_seen10"}, {"clue_seen11"}, {"clue_seen12"}});
  add({{"Clue9_Saw"}, {"Clue10_Saw"}, {"Clue11_Saw"}, {"Clue12_Saw"}});
  // Ids 1 to 13 here and 14 to 26 below, split so that key_taken2, which no item row carries,
  // follows key_taken1. Call items(), not tables(): this runs inside the static initialiser of
  // tables().
  for (std::size_t k = kSymbol1; k <= kWheel3; ++k) add({{items()[k].takenFlag}});
  add({{"key_taken2"}});
  for (std::size_t k = kSymbol6; k <= kStick2; ++k) add({{items()[k].takenFlag}});
  add({{"syringe_hitted"}, {"lighter_hitted"}, {"zip_hitted"}, {"cutter_hitted"}});
  add(family("coin_hitted", 3));
  add({{"allcoins_hitted"}});
  add(family("key_hitted", 5));
  add(family("button_hitted", 5));
  add({{"allbuttons_hitted"}});
  add(family("item_hitted", 3));
  add({{"allitems_hitted"}, {"cloth_hitted"}});
  add(family("open", 3));
  add({{"open33"}});
  add({{"open4"}, {"open5"}, {"open6"}, {"open7"}});
  return all;
}

}  // namespace level06
