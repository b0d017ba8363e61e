/*
 * Builds the list of level 12's flags by appending numbered families and single names to one
 * vector. Props, locks and items refer to these flags by plain strings, so a name must be spelled
 * the same here and there.
 */
#include "levels/level12/level12.h"

namespace level12 {

using engine::Data;
using engine::family;

std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto add = [&](std::vector<Data::Flag> f) { all.insert(all.end(), f.begin(), f.end()); };
  // The pair matcher sets puzzlesolved1, and the six dial locks set 2 to 7.
  add(family("puzzlesolved", 7));
  add({{"clue_seen3"}, {"clue_seen7"}, {"cluea"}, {"clueb"}, {"cluec"}, {"clued"}});
  // The small cabinet uses open1, the shoe open2, the four digit props open3 to open6, the cup
  // open7 and the crate's lids open8 to open12.
  add(family("open", 12));
  for (const char* f :
       {"key_hitted", "lever_hitted1", "lever_hitted2", "hole_hitted", "rocket_hitted", "readyknife_hitted",
        "paste_hitted", "brush_hitted", "cloth_hitted1", "cloth_hitted2"})
    add({{f}});
  // One flag for each star on the board; allstar_hitted, added next, is the one that slides the
  // board open.
  add(family("star_hitted", 4));
  add({{"allstar_hitted"}});
  add(family("star_taken", 4));
  for (const char* f :
       {"brush_taken", "paste_taken", "shoe_taken", "cloth_taken1", "cloth_taken2", "lever_taken1",
        "lever_taken2", "knife_taken", "box_taken", "paper_taken", "cluepaper_taken1", "hole_taken",
        "readyknife_taken", "rocket_taken", "key_taken", "dustbin_taken"})
    add({{f}});
  return all;
}

}  // namespace level12
