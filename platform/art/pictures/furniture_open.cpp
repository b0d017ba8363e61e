// Furniture that opens across its frames: closed, ajar, open showing its inside.
#include <algorithm>

#include "platform/art/faces.h"
#include "platform/art/pictures/furniture.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

using palette::kWood, palette::kWoodDark, palette::kWoodLight;

void drawDoorPicture(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 0.5);
  double open = c.progress();
  p.box(p.r, kWoodDark);
  Rect way = p.at(0.1, 0.06, 0.8, 0.9);
  p.dark(way);
  // Light from the room beyond falls on the floor of the open doorway.
  cairo_rectangle(p.cr, way.x, way.y + way.h * 0.8, way.w, way.h * 0.2);
  setColour(p.cr, palette::kParchment, 0.3 * open);
  cairo_fill(p.cr);
  p.leaf(way, open, true, w.main);
}

void drawCupboard(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 0.8);
  double open = c.progress();
  p.shadow();
  p.legs(2, 0.06, 0.94, 0.9, 0.98, 0.08, kWoodDark);
  p.box(p.at(0.02, 0.08, 0.96, 0.84), w.main);
  p.box(p.at(0, 0, 1, 0.09), kWoodDark);
  Rect inside = p.at(0.08, 0.15, 0.84, 0.7);
  p.dark(inside);
  p.box(p.at(0.08, 0.48, 0.84, 0.03), kWoodDark);
  p.doors(inside, open, w.light);
}

void drawCabinet(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 0.75);
  double open = c.progress();
  p.shadow();
  p.legs(2, 0.08, 0.92, 0.88, 0.98, 0.07, kWoodDark);
  p.box(p.at(0.04, 0.06, 0.92, 0.84), w.light);
  p.box(p.at(0, 0, 1, 0.07), w.main);
  p.box(p.at(0.1, 0.12, 0.8, 0.16), w.main);
  p.knob(p.pt(0.5, 0.2), 0.03);
  Rect inside = p.at(0.1, 0.34, 0.8, 0.5);
  p.dark(inside);
  p.leaf(inside, open, true, w.main);
}

void drawWardrobe(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 0.6);
  double open = c.progress();
  p.shadow();
  // Taller than a cupboard, under an arched crown, a long drawer below its doors.
  p.legs(2, 0.06, 0.94, 0.93, 0.99, 0.08, kWoodDark);
  p.box(p.at(0.03, 0.08, 0.94, 0.86), w.main);
  p.poly({{0, 0.1}, {0.04, 0.05}, {0.25, 0.03}, {0.5, 0.0}, {0.75, 0.03}, {0.96, 0.05}, {1, 0.1}}, kWoodDark);
  p.box(p.at(0.09, 0.78, 0.82, 0.12), w.light);
  for (double x : {0.3, 0.7}) p.knob(p.pt(x, 0.84), 0.03);
  Rect inside = p.at(0.09, 0.13, 0.82, 0.62);
  p.dark(inside);
  // The rail with a coat on a hanger, seen once the doors part.
  p.line({{0.12, 0.2}, {0.88, 0.2}}, tone::kMetal, 1.2);
  p.poly({{0.3, 0.24}, {0.42, 0.22}, {0.46, 0.7}, {0.26, 0.7}}, tone::kCloth);
  p.doors(inside, open, w.light);
}

