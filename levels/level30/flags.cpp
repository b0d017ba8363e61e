#include "levels/level30/level30.h"

namespace level30 {

using engine::Data;

// Seventy-nine flags, all false by default, in the order Play writes them.
// Fifty of them belong to the table but nothing in this level sets them
// (`unset`): puzzlesolved1, open2..11, the symbol and ball families, the
// clues but Clue1, cards_saw, rot_puzdone, num2..9 and the puzzle flags.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& prefix, int from, int to, const std::string& suffix = "",
                    bool unset = false) {
    for (int k = from; k <= to; ++k)
      all.push_back({.name = prefix + std::to_string(k) + suffix, .neverSet = unset});
  };
  auto one = [&](std::initializer_list<const char*> names, bool unset = false) {
    for (const char* n : names) all.push_back({.name = n, .neverSet = unset});
  };
  constexpr bool unset = true;
  one({"puzzlesolved1"}, unset);
  family("open", 1, 1);
  family("open", 2, 11, "", unset);
  family("symbol_hit", 1, 4, "", unset);
  one({"symbolhitsolved"}, unset);
  family("ball_hit", 1, 4, "", unset);
  one({"ballhitsolved"}, unset);
  family("Clue", 1, 1, "_Saw");
  family("Clue", 2, 9, "_Saw", unset);
  family("mClue", 1, 4, "_Saw", unset);
  family("sClue", 1, 4, "_Saw", unset);
  one({"cards_saw", "rot_puzdone"}, unset);
  family("num", 1, 1, "_Corrected");
  family("num", 2, 9, "_Corrected", unset);
  one({"swaped"});
  // Taken flags, one per item.
  one({"screwdriver_taken1", "bag_taken1", "card_taken1", "sword_taken1", "wood_taken1", "wood_taken2",
       "rop_taken1", "wood_taken3", "caste_taken1", "kwy_taken1", "ladder_taken1", "caste_taken2",
       "bag_taken2"});
  // Used flags: "i" + the item's frame; the Screw Driver has two.
  one({"i3_hit", "i1_hit", "i1_hit2", "i11_hit", "i4_hit", "i9_hit", "i13_hit", "i10_hit", "i12_hit",
       "i6_hit", "i8_hit", "i7_hit"});
  one({"puz1_clue", "puz1_done", "drag_puzdone"}, unset);
  return all;
}

}  // namespace level30
