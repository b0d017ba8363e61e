#pragma once
// A level's atlas: every scene of the tour, as the level starts and with every
// flag set, drawn small into one sheet with its label under it.
#include <string>

namespace tour {

// The sheet's grid: each scene a row's pair of cells (start, all flags), two
// scenes to a row, under a title band.
struct AtlasGrid {
  static constexpr double kCellW = 400, kCellH = 240, kLabel = 34, kTitle = 44;
  // Between a pair's cells, between two scenes of a row, and between rows.
  static constexpr double kGap = 12, kPairGap = 40, kRowGap = 30;
  static constexpr int kScenesPerRow = 2;
  static constexpr double kPairW = 2 * kCellW + kGap, kRowH = kCellH + kLabel + kRowGap;
  static int width();
  static int height(int scenes);
};

// Writes level `level`'s atlas to `out`; "" or why not. `scenes` counts them.
std::string writeAtlas(int level, const std::string& out, int& scenes, const std::string& levelFolder = "");

}  // namespace tour
