// A room's backdrop from its level's setting: a patterned back wall over a
// floor indoors, a sky over a horizon and the ground outdoors.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "platform/art.h"

namespace platform::art {

namespace {

constexpr double kPi = std::numbers::pi;

void rgb(cairo_pattern_t* g, double at, Colour c, double alpha = 1) {
  cairo_pattern_add_color_stop_rgba(g, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                    (c & 0xFF) / 255.0, alpha);
}

// Fills the box with a gradient from top to bottom and leaves no path behind. The span is held to
// at least 1, so a flat box still gives the gradient two distinct ends.
void verticalShade(cairo_t* cr, Rect r, Colour top, Colour bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + std::max(1.0, r.h));
  rgb(g, 0, top);
  rgb(g, 1, bottom);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A fixed scatter: the same room draws the same bricks, stones and tufts.
double jitter(int i, int j = 0) {
  // Unsigned arithmetic wraps instead of overflowing, so negative cells, such as the flagstones' k
  // of -4, are valid input. The result runs from 0 to 0.999 in thousandths, and cell (0, 0) gives
  // exactly 0.
  unsigned h = static_cast<unsigned>(i) * 73856093u ^ static_cast<unsigned>(j) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h % 1000) / 1000.0;
}

// Only adds to the current path. Callers gather many lines and stroke them together, so colour and
// width need to be set just before that stroke.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// --- walls: each draws over the shaded wall colour in `w`, `ink` strong.

// A rail at chair height and one under the ceiling, the wall darker below.
void plainWall(cairo_t* cr, Rect w, Colour c, double ink) {
  double dado = w.y + w.h * 0.66;
  setColour(cr, darker(c, 0.12), ink * 0.8);
  cairo_rectangle(cr, w.x, dado, w.w, w.y + w.h - dado);
  cairo_fill(cr);
  // Both rails are 4 thick and centred on their height. The light line covers the top 1 of that,
  // so it has to come after the dark fill.
  for (double y : {w.y + w.h * 0.08, dado}) {
    setColour(cr, darker(c, 0.35), ink);
    cairo_rectangle(cr, w.x, y - 2, w.w, 4);
    cairo_fill(cr);
    setColour(cr, lighter(c, 0.35), ink);
    cairo_rectangle(cr, w.x, y - 2, w.w, 1);
    cairo_fill(cr);
  }
}

void stripedWall(cairo_t* cr, Rect w, Colour c, double ink) {
  setColour(cr, darker(c, 0.3), ink * 0.22);
  // Stripes repeat 28 times across a wide wall but no closer than 16: 560 wide gives a step of 20
  // and stripes 8.4 wide.
  double step = std::max(16.0, w.w / 28);
  for (double x = w.x + step / 2; x < w.x + w.w; x += step) cairo_rectangle(cr, x, w.y, step * 0.42, w.h);
  cairo_fill(cr);
}

// Courses of bricks, every other one set off by half a brick.
void brickWall(cairo_t* cr, Rect w, Colour c, double ink) {
  // A wall 300 high gets bricks 20 high and 48 wide; below 150 the height stays at 10.
  double h = std::max(10.0, w.h / 15), bw = h * 2.4;
  int row = 0;
  // Courses are laid from the floor upwards, so a whole brick stands on the floor and the cut one
  // ends up at the ceiling. The loop goes on until the top is covered, and the caller's clip trims
  // the excess.
  for (double y = w.y + w.h - h; y > w.y - h; y -= h, ++row) {
    int col = 0;
    for (double x = w.x - (row % 2 ? bw / 2 : 0); x < w.x + w.w; x += bw, ++col) {
      setColour(cr, darker(c, 0.08 + 0.16 * jitter(row, col)), ink);
      cairo_rectangle(cr, x + 1, y + 1, bw - 2, h - 2);
      cairo_fill(cr);
    }
  }
  // The joints go over the bricks in a second pass. Its row and column steps must stay the same as
  // in the loops above, or the joints would cut through the bricks.
  setColour(cr, lighter(c, 0.45), ink * 0.7);
  cairo_set_line_width(cr, 1.5);
  row = 0;
  for (double y = w.y + w.h - h; y > w.y - h; y -= h, ++row) {
    line(cr, w.x, y, w.x + w.w, y);
    for (double x = w.x - (row % 2 ? bw / 2 : 0); x < w.x + w.w; x += bw) line(cr, x, y, x, y + h);
  }
  cairo_stroke(cr);
}

// Framed wooden panels, two high, with a light and a dark bevel.
void panelledWall(cairo_t* cr, Rect w, Colour c, double ink) {
  // Panels repeat at a seventh of the width, with the gap taken out of that: a wall 700 wide gives
  // a pitch of 100, a gap of 14 and panels 86 wide.
  double pw = std::max(40.0, w.w / 7), gap = pw * 0.14;
  double split = w.y + w.h * 0.42;
  cairo_set_line_width(cr, 2);
  for (double x = w.x + gap / 2; x < w.x + w.w; x += pw) {
    for (auto [top, bottom] :
         {std::pair{w.y + w.h * 0.1, split - gap / 2}, {split + gap / 2, w.y + w.h - gap}}) {
      Rect p{x + gap / 2, top, pw - gap, bottom - top};
      setColour(cr, darker(c, 0.1), ink);
      cairo_rectangle(cr, p.x, p.y, p.w, p.h);
      cairo_fill(cr);
      // Dark on the left and top, light on the right and bottom: with light from the upper left,
      // the panel looks sunk into the wall. Swapping the two colours would make it stand out.
      setColour(cr, darker(c, 0.4), ink);
      line(cr, p.x, p.y + p.h, p.x, p.y);
      line(cr, p.x, p.y, p.x + p.w, p.y);
      cairo_stroke(cr);
      setColour(cr, lighter(c, 0.3), ink);
      line(cr, p.x + p.w, p.y, p.x + p.w, p.y + p.h);
      line(cr, p.x + p.w, p.y + p.h, p.x, p.y + p.h);
      cairo_stroke(cr);
    }
  }
}

// Square tiles up to shoulder height, plain wall above.
void tiledWall(cairo_t* cr, Rect w, Colour c, double ink) {
  double top = w.y + w.h * 0.3, s = std::max(14.0, w.h / 12);
  setColour(cr, darker(c, 0.08), ink * 0.6);
  cairo_rectangle(cr, w.x, w.y, w.w, top - w.y);
  cairo_fill(cr);
  setColour(cr, darker(c, 0.3), ink * 0.7);
  cairo_set_line_width(cr, 1.2);
  // Rows are counted up from the floor, so the row that does not fit whole is cut at the top, just
  // under the dark border drawn last.
  for (double y = w.y + w.h; y > top; y -= s) line(cr, w.x, y, w.x + w.w, y);
  for (double x = w.x; x < w.x + w.w; x += s) line(cr, x, top, x, w.y + w.h);
  cairo_stroke(cr);
  setColour(cr, darker(c, 0.45), ink);
  cairo_rectangle(cr, w.x, top - 3, w.w, 3);
  cairo_fill(cr);
}

// Rough-cut blocks of uneven length in courses of uneven height.
void stoneWall(cairo_t* cr, Rect w, Colour c, double ink) {
  int row = 0;
  for (double y = w.y + w.h; y > w.y; ++row) {
    // The course is 0.8 to 1.2 times the base height. The fixed second argument 99 gives one value
    // for the whole row, apart from the values its single stones draw by column.
    double h = std::max(14.0, w.h / 8) * (0.8 + 0.4 * jitter(row, 99));
    int col = 0;
    // The first stone starts up to 20 outside the wall, so the left ends do not line up. The step
    // is taken at the end of the body because the length differs from stone to stone.
    for (double x = w.x - 20 * jitter(row, 7); x < w.x + w.w; ++col) {
      double bw = h * (1.3 + 1.2 * jitter(row, col));
      double t = jitter(col, row);
      roundedRect(cr, {x + 2, y - h + 2, bw - 4, h - 4}, 4);
      // One number picks both direction and amount: 0.4 darkens by 0.08, 0.9 lightens by 0.072,
      // and values near 0.5 leave the colour almost as it is.
      setColour(cr, t < 0.5 ? darker(c, 0.2 * t) : lighter(c, 0.18 * (t - 0.5)), ink);
      cairo_fill_preserve(cr);
      setColour(cr, darker(c, 0.45), ink * 0.8);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      x += bw;
    }
    // Here y is the bottom edge of the course, so it moves up only once the stones have been drawn
    // with this course's own height.
    y -= h;
  }
}

// Logs laid one on another, round-lit, with a dark seam between.
void logWall(cairo_t* cr, Rect w, Colour c, double ink) {
  double h = std::max(14.0, w.h / 9);
  int row = 0;
  for (double y = w.y + w.h - h; y > w.y - h; y -= h, ++row) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    // The light comes from above: lighter at the top, the plain colour just above the middle, dark
    // at the bottom. The dark end against the next log's light top makes the seam.
    rgb(g, 0, lighter(c, 0.25), ink);
    rgb(g, 0.45, c, ink);
    rgb(g, 1, darker(c, 0.45), ink);
    cairo_rectangle(cr, w.x, y, w.w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setColour(cr, darker(c, 0.35), ink * 0.5);
    cairo_set_line_width(cr, 1);
    for (int k = 0; k < 4; ++k) {
      double x = w.x + w.w * jitter(row, k), len = w.w * (0.05 + 0.08 * jitter(k, row));
      // The same jitter arguments are used for both ends, so the grain line stays level. Changing
      // only one of them would tilt it.
      line(cr, x, y + h * (0.35 + 0.3 * jitter(row + 5, k)), x + len,
           y + h * (0.35 + 0.3 * jitter(row + 5, k)));
    }
    cairo_stroke(cr);
  }
}

// Upright boards with a dark joint and a nail head top and bottom.
void plankWall(cairo_t* cr, Rect w, Colour c, double ink) {
  double pw = std::max(22.0, w.w / 16);
  int k = 0;
  for (double x = w.x; x < w.x + w.w; x += pw, ++k) {
    // The board number alone decides the tint, so a board keeps its shade from one drawing to the
    // next. Low values darken by less than 0.08, high ones lighten by less than 0.06.
    double t = jitter(k, 3);
    setColour(cr, t < 0.5 ? darker(c, 0.16 * t) : lighter(c, 0.12 * (t - 0.5)), ink);
    cairo_rectangle(cr, x, w.y, pw, w.h);
    cairo_fill(cr);
    setColour(cr, darker(c, 0.5), ink);
    cairo_rectangle(cr, x, w.y, 1.5, w.h);
    cairo_fill(cr);
    for (double y : {w.y + w.h * 0.15, w.y + w.h * 0.85}) {
      cairo_arc(cr, x + pw / 2, y, 1.6, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
}

using WallDrawing = void (*)(cairo_t*, Rect, Colour, double);
// Indexed by the value of the setting's wall, so the order must follow that enumeration. The first
// entry also serves for values outside the table.
constexpr WallDrawing kWalls[] = {plainWall, stripedWall, brickWall, panelledWall,
                                  tiledWall, stoneWall,   logWall,   plankWall};

// Darker towards the corners and the ceiling: the wall seems to stand back.
void wallDepth(cairo_t* cr, Rect w) {
  for (bool left : {true, false}) {
    // The strip is placed by its left edge, but the gradient starts at the outer edge on both
    // sides and fades inwards over 8% of the width. Where the ceiling's shade crosses these
    // strips, the two add up and the corners get darkest.
    double d = w.w * 0.08, x = left ? w.x : w.x + w.w - d;
    cairo_pattern_t* g =
        cairo_pattern_create_linear(left ? w.x : w.x + w.w, 0, left ? w.x + d : w.x + w.w - d, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.16);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, x, w.y, d, w.h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, w.y, 0, w.y + w.h * 0.14);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.2);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_rectangle(cr, w.x, w.y, w.w, w.h * 0.14);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// --- floors and ground: each fills the band `f` below the floor line.

// Where a line that runs from the wall's foot at `x` towards the viewer
// meets the band's depth `t` (0 at the wall, 1 at the front).
double towards(Rect f, double x, double t) {
  // Distances from the middle shrink to 62% at the wall. On a floor from 0 to 1000, x = 1000 lands
  // at 810 for t = 0 and at 1000 for t = 1. Patterns must therefore reach beyond both sides to
  // fill the far corners.
  double mid = f.x + f.w / 2;
  return mid + (x - mid) * (0.62 + 0.38 * t);
}

// Boards run away from the viewer towards the wall.
void boards(cairo_t* cr, Rect f, Colour c, double ink) {
  verticalShade(cr, f, darker(c, 0.25), lighter(c, 0.18));
  setColour(cr, darker(c, 0.4), 0.55 * ink);
  cairo_set_line_width(cr, 1);
  double mid = f.x + f.w / 2;
  for (int i = -8; i <= 8; ++i) {
    double near = mid + f.w * 0.09 * i;
    // The 0.62 is the factor that towards() has at the wall, so boards narrow at the same rate as
    // the other floors. Change the two together.
    line(cr, mid + (near - mid) * 0.62, f.y, near, f.y + f.h);
  }
  // The cross joints lie 16, 22, 28 and 34% of the depth apart, widening towards the viewer to
  // give the sense of distance.
  for (double t : {0.16, 0.38, 0.66}) line(cr, f.x, f.y + f.h * t, f.x + f.w, f.y + f.h * t);
  cairo_stroke(cr);
}

// Rows of squares, closer together towards the wall; `checker` fills every
// other one darker, else the joints alone show.
void squares(cairo_t* cr, Rect f, Colour c, double ink, bool checker, int columns) {
  verticalShade(cr, f, darker(c, 0.2), lighter(c, 0.1));
  const double rows[] = {0, 0.13, 0.29, 0.5, 0.76, 1};
  double step = f.w / columns;
  if (checker) {
    setColour(cr, darker(c, 0.3), 0.8 * ink);
    // The bound 6 is the length of rows, written out by hand; adding a depth there means raising
    // it here too.
    for (int r = 0; r + 1 < 6; ++r)
      for (int k = -columns; k < 2 * columns; ++k) {
        // For a negative sum the remainder is -1, which still counts as odd, so the pattern goes
        // on unbroken to the left of the floor.
        if ((r + k) % 2) continue;
        double x0 = f.x + k * step, x1 = x0 + step;
        double a = rows[r], b = rows[r + 1];
        cairo_move_to(cr, towards(f, x0, a), f.y + f.h * a);
        cairo_line_to(cr, towards(f, x1, a), f.y + f.h * a);
        cairo_line_to(cr, towards(f, x1, b), f.y + f.h * b);
        cairo_line_to(cr, towards(f, x0, b), f.y + f.h * b);
        cairo_close_path(cr);
      }
    cairo_fill(cr);
  }
  setColour(cr, darker(c, 0.5), 0.6 * ink);
  cairo_set_line_width(cr, 1);
  for (int k = -columns; k <= 2 * columns; ++k)
    line(cr, towards(f, f.x + k * step, 0), f.y, towards(f, f.x + k * step, 1), f.y + f.h);
  for (double t : rows) line(cr, f.x, f.y + f.h * t, f.x + f.w, f.y + f.h * t);
  cairo_stroke(cr);
}

void tiles(cairo_t* cr, Rect f, Colour c, double ink) { squares(cr, f, c, ink, true, 12); }

// Flagstones: uneven slabs, their joints set off from row to row.
void flagstones(cairo_t* cr, Rect f, Colour c, double ink) {
  verticalShade(cr, f, darker(c, 0.25), lighter(c, 0.12));
  const double rows[] = {0, 0.2, 0.45, 0.75, 1};
  setColour(cr, darker(c, 0.5), 0.7 * ink);
  cairo_set_line_width(cr, 1.5);
  for (double t : rows) line(cr, f.x, f.y + f.h * t, f.x + f.w, f.y + f.h * t);
  for (int r = 0; r + 1 < 5; ++r) {
    double step = f.w / 7;
    for (int k = -4; k < 12; ++k) {
      // Odd rows shift by half a slab, and jitter adds up to 0.3 of one. Neighbouring joints in a
      // row thus stay between 0.7 and 1.3 slabs apart and cannot cross.
      double x = f.x + (k + 0.5 * (r % 2) + 0.3 * jitter(r, k)) * step;
      line(cr, towards(f, x, rows[r]), f.y + f.h * rows[r], towards(f, x, rows[r + 1]),
           f.y + f.h * rows[r + 1]);
    }
  }
  cairo_stroke(cr);
}

// A fitted carpet: its pile in faint rows and flecks, finer towards the wall.
void carpet(cairo_t* cr, Rect f, Colour c, double ink) {
  verticalShade(cr, f, darker(c, 0.22), lighter(c, 0.08));
  setColour(cr, darker(c, 0.3), 0.25 * ink);
  cairo_set_line_width(cr, 1);
  // Squaring t crowds the rows near the wall: the first three lie at about 1, 4 and 10% of the
  // depth, the last at 96%.
  for (double t = 0.1; t < 1; t += 0.11) line(cr, f.x, f.y + f.h * t * t, f.x + f.w, f.y + f.h * t * t);
  cairo_stroke(cr);
  for (int i = 0; i < 160; ++i) {
    // The second argument works as a channel: 61 gives depth, 62 the place across and 63 the
    // shade, so the three vary separately for one fleck. Other numbers would give another scatter.
    double t = jitter(i, 61), x = f.x + f.w * jitter(i, 62), y = f.y + f.h * t;
    setColour(cr, jitter(i, 63) < 0.5 ? darker(c, 0.3) : lighter(c, 0.25), 0.6 * ink);
    cairo_rectangle(cr, x, y, 1 + 2 * t, 1 + t);
    cairo_fill(cr);
  }
}

// Tufts of blades, smaller towards the horizon.
void grass(cairo_t* cr, Rect f, Colour c, double ink) {
  verticalShade(cr, f, darker(c, 0.2), lighter(c, 0.08));
  cairo_set_line_width(cr, 1.3);
  for (int i = 0; i < 70; ++i) {
    // Depth t sets both place and size: a tuft at the back has blades 3 high, one at the front
    // nearly 12. Three blades share the root and lean left, upright and right.
    double t = jitter(i, 1), x = f.x + f.w * jitter(i, 2), y = f.y + f.h * (0.04 + 0.94 * t);
    double h = 3 + 9 * t;
    setColour(cr, jitter(i, 3) < 0.5 ? darker(c, 0.35) : lighter(c, 0.25), 0.8 * ink);
    for (double lean : {-0.5, 0.0, 0.5}) line(cr, x, y, x + lean * h, y - h);
    cairo_stroke(cr);
  }
}

// Wind ripples and a scatter of grains.
void sand(cairo_t* cr, Rect f, Colour c, double ink) {
  verticalShade(cr, f, darker(c, 0.1), lighter(c, 0.1));
  setColour(cr, darker(c, 0.22), 0.6 * ink);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 14; ++i) {
    double t = jitter(i, 11), x = f.x + f.w * jitter(i, 12), y = f.y + f.h * (0.08 + 0.9 * t),
           len = 20 + 50 * t;
    cairo_move_to(cr, x, y);
    // The curve starts and ends at the same height, with one control point above and one below,
    // which makes a shallow S. Both bend and length grow towards the viewer.
    cairo_curve_to(cr, x + len * 0.3, y - 3 - 3 * t, x + len * 0.7, y + 3 + 3 * t, x + len, y);
  }
  cairo_stroke(cr);
  setColour(cr, lighter(c, 0.4), 0.7 * ink);
  for (int i = 0; i < 40; ++i) {
    cairo_arc(cr, f.x + f.w * jitter(i, 13), f.y + f.h * jitter(i, 14), 1, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// Bare earth with pebbles, or mud with puddles that catch the sky.
void earthOrMud(cairo_t* cr, Rect f, Colour c, double ink, bool mud) {
  verticalShade(cr, f, darker(c, 0.22), lighter(c, 0.1));
  for (int i = 0; i < (mud ? 9 : 30); ++i) {
    double t = jitter(i, 21), x = f.x + f.w * jitter(i, 22), y = f.y + f.h * (0.06 + 0.9 * t);
    // Puddles are 18 to 48 before the depth factor, pebbles 2 to 6. That factor goes from 0.5 at
    // the wall to 1.5 in front, so a puddle of 30 is drawn at 15 or up to 45.
    double rx = (mud ? 18 + 30 * jitter(i, 23) : 2 + 4 * jitter(i, 23)) * (0.5 + t);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, rx * 0.35);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Restoring drops the scaling but not the path, which is no part of the saved state. The
    // flattened circle is then filled as it stands, and the glint below is measured in plain
    // units.
    cairo_restore(cr);
    setColour(cr, mud ? darker(c, 0.4) : (jitter(i, 24) < 0.5 ? lighter(c, 0.35) : darker(c, 0.35)),
              0.8 * ink);
    cairo_fill(cr);
    if (mud) {
      setColour(cr, 0xFFFFFF, 0.18 * ink);
      cairo_rectangle(cr, x - rx * 0.4, y - rx * 0.1, rx * 0.5, 1.2);
      cairo_fill(cr);
    }
  }
}
void earth(cairo_t* cr, Rect f, Colour c, double ink) { earthOrMud(cr, f, c, ink, false); }
void mud(cairo_t* cr, Rect f, Colour c, double ink) { earthOrMud(cr, f, c, ink, true); }
void stone(cairo_t* cr, Rect f, Colour c, double ink) { flagstones(cr, f, c, ink); }

using FloorDrawing = void (*)(cairo_t*, Rect, Colour, double);
// The order must follow the enumeration of the setting's floor, as with the walls. Indoor and
// outdoor rooms both choose from this one table.
constexpr FloorDrawing kFloors[] = {boards, tiles, carpet, stone, grass, sand, earth, mud};

// A skirting board along the foot of the wall, lit along its top edge; a
// floor of stone or earth meets the wall in a plain shadow.
void skirting(cairo_t* cr, Rect r, double floorTop, const Setting& s) {
  bool board = s.floor == Floor::Boards || s.floor == Floor::Tiles || s.floor == Floor::Carpet;
  // A real board takes 2.5% of the room's height and at least 4; the plain shadow is 3 high. Both
  // sit on the wall side, with their lower edge on the floor line.
  double h = board ? std::max(4.0, r.h * 0.025) : 3;
  cairo_rectangle(cr, r.x, floorTop - h, r.w, h);
  setColour(cr, board ? palette::kWoodDark : darker(s.wallColour, 0.55), board ? 1 : 0.6);
  cairo_fill(cr);
  if (!board) return;
  cairo_rectangle(cr, r.x, floorTop - h, r.w, 1.5);
  setColour(cr, palette::kWoodLight);
  cairo_fill(cr);
}

// --- outdoors

void sky(cairo_t* cr, Rect r, double horizon, const Setting& s) {
  verticalShade(cr, {r.x, r.y, r.w, horizon - r.y}, darker(s.sky, 0.12), lighter(s.sky, 0.35));
  setColour(cr, 0xFFFFFF, 0.55);
  for (int i = 0; i < 3; ++i) {
    // The clouds start at 15, 47 and 79% of the width and move right by less than 10%, so their
    // centres keep their distance.
    double x = r.x + r.w * (0.15 + 0.32 * i + 0.1 * jitter(i, 31)),
           y = r.y + (horizon - r.y) * (0.18 + 0.2 * jitter(i, 32));
    double u = std::max(10.0, r.w / 40);
    for (auto [dx, dy, rr] :
         {std::tuple{0.0, 0.0, 1.0}, {1.2, 0.3, 0.8}, {-1.1, 0.35, 0.7}, {0.3, 0.5, 0.9}}) {
      // Without a new sub-path, cairo would draw a line from the end of one circle to the start of
      // the next. The four are filled as one path, so the white is not doubled where they overlap.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + dx * u, y + dy * u, rr * u, 0, 2 * kPi);
    }
    cairo_fill(cr);
  }
}

// Two rows of rolling hills, the far one paler.
void hills(cairo_t* cr, Rect r, double base, Colour c, double scale) {
  double h = r.h * 0.14 * scale;
  for (int layer = 0; layer < 2; ++layer) {
    // The far row stands higher and is painted first; the near one, at 0.6 of its rise, then
    // covers its foot. With four and five stretches, the two rows do not bend at the same places.
    double top = base - h * (layer == 0 ? 1.0 : 0.6);
    setColour(cr, layer == 0 ? lighter(c, 0.35) : c);
    cairo_move_to(cr, r.x, base);
    int n = 4 + layer;
    double step = r.w / n;
    cairo_line_to(cr, r.x, top + h * 0.3 * jitter(layer, 0));
    for (int k = 0; k < n; ++k) {
      double x0 = r.x + k * step, y1 = top + h * 0.4 * jitter(layer, k + 1);
      cairo_curve_to(cr, x0 + step * 0.3, top - h * 0.2 * jitter(k, layer), x0 + step * 0.7, y1, x0 + step,
                     y1);
    }
    cairo_line_to(cr, r.x + r.w, base);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// A line of tree crowns along the horizon, a darker row in front.
void trees(cairo_t* cr, Rect r, double base, Colour c, double scale) {
  double u = std::max(8.0, r.h * 0.06 * scale);
  for (int layer = 0; layer < 2; ++layer) {
    setColour(cr, layer == 0 ? lighter(c, 0.25) : c);
    double rise = layer == 0 ? 2.2 : 1.2;
    // Starts one unit outside the left edge and runs past the right one, so that crowns cut by the
    // sides close the row there.
    for (double x = r.x - u; x < r.x + r.w + u; x += u * 1.3) {
      int k = static_cast<int>((x - r.x) / u);
      double rr = u * (0.8 + 0.5 * jitter(k, layer + 40));
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, base - rise * u * (0.7 + 0.5 * jitter(k, layer + 41)), rr, 0, 2 * kPi);
    }
    // Fills in below the crowns down to the base. Its top is at the lowest height a crown's centre
    // can have, as the jitter above only adds to 0.7.
    cairo_rectangle(cr, r.x, base - rise * u * 0.7, r.w, rise * u * 0.7);
    cairo_fill(cr);
  }
}

// Dense trees with palms standing over them, their fronds arched.
void palms(cairo_t* cr, Rect r, double base, Colour c, double scale) {
  trees(cr, r, base, c, scale);
  // The same unit as in trees(), so the palms keep their proportion to the wood behind them at any
  // scale.
  double u = std::max(8.0, r.h * 0.06 * scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < 5; ++k) {
    // Five palms stand 21% of the width apart, shifted by less than 6%, so their order holds. The
    // top leans by up to one unit to either side.
    double x = r.x + r.w * (0.08 + 0.21 * k + 0.06 * jitter(k, 71)), lean = (jitter(k, 72) - 0.5) * u * 2;
    double h = u * (3.4 + 1.2 * jitter(k, 73)), tx = x + lean, ty = base - h;
    setColour(cr, mix(0x6B4A2B, c, 0.3));
    cairo_set_line_width(cr, u * 0.32);
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x, base - h * 0.5, tx - lean * 0.2, ty + h * 0.2, tx, ty);
    cairo_stroke(cr);
    setColour(cr, darker(c, 0.15));
    cairo_set_line_width(cr, u * 0.22);
    for (int f = 0; f < 6; ++f) {
      // With y pointing down, angles between 1.05 and 1.95 pi point upwards, so the six fronds fan
      // out over the trunk from left to right.
      double a = kPi * (1.05 + 0.9 * f / 5.0), len = u * (1.6 + 0.4 * jitter(k, f));
      // The added 0.55 of the length makes the tips hang: the outermost frond ends about 0.46 of
      // its length below the crown, a middle one about level with it.
      double ex = tx + std::cos(a) * len * 1.2, ey = ty + std::sin(a) * len * 0.6 + len * 0.55;
      cairo_move_to(cr, tx, ty);
      cairo_curve_to(cr, tx + std::cos(a) * len * 0.6, ty - len * 0.35, ex, ey - len * 0.4, ex, ey);
      cairo_stroke(cr);
    }
  }
  // The cap style outlasts this call, and the ground drawn next strokes its lines too; left round,
  // their ends would change.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Open water up to the horizon, with glints.
void sea(cairo_t* cr, Rect r, double base, Colour c, double scale) {
  double h = r.h * 0.1 * scale;
  // The water fills a band above the floor line, a tenth of the room's height at scale 1, and
  // covers the lower part of the sky drawn before it.
  verticalShade(cr, {r.x, base - h, r.w, h}, darker(c, 0.15), lighter(c, 0.2));
  setColour(cr, 0xFFFFFF, 0.45);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 18; ++i) {
    double t = jitter(i, 51), x = r.x + r.w * jitter(i, 52), y = base - h + h * (0.15 + 0.8 * t);
    line(cr, x, y, x + 6 + 14 * t, y);
  }
  cairo_stroke(cr);
}

// `scale` 1 in a room; a view shows the horizon lower and paler, behind what it shows.
using HorizonDrawing = void (*)(cairo_t*, Rect, double, Colour, double);
constexpr HorizonDrawing kHorizons[] = {hills, trees, sea, palms};

// A value outside the table falls back to its first entry; a negative one becomes huge in the cast
// and does the same. Needs a real array, not a pointer, for the size to be known.
template <class Table, class Kind>
auto pick(const Table& table, Kind k) {
  auto i = static_cast<std::size_t>(k);
  return table[i < std::size(table) ? i : 0];
}

}  // namespace

// Paints from back to front: sky and horizon or wall, then the floor, then the skirting. The outer
// save and restore return the clip, source and line settings to the caller as they were.
void drawSetting(cairo_t* cr, Rect r, double floorTop, const Setting& s, double strength) {
  Rect above{r.x, r.y, r.w, floorTop - r.y}, below{r.x, floorTop, r.w, r.y + r.h - floorTop};
  cairo_save(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  if (s.outdoors()) {
    sky(cr, r, floorTop, s);
    // Strength sets both the blend of the far colour with the sky and the scale of the horizon: 1
    // gives 1, 0.5 gives 0.7, and 0 still leaves 0.4.
    pick(kHorizons, s.horizon)(cr, r, floorTop, mix(s.sky, s.far, 0.4 + 0.6 * strength),
                               0.4 + 0.6 * strength);
  } else {
    verticalShade(cr, above, lighter(s.wallColour, 0.12), darker(s.wallColour, 0.06));
    // The wall patterns overrun their edges to leave no gaps, so they are clipped to the wall. The
    // clip is lifted again before the shading, which keeps within the wall by itself.
    cairo_save(cr);
    cairo_rectangle(cr, above.x, above.y, above.w, above.h);
    cairo_clip(cr);
    pick(kWalls, s.wall)(cr, above, s.wallColour, strength);
    cairo_restore(cr);
    wallDepth(cr, above);
  }
  // A floor line at or below the bottom of the box leaves no band, and then the skirting is left
  // out as well.
  if (below.h > 0) {
    cairo_save(cr);
    cairo_rectangle(cr, below.x, below.y, below.w, below.h);
    cairo_clip(cr);
    pick(kFloors, s.floor)(cr, below, s.floorColour, strength);
    cairo_restore(cr);
    // Comes after the floor's clip is lifted, because the skirting lies above the floor line and
    // would be cut away entirely inside it.
    if (!s.outdoors()) skirting(cr, r, floorTop, s);
  }
  cairo_restore(cr);
}

}  // namespace platform::art
