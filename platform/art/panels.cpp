// Framed panels: rooms, views and dialogs.
#include <cairo.h>

#include <algorithm>
#include <utility>

#include "platform/art.h"
#include "platform/room_space.h"

namespace platform::art {

namespace {
double frameWidth(Rect r) { return std::clamp(std::min(r.w, r.h) * 0.03, 2.0, 6.0); }

// The room's name on a small brass plate fixed to the top of its frame, where
// the least of the room is hidden; whatever stands in the room covers it.
// A view's title is larger, on a plate at the middle of the top.
void plate(cairo_t* cr, const Look& look, Rect r, double frame, bool title) {
  if (look.caption.empty()) return;
  double size = title ? std::clamp(look.fontSize, 12.0, 18.0) : std::clamp(look.fontSize * 0.75, 10.0, 12.0);
  double w = std::min(r.w * (title ? 0.8 : 0.4), textWidth(cr, look.caption, size, true) + size * 1.4);
  double h = std::min(r.h / 4, size * 1.5);
  Rect p{title ? r.x + (r.w - w) / 2 : r.x + frame * 2, r.y + (title ? frame : 2), w, h};
  roundedRect(cr, p, p.h / 4);
  if (title)
    outlined(cr, palette::kParchment, palette::kWoodDark, 1.5);
  else
    outlined(cr, palette::kGold, palette::kGoldDark, 1);
  text(cr, look.caption, inset(p, 1.5), {.size = size, .ink = palette::kInk, .bold = true});
}

}  // namespace

void drawPanel(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  if (r.empty()) return;
  if (c.look.variant == kScreenPanel) return drawScreen(c);
  double bw = frameWidth(r);
  double radius = std::min(10.0, std::min(r.w, r.h) / 8);
  roundedRect(cr, inset(r, bw / 2), radius);
  outlined(cr, c.look.fill, palette::kWoodDark, bw);
  roundedRect(cr, inset(r, bw * 2.2), std::max(0.0, radius - bw));
  setColour(cr, palette::kWood, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  double pad = bw * 3;
  Rect body = inset(r, pad);
  if (!c.look.caption.empty()) {
    double titleH = std::min(body.h * 0.3, c.look.fontSize * 1.8);
    text(cr, c.look.caption, {body.x, body.y, body.w, titleH},
         {.size = c.look.fontSize * 1.15, .ink = c.look.ink, .bold = true});
    body.y += titleH;
    body.h -= titleH;
  }
  if (!c.look.texts.empty()) text(cr, c.frameText(), body, {.size = c.look.fontSize, .ink = c.look.ink});
}

void drawRoom(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  if (r.empty()) return;
  double bw = frameWidth(r) * 1.5;
  // Variant 1 is a view into the room: its wall with a strip of its floor,
  // the pattern quieter behind what the view shows.
  bool view = c.look.variant == 1;
  double floorTop = view ? r.y + r.h * 0.9 : floorLine(r);
  drawSetting(cr, r, floorTop, c.look.setting, view ? 0.5 : 1);
  cairo_rectangle(cr, r.x + bw / 2, r.y + bw / 2, r.w - bw, r.h - bw);
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, bw);
  cairo_stroke(cr);
  plate(cr, c.look, r, bw, view);
}

}  // namespace platform::art
