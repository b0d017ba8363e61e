#pragma once
// The colour-group puzzle's rule: four groups of tiles, r, b, g and y. A tap
// on an unlit tile lights it while no group or its own group is current; a
// tap on another group's tile puts out every unfinished group and lights
// nothing. Either way the tapped group becomes current. A group whose tiles
// are all lit is finished and stays lit.
#include <array>
#include <string>

namespace level28::colours {

constexpr int kGroups = 4;
inline constexpr std::array<char, kGroups> kLetters = {'r', 'b', 'g', 'y'};
inline constexpr std::array<int, kGroups> kSizes = {15, 8, 14, 13};

// The instance name of tile k (1..) of group g (1..4).
inline std::string tileName(int g, int k) {
  return std::string(1, kLetters[static_cast<std::size_t>(g - 1)]) + std::to_string(k);
}

struct Panel {
  std::array<int, kGroups> count{};
  std::array<bool, kGroups> ok{};
  int current = 0;  // 0: no group yet

  // A tap on an unlit tile of group g: true when the tile lights, false when
  // the unfinished groups went dark instead.
  bool tapUnlit(int g) {
    auto i = static_cast<std::size_t>(g - 1);
    bool lights = current == 0 || current == g;
    if (lights) {
      if (++count[i] == kSizes[i]) ok[i] = true;
    } else {
      putOut();
    }
    current = g;
    return lights;
  }
  // Every unfinished group goes dark; the current group stays.
  void putOut() {
    for (std::size_t i = 0; i < kGroups; ++i)
      if (!ok[i]) count[i] = 0;
  }
  bool solved() const {
    for (bool b : ok)
      if (!b) return false;
    return true;
  }
};

}  // namespace level28::colours
