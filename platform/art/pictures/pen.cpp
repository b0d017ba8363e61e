// The drawing kit of the item and control pictures.
#include "platform/art/pictures/pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::art {

Rect UnitPen::at(double x, double y, double w, double h) const {
  return {r.x + x * r.w, r.y + y * r.h, w * r.w, h * r.h};
}

Point UnitPen::pt(double x, double y) const { return {r.x + x * r.w, r.y + y * r.h}; }

void UnitPen::oval(double x, double y, double w, double h) const { ellipse(cr, at(x, y, w, h)); }

void UnitPen::box(double x, double y, double w, double h, double round) const {
  Rect b = at(x, y, w, h);
  roundedRect(cr, b, round * std::min(b.w, b.h));
}

void UnitPen::poly(std::initializer_list<Point> points) const {
  bool first = true;
  for (Point p : points) {
    Point q = pt(p.x, p.y);
    first ? cairo_move_to(cr, q.x, q.y) : cairo_line_to(cr, q.x, q.y);
    first = false;
  }
  cairo_close_path(cr);
}

void UnitPen::fill(Colour base, bool holes) const {
  cairo_set_fill_rule(cr, holes ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  paint(cr, base, r, line);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void UnitPen::merge(Colour base) const {
  cairo_path_t* path = cairo_copy_path(cr);
  paint(cr, base, r, line * 2);
  // Filled again over the outlines: the inner ones go, the outer keep their outside half.
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  paint(cr, base, r, 0);
  cairo_new_path(cr);
}

void UnitPen::flat(Colour colour) const { outlined(cr, colour, darker(colour, 0.6), line); }

void UnitPen::stroke(std::initializer_list<Point> points, Colour colour, double width) const {
  bool first = true;
  for (Point p : points) {
    Point q = pt(p.x, p.y);
    first ? cairo_move_to(cr, q.x, q.y) : cairo_line_to(cr, q.x, q.y);
    first = false;
  }
  setColour(cr, colour);
  cairo_set_line_width(cr, std::max(line, width * std::min(r.w, r.h)));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void UnitPen::dot(double x, double y, double size, Colour colour) const {
  oval(x - size / 2, y - size / 2, size, size);
  setColour(cr, colour);
  cairo_fill(cr);
}

void UnitPen::rim(double x, double y, double w, double h, Colour colour) const {
  oval(x, y, w, h);
  setColour(cr, colour);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void UnitPen::shine(double x, double y, double w, double h, double alpha) const {
  oval(x, y, w, h);
  setColour(cr, 0xFFFFFF, alpha);
  cairo_fill(cr);
}

void UnitPen::mark(const std::string& s, double x, double y, double w, double h, Colour ink) const {
  Rect b = at(x, y, w, h);
  // Writing that cannot fit even at the smallest type is left off: too small to read.
  if (textWidth(cr, s, 7, true) > b.w) return;
  text(cr, s, b, {.size = std::max(7.0, b.h * 0.8), .ink = ink, .bold = true});
}

UnitPen pen(const Context& c, double aspect) {
  Rect box = c.box;
  double margin = lineFor(box);
  Rect r = fit(inset(box, margin), aspect);
  return {c.cr, r, lineFor(r)};
}

const std::string& markText(const Context& c) {
  static const std::string none;
  bool named = c.look.kind == LookKind::HotSpot || c.look.kind == LookKind::Item;
  return named && c.look.texts.empty() ? none : c.frameText();
}

UnitPen tilted(const Context& c, double aspect, double degrees) {
  Rect box = inset(c.box, lineFor(c.box));
  double a = degrees * std::numbers::pi / 180, cs = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
  // A picture 1 high and `aspect` wide covers this much once turned.
  double wide = aspect * cs + sn, tall = aspect * sn + cs;
  double h = std::min(box.w / wide, box.h / tall), w = h * aspect;
  Point o = box.centre();
  cairo_translate(c.cr, o.x, o.y);
  cairo_rotate(c.cr, a);
  Rect r{-w / 2, -h / 2, w, h};
  return {c.cr, r, lineFor(box)};
}

Colour tint(const Context& c, Colour own) {
  // Clues, dials and wheels show their swatches as what they say, not as their colour.
  bool content =
      c.look.kind == LookKind::Clue || c.look.kind == LookKind::Dial || c.look.kind == LookKind::Wheel;
  if (!c.look.swatches.empty() && !content) return c.look.swatches[0];
  return c.look.fill == Look{}.fill ? own : c.look.fill;
}

}  // namespace platform::art
