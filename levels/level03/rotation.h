#pragma once
// Level 3's rotation puzzle: a 4 x 4 board of sixteen tiles, turned a quarter
// clockwise one 2 x 2 block at a time by the buttons c1..c5. The board's rules
// stand apart from its clip so that they can be read, and tested, on their own.
#include <array>
#include <utility>

#include "flagtable/kinds/kinds.h"

namespace level03 {

// Places 1..16 row by row; quadrants 0 top left, 1 top right, 2 bottom left,
// 3 bottom right. Every table has an empty entry 0.
struct RotationBoard {
  using Table = std::array<int, 17>;
  // The places of each block in turning order, the first repeated.
  static constexpr std::array<std::array<int, 6>, 6> setArr = {{
      {},
      {0, 1, 2, 6, 5, 1},
      {0, 3, 4, 8, 7, 3},
      {0, 9, 10, 14, 13, 9},
      {0, 11, 12, 16, 15, 11},
      {0, 6, 7, 11, 10, 6},
  }};
  // The quadrant each tile b1..b16 belongs in.
  static constexpr Table ansArr = {0, 3, 2, 0, 1, 1, 0, 3, 2, 1, 2, 0, 2, 3, 0, 3, 1};
  // Each tile's recorded quadrant before it first moves.
  static constexpr Table bansArr = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0};
  // The quadrant of each place.
  static constexpr Table aansArr = {0, 0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3};
  static constexpr int kBlocks = 5;

  // Per tile: the place it is on, and its recorded quadrant.
  Table num{}, ans{};

  void reset() {
    for (int k = 1; k <= 16; ++k) num[k] = k, ans[k] = bansArr[k];
  }
  int tileOn(int place) const {
    for (int k = 1; k <= 16; ++k)
      if (num[k] == place) return k;
    return 0;
  }
  // Turns block n; returns each moved tile with the place it goes to.
  std::array<std::pair<int, int>, 4> turn(int n) {
    std::array<std::pair<int, int>, 4> moves{};
    if (n < 1 || n > kBlocks) return moves;
    const auto& block = setArr[static_cast<std::size_t>(n)];
    std::array<int, 6> tempArr{};
    for (int i = 1; i <= 5; ++i) tempArr[i] = tileOn(block[i]);
    for (int i = 1; i <= 4; ++i) {
      int tile = tempArr[i], to = block[i + 1];
      num[tile] = to;
      ans[tile] = aansArr[to];
      moves[i - 1] = {tile, to};
    }
    return moves;
  }
  // The check judges quadrants only: order inside a quadrant is free.
  bool solved() const {
    for (int k = 1; k <= 16; ++k)
      if (ans[k] != ansArr[k]) return false;
    return true;
  }
};

// Symbol15copy3_102: anchors a1..a16 mark the places, tiles b1..b16 move,
// buttons c1..c5 turn their blocks; solved, it opens and offers its reward.
class RotationPuzzle : public flagtable::AnimClip {
 public:
  static constexpr double kSlideSeconds = 0.3;
  static constexpr double kUnlockMs = 301;
  RotationPuzzle(std::string solved, std::string reward)
      : solved_(std::move(solved)), reward_(std::move(reward)) {}
  void clickFunc(int n);
  bool checkFunc();
  const RotationBoard& board() const { return board_; }

 protected:
  void first() override;
  void finish() override;

 private:
  RotationBoard board_;
  std::string solved_, reward_;
};

// cxvbgfdb_21: the puzzle's children without its handlers. It rests on its
// start picture until the puzzle is solved, then shows the finished one and
// offers the same reward: a receiver whose flag is the puzzle's solved flag.
class StateCopy : public flagtable::SingleReceiver {
 public:
  StateCopy(std::string solved, std::string reward)
      : flagtable::SingleReceiver(std::move(solved), std::move(reward)) {}
};

}  // namespace level03
