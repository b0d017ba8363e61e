#include "levels/level24/level24.h"

namespace level24 {

using engine::Data;

// Fifty-two flags, all false by default: the opened flags (never stored), the
// taken flag of every item, the used flag of every rule, the yellow symbols'
// set-complete flag, the frog's clue and the dial lock's solved flag.
std::vector<Data::Flag> flags() {
  std::vector<Data::Flag> all = {{"open1"}, {"open2"}};
  for (std::size_t k = 1; k < items().size(); ++k) all.push_back({items()[k].takenFlag});
  for (const char* used :
       {"water_hit1", "spade_hit1", "symbol_hit1",       "symbol_hit2",       "screwdriver_hit1",
        "key_hit1",   "arrow_hit1", "yellowsymbol_hit1", "yellowsymbol_hit2", "yellowsymbol_hit3",
        "cloth_hit1", "pot_hit1",   "egg_hit1",          "key_hit2",          "chain_hit1",
        "knife_hit1", "bug_hit1",   "stick_hit1",        "bugegg_hit1",       "pot_hit2"})
    all.push_back({used});
  for (const char* other : {"yellowsymbolhitsolved", "Clue1_Saw", "clickNum1_Corrected"})
    all.push_back({other});
  return all;
}

}  // namespace level24
