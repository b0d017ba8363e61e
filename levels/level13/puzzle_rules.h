#pragma once
// The rules of level 13's two own kinds, kept apart from their clips.
#include <algorithm>
#include <string>
#include <vector>

namespace level13 {

// Turning a ring moves every picture one place on; the last one comes round to the first.
inline void turnRing(std::vector<int>& ring) {
  if (!ring.empty()) std::rotate(ring.rbegin(), ring.rbegin() + 1, ring.rend());
}

// The pictures the first tiles of rings 1 to 5 must show.
inline const std::vector<int>& ringGoal() {
  static const std::vector<int> goal = {8, 7, 4, 1, 6};
  return goal;
}

// The wish text: at most this many characters; any text but the empty one
// counts, untrimmed, and it is never stored.
constexpr int kWishChars = 40;
inline bool isWish(const std::string& text) { return !text.empty(); }

}  // namespace level13
