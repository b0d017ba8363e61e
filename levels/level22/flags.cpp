#include "levels/level22/level22.h"

namespace level22 {

using engine::Data;

// Four families, all false by default and all restored by Continue:
// i1_taken..i30_taken, puzzlesolved1..20, i1_hit..i30_hit, Clue1_Saw..Clue15_Saw.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all;
  auto family = [&](const std::string& before, int n, const std::string& after) {
    for (int k = 1; k <= n; ++k) all.push_back({before + std::to_string(k) + after});
  };
  family("i", 30, "_taken");
  family("puzzlesolved", 20, "");
  family("i", 30, "_hit");
  family("Clue", 15, "_Saw");
  return all;
}

}  // namespace level22
