// Props that change with their frame: doors, boxes and drawers, switches.
// Frame 1 is shut (or off); the last frame is fully open (or on).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art.h"

namespace platform::art {

namespace {

// A look left at the default fill takes the kind's own colour.
Colour fillOr(const Look& look, Colour own) { return look.fill == Look{}.fill ? own : look.fill; }

void drawChest(const Context& c, Rect r, double p, Colour wood) {
  cairo_t* cr = c.cr;
  Rect body{r.x, r.y + r.h * 0.38, r.w, r.h * 0.62};
  cairo_rectangle(cr, body.x + 1, body.y, body.w - 2, body.h - 1);
  outlined(cr, wood, palette::kWoodDark, 2);
  if (p > 0) {
    // The open top shows the dark inside.
    cairo_rectangle(cr, body.x + 4, body.y + 2, body.w - 8, body.h * 0.28 * p);
    setColour(cr, palette::kShadow);
    cairo_fill(cr);
  }
  // The lid swings up on its back hinge: it seems taller and shows its lighter inside.
  double lidH = r.h * (0.2 + 0.18 * p);
  Rect lid{r.x + 1, r.y + r.h * 0.38 - lidH, r.w - 2, lidH};
  if (p > 0) lid.w -= r.w * 0.06 * p, lid.x += r.w * 0.03 * p;
  roundedRect(cr, lid, std::min(6.0, lidH / 3));
  outlined(cr, p > 0.5 ? lighter(wood, 0.25) : wood, palette::kWoodDark, 2);
  if (p < 0.5) {
    // The lock plate.
    double s = std::min(r.w, r.h) * 0.1;
    cairo_rectangle(cr, r.x + r.w / 2 - s / 2, body.y - s / 2, s, s);
    outlined(cr, palette::kGold, palette::kGoldDark, 1);
  }
  text(cr, c.frameText(), inset({body.x, body.y + body.h * 0.35, body.w, body.h * 0.6}, 3),
       {.size = c.look.fontSize, .ink = contrastInk(wood), .bold = true});
}

void drawDrawer(const Context& c, Rect r, double p, Colour wood) {
  cairo_t* cr = c.cr;
  Rect cabinet{r.x + 1, r.y + 1, r.w - 2, r.h * 0.82};
  cairo_rectangle(cr, cabinet.x, cabinet.y, cabinet.w, cabinet.h);
  outlined(cr, wood, palette::kWoodDark, 2);
  Rect slot = inset({cabinet.x, cabinet.y + cabinet.h * 0.3, cabinet.w, cabinet.h * 0.5}, 6);
  cairo_rectangle(cr, slot.x, slot.y, slot.w, slot.h);
  setColour(cr, palette::kShadow);
  cairo_fill(cr);
  // Pulled out, the front comes towards the player: lower and a little wider.
  double grow = r.w * 0.04 * p;
  Rect front{slot.x - grow, slot.y + (r.y + r.h - slot.y - slot.h) * p, slot.w + 2 * grow, slot.h};
  if (p > 0) {
    // Its sides, and between them the dark inside seen from above.
    double deep = front.y - slot.y;
    cairo_rectangle(cr, front.x + 3, slot.y, front.w - 6, deep);
    setColour(cr, darker(wood, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, front.x + 8, slot.y + 2, front.w - 16, std::max(0.0, deep - 2));
    setColour(cr, palette::kShadow);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, front.x, front.y, front.w, front.h);
  outlined(cr, lighter(wood, 0.08), palette::kWoodDark, 2);
  double knob = std::max(2.0, std::min(front.w, front.h) * 0.12);
  cairo_arc(cr, front.x + front.w / 2, front.y + front.h / 2, knob, 0, 2 * std::numbers::pi);
  outlined(cr, palette::kGold, palette::kGoldDark, 1);
  text(cr, c.frameText(), inset({cabinet.x, cabinet.y, cabinet.w, cabinet.h * 0.3}, 3),
       {.size = c.look.fontSize, .ink = contrastInk(wood), .bold = true});
}

}  // namespace

void drawDoor(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  if (r.empty()) return;
  double p = c.progress();
  double fw = std::clamp(std::min(r.w, r.h) * 0.06, 3.0, 10.0);
  Colour wood = fillOr(c.look, palette::kWood);

  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  setColour(cr, palette::kWoodDark);
  cairo_fill(cr);
  Rect way{r.x + fw, r.y + fw, r.w - 2 * fw, r.h - fw};
  if (way.empty()) return;
  cairo_rectangle(cr, way.x, way.y, way.w, way.h);
  setColour(cr, palette::kShadow);
  cairo_fill(cr);
  // Light from beyond spills over the floor of an open doorway.
  if (p > 0) {
    cairo_rectangle(cr, way.x, way.y + way.h * 0.7, way.w, way.h * 0.3);
    setColour(cr, palette::kParchment, 0.35 * p);
    cairo_fill(cr);
  }

  // The leaf turns on its left hinge: narrower as it opens, its free edge nearer.
  double lw = way.w * (1 - 0.86 * p), skew = way.h * 0.05 * p;
  cairo_move_to(cr, way.x, way.y);
  cairo_line_to(cr, way.x + lw, way.y - std::min(skew, fw - 1));
  cairo_line_to(cr, way.x + lw, way.y + way.h);
  cairo_line_to(cr, way.x, way.y + way.h);
  cairo_close_path(cr);
  outlined(cr, p > 0 ? darker(wood, 0.15 * p) : wood, palette::kWoodDark, 1.5);
  if (lw > 12) {
    setColour(cr, palette::kWoodDark, 0.6);
    cairo_set_line_width(cr, 1.5);
    for (double top : {0.08, 0.55}) {
      cairo_rectangle(cr, way.x + lw * 0.15, way.y + way.h * top, lw * 0.7, way.h * 0.37);
    }
    cairo_stroke(cr);
    double knob = std::clamp(lw * 0.06, 2.0, 6.0);
    cairo_arc(cr, way.x + lw * 0.86, way.y + way.h * 0.52, knob, 0, 2 * std::numbers::pi);
    outlined(cr, palette::kGold, palette::kGoldDark, 1);
  }
  if (p < 0.5 && lw > 30)
    text(cr, c.frameText(), {way.x + lw * 0.15, way.y + way.h * 0.1, lw * 0.7, way.h * 0.33},
         {.size = c.look.fontSize, .ink = contrastInk(wood), .bold = true});
}

void drawBox(const Context& c) {
  Rect r = c.box;
  if (r.empty()) return;
  Colour wood = fillOr(c.look, palette::kWoodLight);
  if (c.look.variant == 1)
    drawDrawer(c, r, c.progress(), wood);
  else
    drawChest(c, r, c.progress(), wood);
}

void drawSwitch(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = inset(c.box, 1);
  if (r.empty()) return;
  double p = c.progress();
  roundedRect(cr, r, std::min(8.0, std::min(r.w, r.h) / 5));
  outlined(cr, fillOr(c.look, palette::kParchmentDark), palette::kWoodDark, 2);

  bool labelled = !c.frameText().empty();
  Rect top{r.x, r.y, r.w, labelled ? r.h * 0.78 : r.h};
  double knob = std::max(2.0, std::min(top.w, top.h) * 0.1);
  double reach = std::sin(40 * std::numbers::pi / 180);
  double len = std::min(top.h * 0.62, (top.w / 2 - knob - 3) / reach);
  Point pivot{top.x + top.w / 2, top.y + top.h * 0.8};
  // The slot the lever moves in.
  cairo_arc(cr, pivot.x, pivot.y, knob * 1.4, 0, 2 * std::numbers::pi);
  setColour(cr, palette::kShadow);
  cairo_fill(cr);
  double a = (-40 + 80 * p) * std::numbers::pi / 180;
  Point end{pivot.x + len * std::sin(a), pivot.y - len * std::cos(a)};
  cairo_move_to(cr, pivot.x, pivot.y);
  cairo_line_to(cr, end.x, end.y);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, std::max(2.0, knob * 0.6));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, end.x, end.y, knob, 0, 2 * std::numbers::pi);
  outlined(cr, palette::kAccent, palette::kInk, 1.5);
  // The lamp says on or off without reading the lever.
  double lamp = knob;
  cairo_arc(cr, top.x + top.w - lamp * 2, top.y + lamp * 2, lamp, 0, 2 * std::numbers::pi);
  outlined(cr, p >= 1 ? palette::kLamp : palette::kOff, palette::kInk, 1);
  if (labelled)
    text(cr, c.frameText(), inset({r.x, top.y + top.h, r.w, r.h - top.h}, 2),
         {.size = c.look.fontSize, .ink = c.look.ink, .bold = true});
}

}  // namespace platform::art
