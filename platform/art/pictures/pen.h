#pragma once
// The pen every picture draws with. A picture is laid out in unit coordinates
// (0..1 across and down its fitted area) and drawn in two ways:
// - a part, painted at once: a call with a colour (box, rounded, oval, poly),
//   lit from above across the part itself;
// - a body, built from paths (oval, box, poly without a colour) and painted
//   by fill(), merge() or flat(), lit across the whole picture.
#include <cairo.h>

#include <initializer_list>
#include <string>

#include "platform/art/pictures.h"

namespace platform::art {

// Colours the pictures share beyond the stage's palette.
namespace tone {
constexpr Colour kMetal = 0x8C9196;
constexpr Colour kSteel = 0xA7B0B8;
constexpr Colour kIron = 0x5F676E;
constexpr Colour kGlass = 0x9DC4CC;
constexpr Colour kLeaf = 0x5E9E3A;
constexpr Colour kCloth = 0xA3453B;
constexpr Colour kRed = 0xC8372D;
constexpr Colour kStone = 0xA89F92;
constexpr Colour kEnamel = 0xECE8DE;
constexpr Colour kClay = 0xB8643C;
constexpr Colour kWater = 0x4FA3E0;
constexpr Colour kBone = 0xEFE6D2;
constexpr Colour kSkin = 0xF0C8A0;
constexpr Colour kPaper = 0xFBF5E6;
}  // namespace tone

struct Pen {
  cairo_t* cr;
  Rect r;          // the picture's fitted area
  double outline;  // its outline width

  // A unit rectangle (x, y, w, h in 0..1 of the area) or point in the area's units.
  Rect at(double x, double y, double w, double h) const;
  Point pt(double x, double y) const;

  // --- bodies: paths in unit coordinates; several may be added before one fill
  void oval(double x, double y, double w, double h) const;
  void box(double x, double y, double w, double h, double round = 0) const;  // round: of the shorter side
  void poly(std::initializer_list<Point> points) const;
  // Fills the path in the shared style; `holes` fills even-odd (a ring, a key's bow).
  void fill(Colour base, bool holes = false) const;
  // The same for parts that make one body (a bone's knobs and shaft): one
  // outline around them all, none between them.
  void merge(Colour base) const;
  // Fills the path in one plain colour, outlined: for what a player reads as a
  // value (a dial's colour, a lamp that is on), where shading would blur it.
  void flat(Colour colour) const;

  // --- parts, painted at once and lit across themselves
  void box(Rect b, Colour base) const;
  void rounded(Rect b, double radius, Colour base) const;  // radius: of the part's shorter side
  void oval(Rect b, Colour base) const;
  void poly(std::initializer_list<Point> points, Colour base) const;

  // --- lines, round-capped, through unit points
  // A thick line, `width` of the area's shorter side (never thinner than an outline): a stem, a handle.
  void stroke(std::initializer_list<Point> points, Colour colour, double width) const;
  // A drawn line `outlines` outlines wide: a seam, a rail, a clock's hand.
  void line(std::initializer_list<Point> points, Colour colour, double outlines = 1) const;
  // The upper half of a circle centred at unit (x, y), `radius` of the area's
  // width, drawn `outlines` outlines wide: a basket's or a toolbox's handle.
  void arch(double x, double y, double radius, Colour colour, double outlines) const;

  // --- details
  // A round spot of plain colour centred at (x, y): an eye, a pip, a hole.
  void dot(double x, double y, double size, Colour colour) const;
  // An oval drawn as a line only: a coin's rim, a plate's well.
  void rim(double x, double y, double w, double h, Colour colour) const;
  // A soft highlight: the little shine that makes a part read as round or glossy.
  void shine(double x, double y, double w, double h, double alpha = 0.45) const;
  // Two light strokes across the top-left corner of a pane of glass.
  void glint(Rect b) const;
  // A mark drawn large and plain in the unit rectangle: a dial's digit, a button's letter.
  void mark(const std::string& s, double x, double y, double w, double h, Colour ink) const;
  // A round gold knob of radius `radius` (of the area's shorter side).
  void knob(Point centre, double radius) const;
  // The dark inside of something open.
  void dark(Rect b) const;
  // The soft shadow under a standing object.
  void shadow() const { floorShadow(cr, r); }

  // --- furniture
  // Legs under a top: `n` legs of width `w` (unit) from y0 to y1, spread from x0 to x1.
  void legs(int n, double x0, double x1, double y0, double y1, double w, Colour base) const;
  // A door leaf hung in `opening` on its left (or right) edge, `open` 0..1:
  // narrowing as it swings towards the viewer, its free edge a little taller.
  // Panelled when `panels`, with a knob near the free edge.
  void leaf(Rect opening, double open, bool hingeLeft, Colour base, bool panels = true) const;
  // A pair of leaves meeting in the middle of `opening`, hung on its outer edges.
  void doors(Rect opening, double open, Colour base) const;
  // A wheel: tyre and hub, in `b`.
  void wheel(Rect b, Colour tyre) const;
};

// The pen for a picture of aspect w/h, fitted inside the context's box with
// a whole outline clear of its edge (room for a merged body's doubled outline):
// items and controls.
Pen pen(const Context& c, double aspect);
// The same reaching to within half an outline of the box: furniture, which
// fills its spot in a room edge to edge.
Pen fullPen(const Context& c, double aspect);
// The pen for a picture of aspect w/h turned by `degrees` (clockwise) about
// the box's centre, sized so the turned picture still fits: long tools lie
// across the diagonal of a square slot. The turn stays on the context.
Pen tilted(const Context& c, double aspect, double degrees);
// The turn of a long tool lying across its slot, head to the top right.
constexpr double kAcross = -40;

// The colour a level gives an item (its first swatch, or a fill that is not
// the default), else the picture's own: how tomatoes, gems and stones are told apart.
Colour tint(const Context& c, Colour own);

// What a tile or a button has written on it: its frame's text, or its caption
// where that is a mark ("A") and not a name (a hot spot's or an item's name is
// said by the hover name and the item plate, never painted on the picture).
const std::string& markText(const Context& c);

// The wood a piece of furniture is made of: the colour a level gives it (a
// red box beside its red clue) all over, else the palette's wood in two tones.
struct Wood {
  Colour main, light;
};
Wood woodOf(const Context& c);

}  // namespace platform::art
