#include <set>

#include "levels/level22/level22.h"

namespace level22 {

using engine::Data;

// Four families, all false by default and all restored by Continue:
// i1_taken..i30_taken, puzzlesolved1..20, i1_hit..i30_hit, Clue1_Saw..Clue15_Saw.
// Each family is longer than the level needs: only the members listed with it
// are ever set (17 items, 10 of them used, 10 puzzles, 8 clues).
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& before, int n, const std::string& after, const std::set<int>& set) {
    for (int k = 1; k <= n; ++k)
      all.push_back({.name = before + std::to_string(k) + after, .neverSet = !set.count(k)});
  };
  family("i", 30, "_taken", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  family("puzzlesolved", 20, "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  family("i", 30, "_hit", {1, 2, 3, 4, 7, 8, 9, 13, 14, 15});
  family("Clue", 15, "_Saw", {1, 2, 3, 4, 5, 6, 7, 9});
  return all;
}

}  // namespace level22
