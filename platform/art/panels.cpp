// Framed panels: rooms, views and dialogs.
#include <cairo.h>

#include <algorithm>

#include "platform/art.h"

namespace platform::art {

namespace {
double frameWidth(Rect r) { return std::clamp(std::min(r.w, r.h) * 0.03, 2.0, 6.0); }
}  // namespace

void drawPanel(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  if (r.empty()) return;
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
  setColour(cr, c.look.fill);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_fill(cr);

  // Variant 1 is a close-up view: wall only, no floor.
  if (c.look.variant != 1) {
    double floorTop = r.y + r.h * 0.72;
    setColour(cr, palette::kWood);
    cairo_rectangle(cr, r.x, floorTop, r.w, r.y + r.h - floorTop);
    cairo_fill(cr);
    setColour(cr, palette::kWoodDark, 0.5);
    cairo_set_line_width(cr, 1);
    double plank = std::max(12.0, (r.y + r.h - floorTop) / 3);
    for (double y = floorTop + plank; y < r.y + r.h; y += plank) {
      cairo_move_to(cr, r.x, y);
      cairo_line_to(cr, r.x + r.w, y);
    }
    cairo_stroke(cr);
    setColour(cr, palette::kWoodDark);
    cairo_rectangle(cr, r.x, floorTop - bw, r.w, bw);
    cairo_fill(cr);
  }
  // A faint wainscot line gives the wall some depth.
  setColour(cr, darker(c.look.fill, 0.12));
  cairo_rectangle(cr, r.x, r.y + r.h * 0.45, r.w, 2);
  cairo_fill(cr);

  cairo_rectangle(cr, r.x + bw / 2, r.y + bw / 2, r.w - bw, r.h - bw);
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, bw);
  cairo_stroke(cr);

  if (!c.look.caption.empty())
    text(cr, c.look.caption, {r.x + bw * 2, r.y + bw * 2, r.w - bw * 4, c.look.fontSize * 1.5},
         {.size = c.look.fontSize, .ink = darker(c.look.fill, 0.55), .align = Align::Left});
}

}  // namespace platform::art
