#include "levels/level30/level30.h"

namespace level30 {

using engine::Data;

// Seventy-nine flags, all false by default, in the order Play writes them.
// Fifty of them belong to the table but nothing in this level sets them.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& prefix, int from, int to, const std::string& suffix = "") {
    for (int k = from; k <= to; ++k) all.push_back({prefix + std::to_string(k) + suffix});
  };
  auto one = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) all.push_back({n});
  };
  one({"puzzlesolved1"});
  family("open", 1, 11);
  family("symbol_hit", 1, 4);
  one({"symbolhitsolved"});
  family("ball_hit", 1, 4);
  one({"ballhitsolved"});
  family("Clue", 1, 9, "_Saw");
  family("mClue", 1, 4, "_Saw");
  family("sClue", 1, 4, "_Saw");
  one({"cards_saw", "rot_puzdone"});
  family("num", 1, 9, "_Corrected");
  one({"swaped"});
  // Taken flags, one per item.
  one({"screwdriver_taken1", "bag_taken1", "card_taken1", "sword_taken1", "wood_taken1", "wood_taken2",
       "rop_taken1", "wood_taken3", "caste_taken1", "kwy_taken1", "ladder_taken1", "caste_taken2",
       "bag_taken2"});
  // Used flags: "i" + the item's frame; the Screw Driver has two.
  one({"i3_hit", "i1_hit", "i1_hit2", "i11_hit", "i4_hit", "i9_hit", "i13_hit", "i10_hit", "i12_hit",
       "i6_hit", "i8_hit", "i7_hit"});
  one({"puz1_clue", "puz1_done", "drag_puzdone"});
  return all;
}

}  // namespace level30
