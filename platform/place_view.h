#pragma once
// A zoom view shows its place large: the picture of what the view looks at
// (the shelf, the basket, the log pile) standing in the view's area, and the
// spots where what it holds rests on or in it. Both engines lay their views
// out with it, so a basket holds its tomato the same way everywhere.
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/look.h"

namespace platform {

struct PlaceView {
  Rect place;         // where the place's picture is drawn, its foot on the area's floor
  double restY = 0;   // where what rests on it stands (the feet of what it holds)
  double restX0 = 0;  // ... spread across restX0..restX1
  double restX1 = 0;
  bool opens = false;  // drawn open (a cupboard's doors apart) to show what it holds
};

// How large the things a place holds are drawn.
inline constexpr double kThingSize = 80;

// A view's caption, a small title along its top, and its back button along
// its bottom: no place reaches into them.
inline constexpr double kViewTitleBand = 52, kViewFootBand = 52;

// The place `p` shown in a view's `area`, clear of the caption along the top
// (`top` high) and of the back button along the bottom (`bottom` high), low
// enough that a thing standing on it stays clear of the caption too.
PlaceView placeView(Picture p, Rect area, double top = kViewTitleBand, double bottom = kViewFootBand);

// The centres of `n` things of height `size` resting on the place, spread
// evenly across its rest area: thing k of n.
Point restPoint(const PlaceView& v, int k, int n, double size);

// The symbol that draws the place: a still picture that takes no presses,
// by its top-left corner, drawn open where the view shows what is inside.
Symbol placeSymbol(Picture p, const PlaceView& v);

}  // namespace platform
