#pragma once
// The picture vocabulary: one drawing per Picture, in the art's one style
// (outline, two-tone fill, a little shading, the stage's palette). A drawing
// works in the look's box and keeps its own proportions inside it (fit());
// states come from the context: progress() opens a door or lights a bulb,
// frameText() is the symbol a dial shows.
#include <span>

#include "platform/art.h"

namespace platform::art {

using PictureFn = void (*)(const Context&);

struct PictureEntry {
  Picture picture;
  PictureFn draw;
  // How many distinct looks the drawing has across a clip's frames: 1 for a
  // static object; 3 for one that opens (closed, ajar, open); 2 for one that
  // is off or on. Tests and the contact sheet draw each state.
  int states = 1;
};

// Each group file gives its table; a picture stands in one table only.
std::span<const PictureEntry> furniturePictures();
std::span<const PictureEntry> itemPictures();
std::span<const PictureEntry> controlPictures();
std::span<const PictureEntry> takerPictures();

// The drawing for a picture, or nullptr when the art has none yet.
PictureFn pictureDrawing(Picture p);
// The number of states the picture's drawing shows (1 when it has none).
int pictureStates(Picture p);
// The picture's name as written in the code ("Door", "FlowerPot").
const char* pictureName(Picture p);

// --- the one style every picture is drawn in
// Outline width for a picture drawn in `r`: thin on small icons, never hair-thin.
double lineFor(Rect r);
// Fills the current path two-tone, `base` lit from above and shaded below
// across `r`, then outlines it in a dark shade of `base`. The path is consumed.
void paint(cairo_t* cr, Colour base, Rect r, double line);
// A soft shadow on the floor under an object standing at the bottom of `r`.
void floorShadow(cairo_t* cr, Rect r);

// The largest rectangle of aspect w/h = `aspect` centred in `box`.
Rect fit(Rect box, double aspect);

}  // namespace platform::art
