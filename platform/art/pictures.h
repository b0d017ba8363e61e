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

// Where a picture stands in life: a room composes its pieces from it.
enum class Stand {
  Floor,    // furniture standing on the floor against the back wall (a door, a chest)
  Wall,     // hung on the wall (a painting, a clock, a switch)
  Surface,  // set on a table, a shelf or a chest, else on the floor in front (a vase, a key)
  Ground,   // outdoors on the ground (a tree, mud)
};

// The line where smaller things rest on or in a picture (a table's top, a
// shelf's board, a basket's inside), across its drawing from x0 to x1 at y,
// in units of the drawing's box (0..1 across and down).
struct Rest {
  double x0 = 0, x1 = 0, y = 0;
  bool any() const { return x1 > x0; }
};

// How a picture stands in life and how big it is there.
struct Life {
  Stand stand = Stand::Surface;
  double height = 0;  // centimetres, of the box its drawing fills
  double width = 0;
  Rest rest{};  // none where nothing rests on it
};
constexpr Life onFloor(double h, double w, Rest r = {}) { return {Stand::Floor, h, w, r}; }
constexpr Life onWall(double h, double w, Rest r = {}) { return {Stand::Wall, h, w, r}; }
constexpr Life onSurface(double h, double w, Rest r = {}) { return {Stand::Surface, h, w, r}; }
constexpr Life onGround(double h, double w, Rest r = {}) { return {Stand::Ground, h, w, r}; }

struct PictureEntry {
  Picture picture;
  PictureFn draw;
  Life life;
  // How many distinct looks the drawing has across a clip's frames: 1 for a
  // static object; 3 for one that opens (closed, ajar, open); 2 for one that
  // is off or on. Tests and the contact sheet draw each state.
  int states = 1;
};

// Each group file gives its table; a picture stands in one table only.
std::span<const PictureEntry> furniturePictures();
std::span<const PictureEntry> itemPictures();
std::span<const PictureEntry> controlPictures();

// The drawing for a picture, or nullptr when the art has none yet.
PictureFn pictureDrawing(Picture p);
// The number of states the picture's drawing shows (1 when it has none).
int pictureStates(Picture p);
// Where the picture stands in life and its size there (a zero height when it has no row).
Life lifeOf(Picture p);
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
