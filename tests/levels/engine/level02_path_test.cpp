// Level 2's path puzzle board: the offered nodes, a stuck path, a fresh
// start, the one-way rows and the two complete paths.
#include <gtest/gtest.h>

#include "levels/level02/path_board.h"

namespace {

using level02::PathBoard;

// Plays the taps on a freshly reset board. The result of each tap is dropped, so a refused node in
// the list goes unnoticed here and shows only in the board's final state.
PathBoard after(const std::vector<int>& taps) {
  PathBoard b;
  b.reset();
  for (int k : taps) b.tap(k);
  return b;
}

// The first fourteen steps, shared by both complete paths. They cover nodes 1 to 14; a middle of
// four and the tail of five add the rest, so a full path meets 1 to 23 once each.
const std::vector<int> kHead = {1, 2, 3, 5, 7, 10, 9, 8, 13, 14, 11, 4, 6, 12};

std::vector<int> with(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(PathBoard, OnlyOfferedNodesTakeATap) {
  struct Case {
    std::vector<int> taps;
    int node;
    bool taken;
  };
  const Case cases[] = {
      {{}, 1, true},         {{}, 2, false},    {{1}, 1, false},  // visited
      {{1}, 2, true},        {{1, 2}, 4, true}, {{1, 2}, 5, false},
      {{1, 2, 3}, 4, false},  // offered by 2, dropped once 3 was chosen
  };
  for (auto& c : cases) {
    PathBoard b = after(c.taps);
    // A copy taken before the tap, since a refused tap must leave every node's state as it was.
    PathBoard before = b;
    EXPECT_EQ(b.tap(c.node), c.taken);
    if (!c.taken) {
      EXPECT_EQ(b.state, before.state);
    }
  }
}

TEST(PathBoard, RowsApplyOneWay) {
  // 17 offers 18, 18 does not offer 17; 18 offers 19, 19 does not offer 18.
  struct Case {
    std::vector<int> taps;
    int unoffered;
  };
  const std::vector<int> to17 = with(kHead, {15, 16, 20, 19, 22, 21, 17});
  const Case cases[] = {{with(to17, {18}), 17}, {with(kHead, {15, 16, 20, 19}), 18}};
  for (auto& c : cases) {
    PathBoard b = after(c.taps);
    EXPECT_NE(b.state[static_cast<std::size_t>(c.unoffered)], PathBoard::Offered);
  }
  PathBoard b = after(to17);
  EXPECT_EQ(b.state[18], PathBoard::Offered);
}

TEST(PathBoard, AStuckPathOffersNothingAndAResetStartsAfresh) {
  // These twelve taps use up nodes 1 to 12 and end on 9 with 13 and beyond unvisited, so the path
  // is stuck, not complete.
  PathBoard b = after({1, 2, 4, 6, 12, 11, 10, 7, 3, 5, 8, 9});
  EXPECT_TRUE(b.offered.empty());
  EXPECT_FALSE(b.solved());
  b.reset();
  EXPECT_EQ(b.state[1], PathBoard::Offered);
  // States are indexed by node number, so the loop starts at 2: node 1 alone is offered after a
  // reset.
  for (int k = 2; k <= PathBoard::kNodes; ++k)
    EXPECT_EQ(b.state[static_cast<std::size_t>(k)], PathBoard::Unvisited);
}

TEST(PathBoard, BothCompletePathsSolveIt) {
  const std::vector<int> tail = {22, 21, 17, 18, 23};
  for (auto middle : {std::vector<int>{15, 16, 20, 19}, std::vector<int>{16, 15, 19, 20}}) {
    std::vector<int> path = with(with(kHead, middle), tail);
    PathBoard b = after(path);
    EXPECT_TRUE(b.solved());
    // One tap short is not.
    path.pop_back();
    // Only the last node, 23, was taken off, so 22 nodes in a valid order still do not count as
    // solved.
    EXPECT_FALSE(after(path).solved());
  }
}

}  // namespace
