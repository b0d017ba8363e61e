// What the player taps: buttons, navigation arrows, hot spots, the coin counter.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <string>
#include <utility>

#include "platform/art.h"

namespace platform::art {

void drawButton(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = inset(c.box, 1);
  if (r.empty()) return;
  double radius = std::min(12.0, r.h / 2);
  roundedRect(cr, r, radius);
  outlined(cr, c.look.fill, c.look.ink, 2);
  // A light top edge so it reads as raised.
  roundedRect(cr, {r.x + 3, r.y + 3, r.w - 6, std::max(0.0, r.h * 0.35)}, std::max(0.0, radius - 3));
  setColour(cr, 0xFFFFFF, 0.18);
  cairo_fill(cr);
  text(cr, c.frameText(), inset(r, std::min(8.0, r.h / 5)),
       {.size = c.look.fontSize, .ink = c.look.ink, .bold = true});
}

void drawArrow(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  if (r.empty()) return;
  // Left, right, up, down; drawn pointing right, then turned.
  constexpr std::array<double, 4> kTurn = {std::numbers::pi, 0, -std::numbers::pi / 2, std::numbers::pi / 2};
  int v = std::clamp(c.look.variant, 0, 3);
  bool across = v < 2;
  double line = 2;
  double len = (across ? r.w : r.h) - 2 * line, thick = (across ? r.h : r.w) - 2 * line;
  if (len <= 0 || thick <= 0) return;
  double head = std::min(len * 0.55, thick * 0.9), shaft = thick * 0.22;
  cairo_save(cr);
  cairo_translate(cr, r.x + r.w / 2, r.y + r.h / 2);
  cairo_rotate(cr, kTurn[static_cast<std::size_t>(v)]);
  cairo_move_to(cr, -len / 2, -shaft);
  cairo_line_to(cr, len / 2 - head, -shaft);
  cairo_line_to(cr, len / 2 - head, -thick / 2);
  cairo_line_to(cr, len / 2, 0);
  cairo_line_to(cr, len / 2 - head, thick / 2);
  cairo_line_to(cr, len / 2 - head, shaft);
  cairo_line_to(cr, -len / 2, shaft);
  cairo_close_path(cr);
  cairo_restore(cr);
  setColour(cr, palette::kAccent);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, line);
  setColour(cr, palette::kParchment);
  cairo_stroke(cr);
}

// A hot spot is drawn as its picture; without one it is a tap area over what
// the scene already shows, and draws nothing: the hover mark names it.
void drawHotSpot(const Context&) {}

void hoverMark(cairo_t* cr, Rect area, const std::string& caption, Rect stage,
               const std::vector<Rect>& writing) {
  if (area.empty()) return;
  cairo_save(cr);
  double radius = std::min(10.0, std::min(area.w, area.h) / 4);
  for (auto [width, alpha] : {std::pair{12.0, 0.12}, {7.0, 0.2}, {3.0, 0.5}}) {
    roundedRect(cr, inset(area, -1), radius);
    setColour(cr, palette::kAccent, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  roundedRect(cr, inset(area, -1), radius);
  setColour(cr, palette::kParchment, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (!caption.empty()) {
    // Above the object, else below it, else inside its top edge; never off the
    // stage, and over no writing where one of them is clear of it.
    constexpr double kSize = 14, kH = 24, kGap = 6;
    double w = std::min(stage.w - 8, textWidth(cr, caption, kSize, true) + 20);
    double x = std::clamp(area.x + (area.w - w) / 2, stage.x + 4, stage.x + stage.w - 4 - w);
    std::vector<Rect> places;
    for (double y : {area.y - kGap - kH, area.y + area.h + kGap})
      if (y >= stage.y + 2 && y + kH <= stage.y + stage.h - 2) places.push_back({x, y, w, kH});
    places.push_back({x, area.y + kGap, w, kH});
    Rect tag = places[clearestOf(places, writing)];
    roundedRect(cr, tag, kH / 2);
    setColour(cr, palette::kShadow, 0.35);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    outlined(cr, palette::kParchment, palette::kAccent, 1.5);
    text(cr, caption, inset(tag, 3), {.size = kSize, .ink = palette::kInk, .bold = true});
  }
  cairo_restore(cr);
}

void drawCoin(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = inset(c.box, 1);
  if (r.empty()) return;
  double rim = std::clamp(std::min(r.w, r.h) * 0.08, 1.5, 5.0);
  ellipse(cr, inset(r, rim / 2));
  outlined(cr, palette::kGold, palette::kGoldDark, rim);
  ellipse(cr, inset(r, rim * 2));
  setColour(cr, palette::kGoldDark, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  text(cr, c.frameText(), inset(r, rim * 2.5), {.size = c.look.fontSize, .ink = palette::kInk, .bold = true});
}

}  // namespace platform::art
