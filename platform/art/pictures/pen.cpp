// The pen every picture draws with.
#include "platform/art/pictures/pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::art {

namespace {
// A round-capped line through the points, `width` wide.
void strokeThrough(const Pen& p, std::initializer_list<Point> points, Colour colour, double width) {
  // The first point is a move, so the line starts afresh instead of joining on to an earlier
  // current point.
  bool first = true;
  for (Point u : points) {
    Point q = p.pt(u.x, u.y);
    first ? cairo_move_to(p.cr, q.x, q.y) : cairo_line_to(p.cr, q.x, q.y);
    first = false;
  }
  setColour(p.cr, colour);
  cairo_set_line_width(p.cr, width);
  cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(p.cr);
}
}  // namespace

Rect Pen::at(double x, double y, double w, double h) const {
  // Only the corner is offset by the area's origin; the size is just scaled. In an area at (10,
  // 20) of 200 by 100, at(0.5, 0.5, 0.1, 0.1) gives (110, 70) and 20 by 10.
  return {r.x + x * r.w, r.y + y * r.h, w * r.w, h * r.h};
}

Point Pen::pt(double x, double y) const { return {r.x + x * r.w, r.y + y * r.h}; }

// --- bodies

void Pen::oval(double x, double y, double w, double h) const { ellipse(cr, at(x, y, w, h)); }

void Pen::box(double x, double y, double w, double h, double round) const {
  Rect b = at(x, y, w, h);
  roundedRect(cr, b, round * std::min(b.w, b.h));
}

void Pen::poly(std::initializer_list<Point> points) const {
  // Opening with a move keeps this outline a separate subpath, so it can join other bodies before
  // one fill.
  bool first = true;
  for (Point p : points) {
    Point q = pt(p.x, p.y);
    first ? cairo_move_to(cr, q.x, q.y) : cairo_line_to(cr, q.x, q.y);
    first = false;
  }
  cairo_close_path(cr);
}

