// Things that show a value: dials (digit, symbol or colour) and spin wheels.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art.h"

namespace platform::art {

void drawDial(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = inset(c.box, 1.5);
  if (r.empty()) return;
  std::size_t i = static_cast<std::size_t>(c.frame - 1);
  // The frame's own swatch wins; past the last swatch the look's fill is used. A fill equal to
  // Look's default counts as not set and gives parchment.
  Colour face = i < c.look.swatches.size()   ? c.look.swatches[i]
                : c.look.fill == Look{}.fill ? palette::kParchment
                                             : c.look.fill;
  roundedRect(cr, r, std::min(8.0, std::min(r.w, r.h) / 5));
  outlined(cr, face, palette::kInk, 2.5);
  // Marks above and below say it turns when tapped.
  double m = std::min(r.w, r.h) * 0.08;
  Colour ink = contrastInk(face);
  // Dials whose inset face is under 25 units on its shorter side go without marks, as 8% of that
  // is below 2.
  if (m >= 2) {
    setColour(cr, ink, 0.5);
    double cx = r.x + r.w / 2;
    cairo_move_to(cr, cx - m, r.y + m * 1.8);
    cairo_line_to(cr, cx + m, r.y + m * 1.8);
    cairo_line_to(cr, cx, r.y + m * 0.8);
    cairo_close_path(cr);
    cairo_move_to(cr, cx - m, r.y + r.h - m * 1.8);
    cairo_line_to(cr, cx + m, r.y + r.h - m * 1.8);
    cairo_line_to(cr, cx, r.y + r.h - m * 0.8);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // At least half the face's shorter side, however small the look's font; text() shrinks it again
  // if the value is too long.
  double size = std::max(c.look.fontSize, std::min(r.w, r.h) * 0.5);
  text(cr, c.frameText(), inset(r, std::max(2.0, m * 2)), {.size = size, .ink = ink, .bold = true});
}

void drawWheel(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  if (r.empty()) return;
  double radius = std::min(r.w, r.h) / 2 - 1.5;
  if (radius <= 2) return;
  Point o = r.centre();
  std::size_t n = std::max<std::size_t>(1, c.look.texts.size());
  const Colour kAlternate[] = {palette::kParchment, palette::kWoodLight, lighter(palette::kAccent, 0.35)};
  double step = 2 * std::numbers::pi / double(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Sectors run clockwise from the top, the first one starting at twelve o'clock.
    double a0 = -std::numbers::pi / 2 + step * double(i);
    cairo_move_to(cr, o.x, o.y);
    cairo_arc(cr, o.x, o.y, radius, a0, a0 + step);
    cairo_close_path(cr);
    // Three colours in turn; the last sector never matches the first it meets.
    std::size_t shade = (i + 1 == n && n > 1 && i % 3 == 0) ? 1 : i % 3;
    // With four sectors the shades run 0, 1, 2, 1, so the last differs from both its neighbours.
    Colour fill = c.look.swatches.empty() ? kAlternate[shade] : c.look.swatches[i % c.look.swatches.size()];
    outlined(cr, fill, palette::kInk, 1.5);
    if (i < c.look.texts.size()) {
      cairo_save(cr);
      cairo_translate(cr, o.x, o.y);
      // Turns the sector's middle to point straight up, so the text box at negative y lies near
      // the rim with its top outwards.
      cairo_rotate(cr, a0 + step / 2 + std::numbers::pi / 2);
      // Width across the sector at 0.62 of the radius, capped at 0.6 of it: for radius 100, eight
      // sectors give about 47 and four give 60. Limiting the half angle to 1.2 keeps a lone
      // sector's width from falling to zero, since sin(pi) is 0.
      double chord = std::min(radius * 0.6, 2 * radius * 0.62 * std::sin(std::min(step / 2, 1.2)));
      text(cr, c.look.texts[i], {-chord / 2, -radius * 0.88, chord, radius * 0.4},
           {.size = c.look.fontSize, .ink = contrastInk(fill), .bold = true});
      cairo_restore(cr);
    }
  }
  // Rim and hub come last to cover the sector outlines.
  cairo_arc(cr, o.x, o.y, radius, 0, 2 * std::numbers::pi);
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, o.x, o.y, std::max(3.0, radius * 0.1), 0, 2 * std::numbers::pi);
  outlined(cr, palette::kGold, palette::kGoldDark, 1.5);
}

}  // namespace platform::art
