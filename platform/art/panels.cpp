// Framed panels: rooms, views and dialogs.
#include <cairo.h>

#include <algorithm>
#include <utility>

#include "platform/art.h"
#include "platform/room_space.h"

namespace platform::art {

namespace {
double frameWidth(Rect r) { return std::clamp(std::min(r.w, r.h) * 0.03, 2.0, 6.0); }

void verticalShade(cairo_t* cr, Rect r, Colour top, Colour bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + std::max(1.0, r.h));
  for (auto [at, c] : {std::pair{0.0, top}, {1.0, bottom}})
    cairo_pattern_add_color_stop_rgb(g, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                     (c & 0xFF) / 255.0);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The boards run away from the viewer towards the wall, their joints closer together far off.
void floorBoards(cairo_t* cr, Rect f) {
  verticalShade(cr, f, darker(palette::kWood, 0.25), palette::kWoodLight);
  cairo_save(cr);
  cairo_rectangle(cr, f.x, f.y, f.w, f.h);
  cairo_clip(cr);
  setColour(cr, palette::kWoodDark, 0.55);
  cairo_set_line_width(cr, 1);
  double mid = f.x + f.w / 2;
  for (int i = -8; i <= 8; ++i) {
    double near = mid + f.w * 0.09 * i;
    cairo_move_to(cr, mid + (near - mid) * 0.62, f.y);
    cairo_line_to(cr, near, f.y + f.h);
  }
  for (double t : {0.16, 0.38, 0.66}) {
    cairo_move_to(cr, f.x, f.y + f.h * t);
    cairo_line_to(cr, f.x + f.w, f.y + f.h * t);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Darker towards the corners and the ceiling: the wall seems to stand back.
void wallDepth(cairo_t* cr, Rect r, double floorTop) {
  for (bool left : {true, false}) {
    double w = r.w * 0.08, x = left ? r.x : r.x + r.w - w;
    cairo_pattern_t* g =
        cairo_pattern_create_linear(left ? r.x : r.x + r.w, 0, left ? r.x + w : r.x + r.w - w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.16);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, x, r.y, w, floorTop - r.y);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h * 0.1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.2);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h * 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The room's name on a small brass plate fixed to the top of its frame, where
// the least of the room is hidden; whatever stands in the room covers it.
void namePlate(cairo_t* cr, const Look& look, Rect r, double frame) {
  if (look.caption.empty()) return;
  double size = std::clamp(look.fontSize * 0.75, 10.0, 12.0);
  double w = std::min(r.w * 0.4, textWidth(cr, look.caption, size, true) + size * 1.4);
  Rect plate{r.x + frame * 2, r.y + 2, w, std::min(r.h / 4, size * 1.5)};
  roundedRect(cr, plate, plate.h / 4);
  outlined(cr, palette::kGold, palette::kGoldDark, 1);
  text(cr, look.caption, inset(plate, 1.5), {.size = size, .ink = palette::kInk, .bold = true});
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
  // Variant 1 is a close-up view: wall only, no floor.
  bool view = c.look.variant == 1;
  double floorTop = view ? r.y + r.h : floorLine(r);
  verticalShade(cr, {r.x, r.y, r.w, floorTop - r.y}, lighter(c.look.fill, 0.12), darker(c.look.fill, 0.06));
  // Faint wallpaper stripes.
  setColour(cr, darker(c.look.fill, 0.3), 0.06);
  for (double x = r.x + 12; x < r.x + r.w; x += 24) cairo_rectangle(cr, x, r.y, 10, floorTop - r.y);
  cairo_fill(cr);
  wallDepth(cr, r, floorTop);
  if (!view) {
    floorBoards(cr, {r.x, floorTop, r.w, r.y + r.h - floorTop});
    // The skirting board, lit along its top edge.
    double skirt = std::max(4.0, r.h * 0.025);
    cairo_rectangle(cr, r.x, floorTop - skirt, r.w, skirt);
    setColour(cr, palette::kWoodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, r.x, floorTop - skirt, r.w, 1.5);
    setColour(cr, palette::kWoodLight);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, r.x + bw / 2, r.y + bw / 2, r.w - bw, r.h - bw);
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, bw);
  cairo_stroke(cr);
  namePlate(cr, c.look, r, bw);
}

}  // namespace platform::art
