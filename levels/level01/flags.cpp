/*
 * Builds the level's flag list by appending families of like-named flags and a few single ones;
 * the order of the add calls is the order of the returned list, which is built afresh per call.
 */
#include "levels/level01/level01.h"

namespace level01 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  add(family("wc", 4, 1));  // plate slots: 1 empty, k + 1 tomato k
  add(family("puzzlesolved", 20));
  add(family("clue", 20));
  add(family("objtaken", 40));
  add(family("hitFin", 40));
  add(family("coin_hitted", 4));
  add({{"allcoins_hitted"}});
  add(family("button_hitted", 4));
  add({{"allbuttons_hitted"}});
  add(family("open", 20));
  add({{"open33", false, false}});
  return all;
}

}  // namespace level01
