#pragma once
// The small drawing kit the item and control pictures share: a picture is laid
// out in unit coordinates (0..1 across and down its fitted box), so each
// drawing is a few parts, each painted in the shared style.
#include <cairo.h>

#include <initializer_list>
#include <string>

#include "platform/art/pictures.h"

namespace platform::art {

struct UnitPen {
  cairo_t* cr;
  Rect r;       // the picture's fitted box
  double line;  // its outline width

  // A unit rectangle (x, y, w, h in 0..1 of the box) in the box's units.
  Rect at(double x, double y, double w, double h) const;
  Point pt(double x, double y) const;
  // Paths, in unit coordinates; several may be added before one fill.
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
  // A stroked open line of width `width` (of the box's shorter side), round caps.
  void stroke(std::initializer_list<Point> points, Colour colour, double width) const;
  // A round spot of plain colour centred at (x, y): an eye, a pip, a hole.
  void dot(double x, double y, double size, Colour colour) const;
  // An oval drawn as a line only: a coin's rim, a plate's well.
  void rim(double x, double y, double w, double h, Colour colour) const;
  // A soft highlight: the little shine that makes a part read as round or glossy.
  void shine(double x, double y, double w, double h, double alpha = 0.45) const;
  // A mark drawn large and plain in the unit rectangle: a dial's digit, a button's letter.
  void mark(const std::string& s, double x, double y, double w, double h, Colour ink) const;
};

// The pen for a picture of aspect w/h turned by `degrees` (clockwise) about
// the box's centre, sized so the turned picture still fits: long tools lie
// across the diagonal of a square slot. The turn stays on the context.
UnitPen tilted(const Context& c, double aspect, double degrees);
// The turn of a long tool lying across its slot, head to the top right.
constexpr double kAcross = -40;

// The pen for a picture of aspect w/h, fitted inside the context's box with a
// margin for its outline.
UnitPen pen(const Context& c, double aspect);

// The colour a level gives an item (its first swatch, or a fill that is not
// the default), else the picture's own: how tomatoes, gems and stones are told apart.
Colour tint(const Context& c, Colour own);

// What a tile or a button has written on it: its frame's text, or its caption
// where that is a mark ("A") and not a name (a hot spot's or an item's name is
// said by the hover name and the item plate, never painted on the picture).
const std::string& markText(const Context& c);

// Colours the pictures share beyond the palette.
namespace tone {
constexpr Colour kSteel = 0xA7B0B8;
constexpr Colour kIron = 0x5F676E;
constexpr Colour kRed = 0xC8372D;
constexpr Colour kLeaf = 0x5E9E3A;
constexpr Colour kWater = 0x4FA3E0;
constexpr Colour kBone = 0xEFE6D2;
constexpr Colour kSkin = 0xF0C8A0;
constexpr Colour kPaper = 0xFBF5E6;
}  // namespace tone

}  // namespace platform::art
