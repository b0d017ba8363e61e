#pragma once
// The rules of level 2's path puzzle, apart from its clip: 23 nodes, each
// unvisited, visited or offered; a tap on an offered node visits it and
// offers its row's unvisited nodes, in the row's order.
#include <array>
#include <vector>

namespace level02 {

struct PathBoard {
  static constexpr int kNodes = 23;
  // Node k (1..23) lists the nodes a tap on it offers next.
  static const std::array<std::vector<int>, kNodes + 1>& rows();
  enum State { Unvisited = 1, Visited = 2, Offered = 3 };
  std::array<int, kNodes + 1> state{};  // [1..23]
  std::vector<int> offered;             // the highlight list
  // The set-up: node 1 offered, the others unvisited.
  void reset();
  // A tap on node k; false (nothing changes) unless k is offered.
  bool tap(int k);
  bool solved() const;
};

inline const std::array<std::vector<int>, PathBoard::kNodes + 1>& PathBoard::rows() {
  // Applied as listed: the table is not symmetric (17 offers 18, 18 does not offer 17).
  static const std::array<std::vector<int>, kNodes + 1> r = {{
      {},           {2},          {3, 1, 4},    {2, 7, 5},    {2, 6, 11},      {3, 7, 8},        {4, 12},
      {3, 5, 10},   {5, 9, 13},   {8, 10},      {7, 9, 11},   {10, 14, 12, 4}, {6, 11, 15, 16},  {8, 14, 17},
      {11, 13, 19}, {19, 16, 12}, {12, 15, 20}, {13, 18, 21}, {19, 23},        {14, 15, 22, 20}, {16, 19, 22},
      {17, 22},     {21, 19, 20}, {18},
  }};
  return r;
}

inline void PathBoard::reset() {
  offered.clear();
  state.fill(Unvisited);
  state[1] = Offered;
  offered.push_back(1);
}

inline bool PathBoard::tap(int k) {
  if (k < 1 || k > kNodes || state[static_cast<std::size_t>(k)] != Offered) return false;
  // Offered nodes that were not chosen become plain unvisited ones again.
  for (int o : offered) state[static_cast<std::size_t>(o)] = Unvisited;
  offered.clear();
  state[static_cast<std::size_t>(k)] = Visited;
  for (int n : rows()[static_cast<std::size_t>(k)])
    if (state[static_cast<std::size_t>(n)] == Unvisited) {
      state[static_cast<std::size_t>(n)] = Offered;
      offered.push_back(n);
    }
  return true;
}

inline bool PathBoard::solved() const {
  for (int k = 1; k <= kNodes; ++k)
    if (state[static_cast<std::size_t>(k)] != Visited) return false;
  return true;
}

}  // namespace level02