void Pen::fill(Colour base, bool holes) const {
  // Even-odd leaves out whatever is enclosed twice, such as the inner of two nested ovals. The
  // rule stays set on the context, so it is put back to winding after painting.
  cairo_set_fill_rule(cr, holes ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  paint(cr, base, r, outline);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Pen::merge(Colour base) const {
  // The path is copied because it is needed for two paintings. With an outline of 2, the first
  // strokes 4 wide and the second covers the inner half, leaving 2 outside the shape.
  cairo_path_t* path = cairo_copy_path(cr);
  paint(cr, base, r, outline * 2);
  // Filled again over the outlines: the inner ones go, the outer keep their outside half.
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  paint(cr, base, r, 0);
  cairo_new_path(cr);
}

void Pen::flat(Colour colour) const { outlined(cr, colour, darker(colour, 0.6), outline); }

// --- parts

void Pen::box(Rect b, Colour base) const {
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  paint(cr, base, b, outline);
}

void Pen::rounded(Rect b, double radius, Colour base) const {
  roundedRect(cr, b, radius * std::min(b.w, b.h));
  paint(cr, base, b, outline);
}

void Pen::oval(Rect b, Colour base) const {
  ellipse(cr, b);
  paint(cr, base, b, outline);
}

void Pen::poly(std::initializer_list<Point> points, Colour base) const {
  // A first pass only measures the bounds, so that the light falls across this part and not the
  // whole picture; the path itself is built by the overload without a colour.
  double l = 1e300, t = 1e300, rr = -1e300, b = -1e300;
  for (Point u : points) {
    Point p = pt(u.x, u.y);
    l = std::min(l, p.x), t = std::min(t, p.y), rr = std::max(rr, p.x), b = std::max(b, p.y);
  }
  poly(points);
  paint(cr, base, {l, t, rr - l, b - t}, outline);
}

// --- lines

void Pen::stroke(std::initializer_list<Point> points, Colour colour, double width) const {
  // A width of 0.05 in an area of 200 by 100 gives 5; the outline is the floor, so thin stems stay
  // visible in small pictures.
  strokeThrough(*this, points, colour, std::max(outline, width * std::min(r.w, r.h)));
}

void Pen::line(std::initializer_list<Point> points, Colour colour, double outlines) const {
  strokeThrough(*this, points, colour, outline * outlines);
}

void Pen::arch(double x, double y, double radius, Colour colour, double outlines) const {
  Point o = pt(x, y);
  // With y growing downwards, the angles from pi to 2 pi pass over the top. The radius scales by
  // width alone, which keeps the curve circular in any aspect. cairo_arc draws a line from an
  // existing current point, so the path must be empty here.
  cairo_arc(cr, o.x, o.y, r.w * radius, std::numbers::pi, 2 * std::numbers::pi);
  setColour(cr, colour);
  cairo_set_line_width(cr, outline * outlines);
  cairo_stroke(cr);
}

// --- details

void Pen::dot(double x, double y, double size, Colour colour) const {
  // oval() takes a top-left corner, so the centre is moved back by half the size.
  oval(x - size / 2, y - size / 2, size, size);
  setColour(cr, colour);
  cairo_fill(cr);
}

void Pen::rim(double x, double y, double w, double h, Colour colour) const {
  oval(x, y, w, h);
  setColour(cr, colour);
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

void Pen::shine(double x, double y, double w, double h, double alpha) const {
  oval(x, y, w, h);
  setColour(cr, 0xFFFFFF, alpha);
  cairo_fill(cr);
}

void Pen::glint(Rect b) const {
  setColour(cr, 0xFFFFFF, 0.45);
  cairo_set_line_width(cr, std::max(1.0, outline * 1.2));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The strokes run from 0.18 and 0.34 of the width, near the top, down to 0.28 and 0.44 of the
  // height near the left edge. Both go into one path and are stroked together.
  for (double f : {0.18, 0.34}) {
    cairo_move_to(cr, b.x + b.w * f, b.y + b.h * 0.12);
    cairo_line_to(cr, b.x + b.w * 0.1, b.y + b.h * (f + 0.1));
  }
  cairo_stroke(cr);
}

void Pen::mark(const std::string& s, double x, double y, double w, double h, Colour ink) const {
  Rect b = at(x, y, w, h);
  // Writing that cannot fit even at the smallest type is left off: too small to read.
  if (textWidth(cr, s, 7, true) > b.w) return;
  // Type takes 80% of the height but never goes below 7: a box 20 high gives 16, one 5 high gives
  // 7.
  text(cr, s, b, {.size = std::max(7.0, b.h * 0.8), .ink = ink, .bold = true});
}

void Pen::knob(Point centre, double radius) const {
  // The centre is in drawing coordinates, unlike the unit position dot() takes; only the radius is
  // a fraction of the area.
  double k = std::max(outline, radius * std::min(r.w, r.h));
  oval({centre.x - k, centre.y - k, 2 * k, 2 * k}, palette::kGold);
}

void Pen::dark(Rect b) const {
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + std::max(1.0, b.h));
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.01, 0.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.11, 0.07);
  cairo_set_source(cr, g);
  // cairo_set_source holds its own reference to the gradient, so the one made here can be dropped
  // after the fill.
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// --- furniture

void Pen::legs(int n, double x0, double x1, double y0, double y1, double w, Colour base) const {
  for (int i = 0; i < n; ++i) {
    double x = n == 1 ? (x0 + x1 - w) / 2 : x0 + (x1 - x0 - w) * i / (n - 1);
    box(at(x, y0, w, y1 - y0), base);
  }
}

void Pen::leaf(Rect o, double open, bool hingeLeft, Colour base, bool panels) const {
  // Fully open, a leaf keeps 22% of its width. One of 100 by 200 shrinks to 22 and its free edge
  // grows by 8 at the top and at the bottom.
  double w = o.w * (1 - 0.78 * open), grow = std::min(o.h * 0.04, o.w * 0.08) * open;
  double hinge = hingeLeft ? o.x : o.x + o.w, free = hingeLeft ? o.x + w : o.x + o.w - w;
  cairo_move_to(cr, hinge, o.y);
  cairo_line_to(cr, free, o.y - grow);
  cairo_line_to(cr, free, o.y + o.h + grow);
  cairo_line_to(cr, hinge, o.y + o.h);
  cairo_close_path(cr);
  Rect span{std::min(hinge, free), o.y, w, o.h};
  // Turned away from the light as it opens.
  paint(cr, darker(base, 0.2 * open), span, outline);
  double m = std::min(span.w, span.h) * 0.14;
  // Once the leaf is no wider than eight outlines the panels are left out, as their lines would
  // crowd together. The upper one ends at 0.42 of the height and the lower starts at 0.5, leaving
  // a rail where the knob sits at 0.47.
  if (panels && span.w > 8 * outline) {
    for (Rect p : {Rect{span.x + m, o.y + m, span.w - 2 * m, o.h * 0.42 - m},
                   Rect{span.x + m, o.y + o.h * 0.5, span.w - 2 * m, o.h * 0.5 - m}}) {
      cairo_rectangle(cr, p.x, p.y, p.w, p.h);
      setColour(cr, darker(base, 0.35), 0.8);
      cairo_set_line_width(cr, outline * 0.8);
      cairo_stroke(cr);
    }
  }
  double kx = hingeLeft ? free - std::max(m * 0.9, outline * 2) : free + std::max(m * 0.9, outline * 2);
  knob({kx, o.y + o.h * 0.47}, 0.035);
}

void Pen::doors(Rect o, double open, Colour base) const {
  // Hinges on the outer edges make the gap open in the middle: an opening 100 wide, fully open,
  // shows 78 between two leaves of 11.
  leaf({o.x, o.y, o.w / 2, o.h}, open, true, base);
  leaf({o.x + o.w / 2, o.y, o.w / 2, o.h}, open, false, base);
}

void Pen::wheel(Rect b, Colour tyre) const {
  oval(b, tyre);
  oval({b.x + b.w * 0.32, b.y + b.h * 0.32, b.w * 0.36, b.h * 0.36}, tone::kMetal);
}

// --- fitting

Pen pen(const Context& c, double aspect) {
  // The margin is measured from the whole box, since the fitted area is not known yet; the pen's
  // own outline then follows the fitted area.
  Rect r = fit(inset(c.box, lineFor(c.box)), aspect);
  return {c.cr, r, lineFor(r)};
}

Pen fullPen(const Context& c, double aspect) {
  double line = lineFor(fit(c.box, aspect));
  return {c.cr, fit(inset(c.box, line / 2 + 0.5), aspect), line};
}

Pen tilted(const Context& c, double aspect, double degrees) {
  Rect box = inset(c.box, lineFor(c.box));
  double a = degrees * std::numbers::pi / 180, cs = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
  // A picture 1 high and `aspect` wide covers this much once turned.
  double wide = aspect * cs + sn, tall = aspect * sn + cs;
  double h = std::min(box.w / wide, box.h / tall), w = h * aspect;
  Point o = box.centre();
  // Moving to the centre before rotating makes the turn pivot there, which is why the area below
  // is centred on the origin. Anything drawn later on this context is moved and turned too, so a
  // caller that needs the old coordinates must save and restore around this.
  cairo_translate(c.cr, o.x, o.y);
  cairo_rotate(c.cr, a);
  Rect r{-w / 2, -h / 2, w, h};
  return {c.cr, r, lineFor(box)};
}

// --- what a picture shows

Colour tint(const Context& c, Colour own) {
  // Clues, dials and wheels show their swatches as what they say, not as their colour.
  bool content =
      c.look.kind == LookKind::Clue || c.look.kind == LookKind::Dial || c.look.kind == LookKind::Wheel;
  if (!c.look.swatches.empty() && !content) return c.look.swatches[0];
  // A fill equal to a default Look's counts as no choice, so a level that sets exactly that colour
  // still gets the picture's own.
  return c.look.fill == Look{}.fill ? own : c.look.fill;
}

Wood woodOf(const Context& c) {
  Colour main = tint(c, palette::kWood);
  // A coloured piece is that colour all over; the shading still shapes it.
  return {main, main == palette::kWood ? palette::kWoodLight : main};
}

const std::string& markText(const Context& c) {
  // Static, so the returned reference to an empty text stays valid after the call.
  static const std::string none;
  bool named = c.look.kind == LookKind::HotSpot || c.look.kind == LookKind::Item;
  return named && c.look.texts.empty() ? none : c.frameText();
}

}  // namespace platform::art
