#include "levels/level23/level23.h"

namespace level23 {

using engine::Data;

// Every flag is false by default and only ever set during a game; the score
// screen and play again set them all back.
std::vector<Data::Flag> flags() {
  const char* names[] = {
      "rope_taken1",  "bow_taken1",   "bow_taken2",   "arrow_taken1", "hammer_taken1", "key_taken1",
      "key_taken2",   "key_taken3",   "shoe_taken1",  "ball_taken1",  "ball_taken2",   "ball_taken3",
      "stone_taken1", "stone_taken2", "stone_taken3", "horn_taken1",  "horn_taken2",   "chain_taken1",
      "pot_taken1",   "rope_hit1",    "arrow_hit1",   "bow_hit1",     "key_hit1",      "key_hit2",
      "key_hit3",     "ball_hit1",    "ball_hit2",    "ball_hit3",    "hammer_hit1",   "stone_hit1",
      "stone_hit2",   "stone_hit3",   "horn_hit1",    "horn_hit2",    "chain_hit1",    "stonesolved",
      "open1",        "open2",
  };
  std::vector<Data::Flag> all;
  for (const char* n : names) all.push_back({n});
  for (int k = 1; k <= 6; ++k) all.push_back({"Clue" + std::to_string(k) + "_Saw"});
  for (int k = 1; k <= 4; ++k) all.push_back({"num" + std::to_string(k) + "_Corrected"});
  return all;
}

}  // namespace level23
