#pragma once
// The bar along the top of the screen while a level plays, one for every
// engine and for the shell's end of it: the time at the left, then the
// level's buttons in one row, one size, a fixed gap apart, so a form without
// a button leaves no hole; the shell's buttons and balance at the right end.
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/look.h"
#include "platform/stage.h"
#include "platform/symbols.h"

namespace platform::topbar {

constexpr double kHeight = 40;  // the strip the bar covers
constexpr double kMiddle = 22;  // the row's centre line
constexpr double kButtonW = 104, kButtonH = 32;
constexpr double kGap = 8;
constexpr double kType = 14;
constexpr double kTimeW = 70;
constexpr double kTimeCentre = 8 + kTimeW / 2;

// The part of the stage a level plays on: below the bar, left of the
// inventory column. What the shell lays over a level is centred on it.
inline constexpr Rect kPlayArea{0, kHeight, 680, kStageHeight - kHeight};
inline constexpr Point kPlayCentre{kPlayArea.x + kPlayArea.w / 2, kPlayArea.y + kPlayArea.h / 2};

// The centre of the row's n-th button, 0 first, after the time.
constexpr double buttonCentre(int n) { return 8 + kTimeW + kGap + n * (kButtonW + kGap) + kButtonW / 2; }
// The centre of the n-th of `count` buttons that end the row at `right`.
constexpr double rightCentre(int n, int count, double right) {
  return right - (count - n) * (kButtonW + kGap) + kGap + kButtonW / 2;
}

// A button of the bar, centred; a toggle names its states in `texts`.
inline Look button(std::string caption, std::vector<std::string> texts = {}) {
  return platform::button(kButtonW, kButtonH, std::move(caption), std::move(texts), {.size = kType});
}

}  // namespace platform::topbar
