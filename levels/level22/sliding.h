#pragma once
// The sliding puzzle's board: nineteen places, three rows of six and place 19
// beyond the first row against places 3 and 4. Faces 1 to 6 are pictures,
// 7 the empty place.
#include <array>
#include <vector>

namespace level22::sliding {

constexpr int kPlaces = 19;
constexpr int kEmpty = 7;

// Faces by place (index 0 = place 1).
using Faces = std::array<int, kPlaces>;

inline constexpr Faces kStart = {1, 2, 3, 1, 2, 3, 4, 6, 5, 5, 6, 4, 4, 5, 6, 2, 3, 1, kEmpty};
inline constexpr Faces kGoal = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, kEmpty};

// The places touching each place, in the order a tap looks at them.
inline const std::vector<int>& neighbours(int place) {
  static const std::vector<std::vector<int>> rows = {
      {},          {2, 7},        {1, 3, 8},      {2, 4, 9, 19},  {5, 3, 10, 19},  {6, 4, 11},  {5, 12},
      {1, 13, 8},  {2, 14, 9, 7}, {3, 15, 10, 8}, {4, 16, 11, 9}, {5, 17, 12, 10}, {6, 18, 11}, {7, 14},
      {8, 15, 13}, {9, 16, 14},   {10, 17, 15},   {11, 18, 16},   {12, 17},        {4, 3},
  };
  return rows[static_cast<std::size_t>(place)];
}

// The empty neighbour a tap on `place` slides into, or 0 (the empty place
// itself, or a tile that touches no empty place).
inline int emptyNeighbour(const Faces& faces, int place) {
  if (faces[static_cast<std::size_t>(place - 1)] == kEmpty) return 0;
  int found = 0;
  for (int n : neighbours(place))
    if (faces[static_cast<std::size_t>(n - 1)] == kEmpty) found = n;
  return found;
}

}  // namespace level22::sliding
