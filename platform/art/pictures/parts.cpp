/*
 * Places the parts of a picture inside one fitted area and paints them with cairo. The constructor
 * settles that area and the outline width, which the methods then read without changing, while
 * at() and pt() turn fractions of the area into drawing coordinates. Bigger parts are made from
 * smaller ones: doors() hangs two leaves, and a leaf ends with a knob, which is itself an oval.
 * Parts cover one another in the order they are called, so what lies behind is drawn first.
 */
#include "platform/art/pictures/parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::art {

Pen::Pen(const Context& c, double aspect) : cr(c.cr) {
  // The line width comes from the uninset fit, because the inset below needs it: half an outline
  // falls outside a shape's edge, so a line of 2 insets the box by 1.5.
  line = lineFor(fit(c.box, aspect));
  r = fit(inset(c.box, line / 2 + 0.5), aspect);
}

Rect Pen::at(double x, double y, double w, double h) const {
  return {r.x + r.w * x, r.y + r.h * y, r.w * w, r.h * h};
}

Point Pen::pt(double x, double y) const { return {r.x + r.w * x, r.y + r.h * y}; }

void Pen::box(Rect b, Colour base) const {
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  paint(cr, base, b, line);
}

void Pen::rounded(Rect b, double radius, Colour base) const {
  roundedRect(cr, b, radius * std::min(b.w, b.h));
  paint(cr, base, b, line);
}

void Pen::oval(Rect b, Colour base) const {
  ellipse(cr, b);
  paint(cr, base, b, line);
}

void Pen::poly(std::initializer_list<Point> fractions, Colour base) const {
  // The bounds start inside out so that the first point replaces all four; paint() needs them in
  // drawing coordinates. With no current point, cairo_line_to acts as a move, so the path must be
  // empty on entry.
  double l = 1e300, t = 1e300, rr = -1e300, b = -1e300;
  for (Point f : fractions) {
    Point p = pt(f.x, f.y);
    cairo_line_to(cr, p.x, p.y);
    l = std::min(l, p.x), t = std::min(t, p.y), rr = std::max(rr, p.x), b = std::max(b, p.y);
  }
  cairo_close_path(cr);
  paint(cr, base, {l, t, rr - l, b - t}, line);
}

void Pen::stroke(std::initializer_list<Point> fractions, Colour c, double width) const {
  for (Point f : fractions) {
    Point p = pt(f.x, f.y);
    cairo_line_to(cr, p.x, p.y);
  }
  setColour(cr, c);
  cairo_set_line_width(cr, line * width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Pen::knob(Point centre, double radius) const {
  double k = std::max(line, radius * std::min(r.w, r.h));
  oval({centre.x - k, centre.y - k, 2 * k, 2 * k}, palette::kGold);
}

void Pen::dark(Rect b) const {
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  // The gradient runs at least one unit, so a flat opening still gets one with a direction.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + std::max(1.0, b.h));
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.01, 0.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.11, 0.07);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Pen::shine(Rect b) const {
  setColour(cr, 0xFFFFFF, 0.45);
  cairo_set_line_width(cr, std::max(1.0, line * 1.2));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double f : {0.18, 0.34}) {
    cairo_move_to(cr, b.x + b.w * f, b.y + b.h * 0.12);
    cairo_line_to(cr, b.x + b.w * 0.1, b.y + b.h * (f + 0.1));
  }
  cairo_stroke(cr);
}

void Pen::legs(int n, double x0, double x1, double y0, double y1, double w, Colour base) const {
  for (int i = 0; i < n; ++i) {
    // A single leg is centred, which also avoids dividing by zero. Otherwise the outer legs end
    // flush with x0 and x1: three legs of 0.1 between 0.1 and 0.9 start at 0.1, 0.45 and 0.8.
    double x = n == 1 ? (x0 + x1 - w) / 2 : x0 + (x1 - x0 - w) * i / (n - 1);
    box(at(x, y0, w, y1 - y0), base);
  }
}

void Pen::leaf(Rect o, double open, bool hingeLeft, Colour base, bool panels) const {
  double w = o.w * (1 - 0.78 * open), grow = std::min(o.h * 0.04, o.w * 0.08) * open;
  double hinge = hingeLeft ? o.x : o.x + o.w, free = hingeLeft ? o.x + w : o.x + o.w - w;
  cairo_move_to(cr, hinge, o.y);
  cairo_line_to(cr, free, o.y - grow);
  cairo_line_to(cr, free, o.y + o.h + grow);
  cairo_line_to(cr, hinge, o.y + o.h);
  cairo_close_path(cr);
  Rect span{std::min(hinge, free), o.y, w, o.h};
  // Turned away from the light as it opens.
  paint(cr, darker(base, 0.2 * open), span, line);
  double m = std::min(span.w, span.h) * 0.14;
  if (panels && span.w > 8 * line) {
    for (Rect p : {Rect{span.x + m, o.y + m, span.w - 2 * m, o.h * 0.42 - m},
                   Rect{span.x + m, o.y + o.h * 0.5, span.w - 2 * m, o.h * 0.5 - m}}) {
      cairo_rectangle(cr, p.x, p.y, p.w, p.h);
      setColour(cr, darker(base, 0.35), 0.8);
      cairo_set_line_width(cr, line * 0.8);
      cairo_stroke(cr);
    }
  }
  // The knob sits in from the free edge, towards the hinge, by at least two outlines however
  // narrow the leaf gets.
  double kx = hingeLeft ? free - std::max(m * 0.9, line * 2) : free + std::max(m * 0.9, line * 2);
  knob({kx, o.y + o.h * 0.47}, 0.035);
}

void Pen::doors(Rect o, double open, Colour base) const {
  leaf({o.x, o.y, o.w / 2, o.h}, open, true, base);
  leaf({o.x + o.w / 2, o.y, o.w / 2, o.h}, open, false, base);
}

void Pen::wheel(Rect b, Colour tyre) const {
  oval(b, tyre);
  oval({b.x + b.w * 0.32, b.y + b.h * 0.32, b.w * 0.36, b.h * 0.36}, tones::kMetal);
}

}  // namespace platform::art