void drawFridge(const Context& c) {
  Pen p = fullPen(c, 0.55);
  double open = c.progress();
  p.shadow();
  p.rounded(p.at(0.02, 0, 0.96, 0.97), 0.08, tone::kEnamel);
  Rect inside = p.at(0.1, 0.36, 0.8, 0.56);
  // Lit inside, with shelves and a bottle.
  p.box(inside, lighter(tone::kGlass, 0.4));
  for (double y : {0.52, 0.7}) p.line({{0.12, y}, {0.88, y}}, tone::kMetal, 0.8);
  p.rounded(p.at(0.22, 0.56, 0.1, 0.14), 0.3, tone::kLeaf);
  p.box(p.at(0.5, 0.43, 0.2, 0.09), palette::kLamp);
  p.line({{0.06, 0.33}, {0.94, 0.33}}, darker(tone::kEnamel, 0.4), 1);
  p.box(p.at(0.82, 0.1, 0.05, 0.16), tone::kMetal);
  Rect door = p.at(0.06, 0.35, 0.88, 0.59);
  // The door swings out on its left hinge; its handle turns away as it opens.
  Rect leaf{door.x, door.y, door.w * (1 - 0.8 * open), door.h};
  p.rounded(leaf, 0.05, darker(tone::kEnamel, 0.12 * open));
  if (open == 0) p.box(p.at(0.82, 0.4, 0.05, 0.2), tone::kMetal);
}

// Iron, or the colour a level paints it (a green box beside its green clue).
void drawSafe(const Context& c) {
  Pen p = fullPen(c, 0.95);
  double open = c.progress();
  Colour body = tint(c, tone::kIron);
  p.shadow();
  p.legs(2, 0.08, 0.92, 0.9, 0.98, 0.1, tone::kIron);
  p.rounded(p.at(0, 0, 1, 0.91), 0.06, body);
  Rect inside = p.at(0.1, 0.1, 0.8, 0.72);
  p.dark(inside);
  p.box(p.at(0.1, 0.5, 0.8, 0.03), tone::kIron);
  p.box(p.at(0.2, 0.4, 0.22, 0.1), palette::kGold);
  double w = inside.w * (1 - 0.82 * open);
  Rect door{inside.x, inside.y, w, inside.h};
  p.box(door, darker(body == tone::kIron ? tone::kMetal : lighter(body, 0.2), 0.25 * open));
  if (w > inside.w * 0.5) {
    // The combination dial and the handle.
    double d = std::min(door.w, door.h) * 0.36;
    Point mid{door.x + door.w * 0.45, door.y + door.h * 0.5};
    // Drawn bare, the lock's own dials stand where the combination dial was.
    if (c.look.variant != kBareFace) {
      p.oval({mid.x - d / 2, mid.y - d / 2, d, d}, palette::kParchmentDark);
      p.oval({mid.x - d / 6, mid.y - d / 6, d / 3, d / 3}, tone::kIron);
    }
    p.box({door.x + door.w * 0.8, mid.y - d * 0.4, door.w * 0.07, d * 0.8}, palette::kGold);
  }
}

void drawChestPicture(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 1.4);
  double open = c.progress();
  p.shadow();
  Rect body = p.at(0.03, 0.5, 0.94, 0.47);
  p.box(body, w.main);
  for (double x : {0.18, 0.78}) p.box(p.at(x, 0.5, 0.05, 0.47), palette::kGoldDark);
  if (open < 1) {
    // Ajar, the domed lid lifts off the body and shows a dark gap under it.
    double lift = 0.18 * open;
    p.dark(p.at(0.05, 0.5 - lift, 0.9, lift));
    double b = 0.5 - lift, t = 0.12 - lift;
    p.poly({{0.03, b}, {0.03, t + 0.12}, {0.12, t}, {0.88, t}, {0.97, t + 0.12}, {0.97, b}}, w.light);
    p.box(p.at(0.45, b - 0.07, 0.1, 0.14), palette::kGold);
    return;
  }
  // Open: the dark inside seen from above, the lid standing on its back hinge.
  p.poly({{0.03, 0.5}, {0.1, 0.36}, {0.9, 0.36}, {0.97, 0.5}}, palette::kShadow);
  p.poly({{0.1, 0.36}, {0.06, 0.02}, {0.94, 0.02}, {0.9, 0.36}}, lighter(w.main, 0.2));
  p.line({{0.1, 0.3}, {0.9, 0.3}}, kWoodDark, 0.8);
}

