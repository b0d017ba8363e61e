#pragma once
// What things cost and what they earn, in coins.
#include <array>
#include <limits>

namespace shell {

constexpr int kLevelCount = 30;
constexpr bool isLevel(int n) { return n >= 1 && n <= kLevelCount; }

// Opening price by level number; entry 0 is no level. Level 21 carries a price
// although the level select opens it on every visit.
constexpr std::array<int, kLevelCount + 1> checkCoinsOpen = {
    0,  0,  0,  50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50,
    50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50,
};

constexpr int kStartCoins = 10;
constexpr int kHintCost = 10;
constexpr int kWalkthroughCost = 40;
constexpr int kSpinReward = 10;
constexpr int kVideoReward = 10;

// The balance is kept within 0 .. kMaxCoins; coins earned at the top are lost.
constexpr int kMaxCoins = std::numeric_limits<int>::max();
constexpr int addCoins(int balance, int earned) {
  return earned > kMaxCoins - balance ? kMaxCoins : balance + earned;
}

}  // namespace shell
