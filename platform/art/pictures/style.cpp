// The style every picture shares: two-tone fills, dark outlines, soft shadows.
#include <cairo.h>

#include <algorithm>

#include "platform/art/pictures.h"

namespace platform::art {

namespace {
void addStop(cairo_pattern_t* p, double at, Colour c) {
  cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                   (c & 0xFF) / 255.0);
}
}  // namespace

// Takes 2.5% of the shorter side, held between 1 and 4: a 100 by 60 box gives 1.5, and from 160 up
// it stays at 4.
double lineFor(Rect r) { return std::clamp(std::min(r.w, r.h) * 0.025, 1.0, 4.0); }

// Expects the caller to have laid down the path already. The box only sets the span of the
// gradient, at least 1 tall so that its two ends differ.
void paint(cairo_t* cr, Colour base, Rect r, double line) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + std::max(1.0, r.h));
  addStop(g, 0, lighter(base, 0.18));
  addStop(g, 0.55, base);
  addStop(g, 1, darker(base, 0.18));
  cairo_set_source(cr, g);
  // Keeps the path for the outline, which is stroked over the edge of the fill.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, darker(base, 0.6));
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void floorShadow(cairo_t* cr, Rect r) {
  double h = std::max(2.0, r.h * 0.06);
  ellipse(cr, {r.x + r.w * 0.05, r.y + r.h - h, r.w * 0.9, h});
  setColour(cr, palette::kShadow, 0.25);
  cairo_fill(cr);
}

}  // namespace platform::art
