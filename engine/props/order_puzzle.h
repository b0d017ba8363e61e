#pragma once
// The order puzzle: buttons S1..Sn tapped in one fixed order. A tap that
// does not fit throws the attempt away; the whole order, entered while the
// gate is set, solves it and the clip opens to its reward.
#include <string>

#include "engine/props/prop.h"

namespace engine {

// The two ways the puzzle is met in the levels.
enum class OrderStyle {
  Plain,     // pressed look 200 ms, silent, gate tested at success only
  Sounding,  // pressed look 50 ms, "click" on a passing tap, gate needed to arm, clue item removed
};

struct OrderPuzzleRow {
  int buttons = 3;            // S1 .. Sn
  std::string correctstring;  // the names to tap, run together: "S1S2S2S3"
  std::string gate;
  OrderStyle style = OrderStyle::Plain;
  int clueItem = 0;  // Sounding: taken out of the inventory on success
  std::string solved;
  int release = 0;  // frame 2 locks input, `release` unlocks, release + 1 is the last frame
  int item = 0;
  std::string itemFlag;
  // What each button shows ("" its name); the clue elsewhere shows the same marks.
  std::vector<std::string> marks;
  double buttonSize = 64;  // at most: the buttons shrink, never below a tap's size, to fit the face
  int perRow = 0;          // buttons to a row at most; 0: as many as fit
};
void addOrderPuzzle(platform::Library& lib, const std::string& symbol, OrderPuzzleRow row, PropArt art);

// Whether the tap that made `entered` fits `expected` at its last position:
// the last character of the entry against the expected one there (none past
// the end).
bool orderTapFits(const std::string& entered, const std::string& expected);

}  // namespace engine