void drawBoxPicture(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 1.2);
  double open = c.progress();
  p.shadow();
  Colour card = w.light;
  p.box(p.at(0.05, 0.35, 0.9, 0.62), card);
  p.line({{0.5, 0.42}, {0.5, 0.9}}, darker(card, 0.3), 0.8);
  if (open == 0) {
    p.box(p.at(0.02, 0.25, 0.96, 0.12), lighter(card, 0.1));
    return;
  }
  p.dark(p.at(0.09, 0.35, 0.82, 0.1));
  // Two flaps folding back out of the top, further as it opens.
  double lift = 0.28 * open;
  p.poly({{0.05, 0.35}, {0.5, 0.35}, {0.44, 0.35 - lift}, {0.0, 0.35 - lift * 0.8}}, lighter(card, 0.1));
  p.poly({{0.5, 0.35}, {0.95, 0.35}, {1.0, 0.35 - lift * 0.8}, {0.56, 0.35 - lift}}, lighter(card, 0.1));
}

void drawDrawerPicture(const Context& c) {
  Wood w = woodOf(c);
  Pen p = fullPen(c, 1.1);
  double open = c.progress();
  p.shadow();
  p.legs(2, 0.06, 0.94, 0.9, 0.98, 0.08, kWoodDark);
  p.box(p.at(0.02, 0.06, 0.96, 0.85), w.main);
  p.box(p.at(0, 0, 1, 0.07), kWoodDark);
  for (double y : {0.5, 0.7}) {
    p.box(p.at(0.08, y, 0.84, 0.16), w.light);
    p.knob(p.pt(0.5, y + 0.08), 0.025);
  }
  // The top drawer slides out towards the viewer: lower and wider, its sides
  // and dark inside seen above its front, which keeps clear of the drawer below.
  Rect slot = p.at(0.08, 0.14, 0.84, 0.3);
  p.dark(slot);
  double grow = 0.04 * open, drop = 0.1 * open;
  Rect front = p.at(0.08 - grow, 0.14 + drop, 0.84 + 2 * grow, 0.3 - 0.09 * open);
  if (open > 0) {
    Rect sides{front.x, slot.y, front.w, front.y - slot.y + front.h * 0.3};
    p.box(sides, darker(w.light, 0.3));
    p.dark(inset(sides, p.outline * 2));
  }
  p.box(front, w.light);
  p.knob({front.x + front.w / 2, front.y + front.h / 2}, 0.03);
}

void drawHatch(const Context& c) {
  Pen p = fullPen(c, 1.25);
  double open = c.progress();
  p.box(p.r, kWoodDark);
  Rect hole = p.at(0.08, 0.1, 0.84, 0.8);
  p.dark(hole);
  // A ladder going down into the hole.
  for (double y : {0.3, 0.5, 0.7}) p.line({{0.35, y}, {0.65, y}}, kWood, 1.5);
  p.line({{0.35, 0.12}, {0.35, 0.88}}, kWood, 1.5);
  p.line({{0.65, 0.12}, {0.65, 0.88}}, kWood, 1.5);
  // The lid lifts on its far edge: shorter as it stands up.
  double h = hole.h * (1 - 0.85 * open);
  Rect lid{hole.x, hole.y, hole.w, h};
  p.box(lid, darker(kWood, 0.2 * open));
  if (h > hole.h * 0.4) {
    for (double x : {0.3, 0.5, 0.7}) p.line({{x, 0.12}, {x, 0.1 + h / p.r.h - 0.02}}, kWoodDark, 0.8);
    double ring = std::min(lid.w, lid.h) * 0.12;
    Point mid{lid.x + lid.w / 2, lid.y + lid.h * 0.8};
    ellipse(p.cr, {mid.x - ring, mid.y - ring / 2, 2 * ring, ring});
    setColour(p.cr, palette::kGoldDark);
    cairo_set_line_width(p.cr, p.outline * 1.3);
    cairo_stroke(p.cr);
  }
}

}  // namespace platform::art
