// Ways on: the openings a player goes through to another room or view.
#include "platform/art/pictures/furniture.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

using palette::kWood, palette::kWoodDark, palette::kWoodLight;

namespace {
// The lit room beyond an opening: brighter towards its floor.
void beyond(const Pen& p, Rect b) {
  cairo_rectangle(p.cr, b.x, b.y, b.w, b.h);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + std::max(1.0, b.h));
  cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.15, 0.10);
  cairo_pattern_add_color_stop_rgb(g, 0.62, 0.42, 0.34, 0.24);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.70, 0.52);
  cairo_set_source(p.cr, g);
  cairo_fill(p.cr);
  cairo_pattern_destroy(g);
}
}  // namespace

// An open doorway: its frame and lintel, the next room's light on its floor.
void drawDoorway(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 0.55);
  p.box(p.r, w.main);
  Rect way = p.at(0.14, 0.1, 0.72, 0.9);
  beyond(p, way);
  // The floor beyond runs back to a far wall.
  p.line({{0.14, 0.78}, {0.86, 0.78}}, darker(palette::kParchmentDark, 0.3));
  p.box(p.at(0, 0, 1, 0.1), kWoodDark);
  for (double x : {0.0, 0.9}) p.box(p.at(x, 0.1, 0.1, 0.9), w.light);
  p.box(p.at(0.14, 0.1, 0.72, 0.04), palette::kShadow);
}

// A way through a wall or a hedge: a rough opening, dark, the light beyond.
void drawGap(const Context& c) {
  Pen p = fullPen(c, 1.1);
  Colour edge = tint(c, tone::kStone);
  p.poly({{0.04, 1},
          {0.02, 0.56},
          {0.1, 0.3},
          {0.24, 0.12},
          {0.4, 0.04},
          {0.58, 0.06},
          {0.76, 0.12},
          {0.9, 0.28},
          {0.98, 0.52},
          {0.96, 1}},
         edge);
  Rect hole = p.at(0.14, 0.16, 0.72, 0.84);
  cairo_save(p.cr);
  p.poly({{0.16, 1},
          {0.14, 0.6},
          {0.22, 0.36},
          {0.34, 0.22},
          {0.46, 0.16},
          {0.6, 0.2},
          {0.72, 0.28},
          {0.82, 0.44},
          {0.86, 0.66},
          {0.84, 1}});
  cairo_clip(p.cr);
  beyond(p, hole);
  cairo_restore(p.cr);
  // Broken stones about its edge.
  for (auto [x, y] : {std::pair{0.06, 0.5}, {0.16, 0.26}, {0.78, 0.2}, {0.88, 0.46}})
    p.rounded(p.at(x, y, 0.1, 0.07), 0.3, darker(edge, 0.12));
}

// The top of a ladder standing in a hole: its rails and rungs going down.
void drawLadderTop(const Context& c) {
  Pen p = fullPen(c, 1.0);
  Colour wood = tint(c, kWoodLight);
  p.oval(p.at(0.02, 0.36, 0.96, 0.62), tone::kStone);
  Rect hole = p.at(0.12, 0.44, 0.76, 0.48);
  ellipse(p.cr, hole);
  setColour(p.cr, palette::kShadow);
  cairo_fill(p.cr);
  for (double y : {0.36, 0.56, 0.76}) p.box(p.at(0.3, y, 0.4, 0.06), kWood);
  for (double x : {0.24, 0.66}) p.rounded(p.at(x, 0.06, 0.1, 0.84), 0.5, wood);
}

}  // namespace platform::art
