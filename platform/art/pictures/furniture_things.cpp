// Standing things: plants and pots, crates and barrels, and what stands outdoors.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/pictures/furniture.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

using palette::kWood, palette::kWoodDark, palette::kWoodLight;

namespace {
// A pot narrowing to its foot, top at y0, bottom at 1.
void pot(const Pen& p, double y0, Colour clay) {
  // The pot keeps its width in fractions of the pen's area, so it suits a caller that stands its
  // plant at x 0.5. The rim goes on after the body and overhangs it by 0.04 on each side.
  p.poly({{0.2, y0}, {0.8, y0}, {0.7, 1}, {0.3, 1}}, clay);
  p.box(p.at(0.16, y0, 0.68, 0.08), lighter(clay, 0.1));
}
// A leaf from its stem end `from`, pointing at angle `a` (radians, 0 = right), `len` long.
void leafAt(const Pen& p, Point from, double a, double len, Colour green) {
  // y grows downwards, so a negative angle points up. The leaf is a four-cornered diamond whose
  // side corners sit halfway along it, w to either side. With from (0, 0), a = 0 and len = 1 the
  // corners are (0, 0), (0.5, 0.3), (1, 0) and (0.5, -0.3).
  double ca = std::cos(a), sa = std::sin(a), w = len * 0.3;
  p.poly({from,
          {from.x + len * 0.5 * ca - w * sa, from.y + len * 0.5 * sa + w * ca},
          {from.x + len * ca, from.y + len * sa},
          {from.x + len * 0.5 * ca + w * sa, from.y + len * 0.5 * sa - w * ca}},
         green);
}
// Boards across a frame: `n` horizontal planks filling `b`.
void planks(const Pen& p, Rect b, int n, Colour wood) {
  // Unlike leafAt, this takes `b` in drawing units, as p.at returns it. With n at 0 or less
  // nothing is drawn.
  for (int i = 0; i < n; ++i) {
    // b.h * i is worked out before the division, so it stays in floating point; i / n on its own
    // would be integer division and put each plank at the top.
    Rect plank{b.x, b.y + b.h * i / n, b.w, b.h / n};
    p.box(plank, i % 2 ? wood : lighter(wood, 0.08));
  }
}
}  // namespace

void drawPlant(const Context& c) {
  // The second argument is the shape of the area, width over height: 0.7 is 0.7 as wide as high.
  // Positions given to the pen are fractions of that area.
  Pen p = fullPen(c, 0.7);
  p.shadow();
  for (int i = 0; i < 7; ++i) {
    // The leaves fan out about straight up (-pi/2) and shorten towards the sides: i = 3 stands
    // upright at length 0.5, while i = 0 and i = 6 lean 1.14 radians to left and right at length
    // 0.35.
    double a = -std::numbers::pi / 2 + (i - 3) * 0.38;
    leafAt(p, {0.5, 0.62}, a, 0.5 - std::abs(i - 3) * 0.05, i % 2 ? tone::kLeaf : darker(tone::kLeaf, 0.2));
  }
  // Drawn last so that the rim hides the leaves' shared stem end and the lower corners of the
  // outermost leaves, which dip just below 0.62.
  pot(p, 0.62, tone::kClay);
}

void drawFlowerPot(const Context& c) {
  Pen p = fullPen(c, 0.8);
  p.shadow();
  p.line({{0.5, 0.6}, {0.5, 0.22}}, darker(tone::kLeaf, 0.2), 1.4);
  leafAt(p, {0.5, 0.48}, -0.5, 0.26, tone::kLeaf);
  // pi + 0.5 mirrors the -0.5 of the leaf before it: both rise at the same slope, one to each side
  // of the stem.
  leafAt(p, {0.5, 0.52}, std::numbers::pi + 0.5, 0.26, tone::kLeaf);
  for (int i = 0; i < 6; ++i) {
    double a = i * std::numbers::pi / 3;
    // Petal centres lie 60 degrees apart around (0.5, 0.2); taking off 0.09 and 0.08, half the
    // petal's size, turns a centre into the corner p.at wants. Petal 0 is centred on (0.62, 0.2),
    // so its box starts at (0.53, 0.12).
    p.oval(p.at(0.5 + 0.12 * std::cos(a) - 0.09, 0.2 + 0.1 * std::sin(a) - 0.08, 0.18, 0.16), tone::kCloth);
  }
  p.oval(p.at(0.43, 0.14, 0.14, 0.12), palette::kGold);
  pot(p, 0.6, tone::kClay);
}

void drawVase(const Context& c) {
  Pen p = fullPen(c, 0.6);
  p.shadow();
  cairo_t* cr = p.cr;
  // The outline is curved, so it is built as a cairo path, and cairo needs points already
  // converted by p.pt. It runs clockwise from the left of the mouth.
  Point a = p.pt(0.35, 0.02), b = p.pt(0.65, 0.02);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  // s1 and s2 are control points, which pull the side without lying on it: the 1.05 is outside the
  // area, yet the side swells only to about 0.83. The left side below mirrors these numbers, so
  // change both together.
  Point s1 = p.pt(0.6, 0.25), s2 = p.pt(1.05, 0.45), e = p.pt(0.68, 0.98);
  cairo_curve_to(cr, s1.x, s1.y, s2.x, s2.y, e.x, e.y);
  Point f = p.pt(0.32, 0.98), t1 = p.pt(-0.05, 0.45), t2 = p.pt(0.4, 0.25);
  cairo_line_to(cr, f.x, f.y);
  cairo_curve_to(cr, t1.x, t1.y, t2.x, t2.y, a.x, a.y);
  cairo_close_path(cr);
  p.fill(palette::kAccent);
  p.line({{0.2, 0.55}, {0.8, 0.55}}, palette::kGold, 1.5);
}

void drawBasket(const Context& c) {
  Pen p = fullPen(c, 1.3);
  p.shadow();
  // The arch's radius is a fraction of the width. In an area 1.3 times as wide as high, 0.32 of
  // the width is about 0.42 of the height, so the handle peaks near y 0.03. The body then covers
  // its ends.
  p.arch(0.5, 0.45, 0.32, kWoodDark, 2.5);
  p.poly({{0.04, 0.45}, {0.96, 0.45}, {0.84, 0.98}, {0.16, 0.98}}, kWoodLight);
  // The weave narrows with the basket: the line at y 0.6 runs from 0.11 to 0.89, the one at 0.75
  // from 0.14 to 0.86.
  for (double y : {0.6, 0.75, 0.88})
    p.line({{0.08 + (y - 0.45) * 0.2, y}, {0.92 - (y - 0.45) * 0.2, y}}, kWood, 0.9);
  for (double x : {0.3, 0.5, 0.7}) p.line({{x, 0.48}, {0.5 + (x - 0.5) * 0.8, 0.95}}, kWood, 0.9);
}

void drawCrate(const Context& c) {
  Pen p = pen(c, 1.1);
  p.shadow();
  planks(p, p.at(0, 0, 1, 0.97), 4, kWoodLight);
  p.poly({{0.08, 0.08}, {0.2, 0.08}, {0.92, 0.82}, {0.8, 0.89}}, kWood);
  // The posts come after the brace so that they cover its outer corners, which reach 0.02 under
  // them on both sides.
  for (Rect b : {p.at(0, 0, 0.1, 0.97), p.at(0.9, 0, 0.1, 0.97)}) p.box(b, kWood);
}

void drawBarrel(const Context& c) {
  Pen p = fullPen(c, 0.75);
  p.shadow();
  cairo_t* cr = p.cr;
  Point a = p.pt(0.12, 0.02), b = p.pt(0.88, 0.02), c1 = p.pt(1.04, 0.5), d = p.pt(0.88, 0.97),
        e = p.pt(0.12, 0.97), f = p.pt(-0.04, 0.5);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  // Both control points share c1.x, and their heights are halfway from the middle to each end. The
  // bulge covers three quarters of the way from 0.88 to 1.04, so it peaks at 1.0, the edge of the
  // area; the left side likewise peaks at 0.
  cairo_curve_to(cr, c1.x, b.y + (c1.y - b.y) * 0.5, c1.x, c1.y + (d.y - c1.y) * 0.5, d.x, d.y);
  cairo_line_to(cr, e.x, e.y);
  cairo_curve_to(cr, f.x, c1.y + (d.y - c1.y) * 0.5, f.x, b.y + (c1.y - b.y) * 0.5, a.x, a.y);
  cairo_close_path(cr);
  p.fill(kWood);
  for (double x : {0.3, 0.5, 0.7}) p.line({{x, 0.04}, {x, 0.95}}, kWoodDark, 0.6);
  for (double y : {0.18, 0.8}) p.box(p.at(0.02, y, 0.96, 0.06), tone::kIron);
}

void drawToolbox(const Context& c) {
  Pen p = fullPen(c, 1.6);
  p.shadow();
  p.arch(0.5, 0.3, 0.18, tone::kIron, 2.5);
  p.box(p.at(0.02, 0.3, 0.96, 0.67), tone::kCloth);
  p.box(p.at(0.02, 0.3, 0.96, 0.14), darker(tone::kCloth, 0.15));
  // The clasp straddles the lid's lower edge at 0.44, which is what makes the darker band read as
  // a lid.
  p.box(p.at(0.44, 0.38, 0.12, 0.1), tone::kMetal);
}

void drawAltar(const Context& c) {
  Pen p = fullPen(c, 1.3);
  p.shadow();
  p.box(p.at(0.12, 0.3, 0.76, 0.6), tone::kStone);
  p.box(p.at(0, 0.88, 1, 0.1), darker(tone::kStone, 0.15));
  p.box(p.at(0.04, 0.2, 0.92, 0.11), lighter(tone::kStone, 0.1));
  p.poly({{0.5, 0.42}, {0.6, 0.58}, {0.5, 0.74}, {0.4, 0.58}}, palette::kGold);
  // x is a candle's left edge, so 0.15 and 0.8 with a width of 0.05 are symmetrical about the
  // middle.
  for (double x : {0.15, 0.8}) {
    p.box(p.at(x, 0.04, 0.05, 0.16), palette::kParchment);
    p.poly({{x + 0.025, 0}, {x + 0.045, 0.04}, {x + 0.005, 0.04}}, palette::kLamp);
  }
}

void drawPillar(const Context& c) {
  Pen p = fullPen(c, 0.3);
  p.shadow();
  p.box(p.at(0.18, 0.1, 0.64, 0.8), tone::kStone);
  for (double x : {0.34, 0.5, 0.66}) p.line({{x, 0.12}, {x, 0.88}}, darker(tone::kStone, 0.25), 0.7);
  p.box(p.at(0, 0, 1, 0.1), lighter(tone::kStone, 0.1));
  p.box(p.at(0, 0.9, 1, 0.09), lighter(tone::kStone, 0.1));
}

void drawCage(const Context& c) {
  Pen p = fullPen(c, 0.8);
  p.shadow();
  // Brass, or the colour a level gives a cage item (two cages told apart).
  Colour bars = tint(c, palette::kGoldDark);
  // An untinted cage is recognised by its bars still being kGoldDark, so a level that gives
  // exactly that colour also gets the gold base.
  Colour base = bars == palette::kGoldDark ? palette::kGold : lighter(bars, 0.2);
  // The ring on top stays inside the box: the arch's centre lies its radius
  // and the ring's below the top.
  double radius = p.r.w * 0.45, cy = (radius + p.r.w * 0.06 + p.outline) / p.r.h;
  p.arch(0.5, cy, 0.45, bars, 1.2);
  for (double x : {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95}) {
    // Each bar starts on the arch, by the circle's equation: x = 0.5 rises a full radius above cy,
    // x = 0.2 about 0.75 of it, and the outermost bars not at all. There rounding can take the
    // difference just below zero, and without the max the root would be NaN.
    double top = cy - std::sqrt(std::max(0.0, 1 - std::pow((x - 0.5) / 0.45, 2))) * radius / p.r.h;
    p.line({{x, std::max(0.02, top)}, {x, 0.9}}, bars, 1);
  }
  p.box(p.at(0, 0.88, 1, 0.1), base);
  p.knob(p.pt(0.5, cy - radius / p.r.h), 0.05);
}

namespace {
// A tree in leaf, or bare: its trunk forking into branches and twigs.
void tree(const Context& c, bool bare) {
  Pen p = fullPen(c, 0.8);
  p.shadow();
  if (bare) {
    p.poly({{0.42, 0.98}, {0.46, 0.45}, {0.54, 0.45}, {0.58, 0.98}}, kWoodDark);
    // Each row is a start, a bend and a tip, stroked thick and then half as thick. The last two
    // rows start at the bends of the first two, so moving one of those bends means moving its twig
    // too.
    const Point branches[][3] = {
        {{0.48, 0.55}, {0.3, 0.35}, {0.12, 0.28}}, {{0.52, 0.5}, {0.7, 0.3}, {0.9, 0.22}},
        {{0.5, 0.46}, {0.46, 0.22}, {0.38, 0.04}}, {{0.5, 0.4}, {0.6, 0.18}, {0.66, 0.04}},
        {{0.3, 0.35}, {0.24, 0.14}, {0.2, 0.06}},  {{0.7, 0.3}, {0.8, 0.44}, {0.94, 0.46}}};
    for (auto& b : branches) {
      p.stroke({b[0], b[1]}, kWoodDark, 0.05);
      p.stroke({b[1], b[2]}, kWoodDark, 0.025);
    }
    return;
  }
  p.poly({{0.44, 0.98}, {0.46, 0.55}, {0.54, 0.55}, {0.56, 0.98}}, kWoodDark);
  p.oval(p.at(0.04, 0.2, 0.5, 0.45), darker(tone::kLeaf, 0.15));
  p.oval(p.at(0.46, 0.22, 0.5, 0.45), darker(tone::kLeaf, 0.1));
  p.oval(p.at(0.2, 0, 0.6, 0.5), tone::kLeaf);
}
}  // namespace

// In leaf whatever the frame; only drawBareTree looks at the progress.
void drawTree(const Context& c) { tree(c, false); }

// A bare tree; one that grows across its frames is in leaf on its last.
void drawBareTree(const Context& c) { tree(c, c.progress() < 1); }

void drawFence(const Context& c) {
  Pen p = fullPen(c, 2.2);
  p.box(p.at(0, 0.3, 1, 0.1), kWood);
  p.box(p.at(0, 0.7, 1, 0.1), kWood);
  // Pickets 0.12 wide with gaps of 0.04: x runs 0.02, 0.18 and so on to 0.82, six in all, and the
  // next, 0.98, fails the test.
  for (double x = 0.02; x < 0.95; x += 0.16)
    p.poly({{x, 1}, {x, 0.12}, {x + 0.06, 0}, {x + 0.12, 0.12}, {x + 0.12, 1}}, kWoodLight);
}

void drawCar(const Context& c) {
  Pen p = fullPen(c, 2.2);
  p.shadow();
  p.poly({{0.22, 0.42}, {0.32, 0.1}, {0.7, 0.1}, {0.82, 0.42}}, tone::kCloth);
  for (Rect w : {p.at(0.33, 0.16, 0.18, 0.24), p.at(0.54, 0.16, 0.2, 0.24)}) {
    p.box(w, tone::kGlass);
  }
  // The body follows the cabin and windows so that it covers their lower edges, at 0.42 and 0.4.
  p.rounded(p.at(0, 0.4, 1, 0.38), 0.3, tone::kCloth);
  p.box(p.at(0.9, 0.48, 0.08, 0.1), palette::kLamp);
  for (double x : {0.14, 0.66}) p.wheel(p.at(x, 0.6, 0.2, 0.38), palette::kInk);
}

void drawTent(const Context& c) {
  Pen p = fullPen(c, 1.5);
  p.shadow();
  p.poly({{0, 0.96}, {0.5, 0.04}, {1, 0.96}}, palette::kAccent);
  p.poly({{0.34, 0.96}, {0.5, 0.4}, {0.66, 0.96}}, palette::kShadow);
  p.line({{0.5, 0.04}, {0.5, 0}}, kWoodDark, 1.5);
}

void drawStatue(const Context& c) {
  Pen p = fullPen(c, 0.5);
  p.shadow();
  p.box(p.at(0.05, 0.78, 0.9, 0.2), darker(tone::kStone, 0.1));
  p.poly({{0.24, 0.78}, {0.3, 0.3}, {0.7, 0.3}, {0.76, 0.78}}, tone::kStone);
  p.poly({{0.3, 0.32}, {0.1, 0.5}, {0.16, 0.54}, {0.34, 0.42}}, tone::kStone);
  p.oval(p.at(0.34, 0.04, 0.32, 0.26), tone::kStone);
}

void drawAquarium(const Context& c) {
  Pen p = fullPen(c, 1.4);
  p.shadow();
  p.box(p.at(0, 0.88, 1, 0.1), palette::kInk);
  Rect tank = p.at(0.02, 0.08, 0.96, 0.8);
  p.box(tank, tone::kWater);
  p.box(p.at(0.02, 0.74, 0.96, 0.14), palette::kParchmentDark);
  // Weed swaying up from the sand.
  for (double x : {0.14, 0.24, 0.86})
    p.line({{x, 0.76}, {x + 0.04, 0.6}, {x - 0.02, 0.46}, {x + 0.03, 0.3}}, tone::kLeaf, 2);
  p.poly({{0.52, 0.42}, {0.68, 0.34}, {0.76, 0.42}, {0.68, 0.5}}, palette::kGold);
  p.poly({{0.52, 0.42}, {0.44, 0.34}, {0.44, 0.5}}, palette::kGold);
  for (double y : {0.2, 0.28}) p.oval(p.at(0.78, y, 0.04, 0.05), lighter(tone::kWater, 0.5));
  // The glint comes after the water, weed and fish so that it lies on the glass in front of them.
  p.glint(tank);
  p.box(p.at(0, 0.04, 1, 0.06), palette::kInk);
}

void drawEasel(const Context& c) {
  Pen p = fullPen(c, 0.75);
  p.shadow();
  // Three legs: the back one behind, the front two splayed.
  p.line({{0.5, 0.06}, {0.5, 0.96}}, darker(kWoodDark, 0.2), 2);
  p.poly({{0.46, 0.02}, {0.54, 0.02}, {0.2, 0.98}, {0.1, 0.98}}, kWood);
  p.poly({{0.46, 0.02}, {0.54, 0.02}, {0.9, 0.98}, {0.8, 0.98}}, kWood);
  // The canvas on its ledge, dabbed with paint.
  Rect canvas = p.at(0.14, 0.1, 0.72, 0.54);
  p.box(canvas, lighter(palette::kParchment, 0.4));
  constexpr Colour kDabs[] = {tone::kRed, tone::kLeaf, tone::kWater, palette::kGold};
  // The loop count must match kDabs. Odd dabs sit 0.1 lower, giving a zigzag.
  for (int i = 0; i < 4; ++i) p.oval(p.at(0.22 + 0.15 * i, 0.26 + 0.1 * (i % 2), 0.13, 0.13), kDabs[i]);
  p.line({{0.22, 0.54}, {0.4, 0.46}, {0.58, 0.52}, {0.78, 0.44}}, palette::kAccent, 1.5);
  p.box(p.at(0.08, 0.64, 0.84, 0.06), kWoodDark);
}

void drawDisplayCase(const Context& c) {
  Pen p = fullPen(c, 1.2);
  p.shadow();
  p.legs(2, 0.06, 0.94, 0.88, 0.98, 0.07, kWoodDark);
  p.box(p.at(0.02, 0.6, 0.96, 0.3), kWood);
  p.box(p.at(0.1, 0.66, 0.8, 0.18), kWoodLight);
  // The glass case: a velvet floor, a treasure on a stand, a gleam on the pane.
  Rect glass = p.at(0.06, 0.1, 0.88, 0.5);
  p.box(glass, lighter(tone::kGlass, 0.35));
  p.box(p.at(0.06, 0.5, 0.88, 0.1), tone::kCloth);
  p.box(p.at(0.44, 0.38, 0.12, 0.12), palette::kParchmentDark);
  p.poly({{0.5, 0.2}, {0.58, 0.28}, {0.5, 0.38}, {0.42, 0.28}}, palette::kGold);
  p.glint(glass);
  for (double x : {0.06, 0.94}) p.line({{x, 0.1}, {x, 0.6}}, kWoodDark, 1.5);
  p.box(p.at(0.02, 0.04, 0.96, 0.07), kWoodDark);
}

void drawCoffin(const Context& c) {
  Pen p = fullPen(c, 1.8);
  Wood w = woodOf(c);
  p.shadow();
  // Lying on the floor: the six-sided lid over its darker side, a cross on the lid.
  p.poly({{0.02, 0.42}, {0.24, 0.62}, {0.98, 0.62}, {0.98, 0.96}, {0.24, 0.96}, {0.02, 0.76}},
         darker(w.main, 0.25));
  // The lid shares the corners (0.02, 0.42), (0.24, 0.62) and (0.98, 0.62) with the side below it;
  // moving one without the other opens a gap or an overlap.
  p.poly({{0.02, 0.42}, {0.24, 0.1}, {0.98, 0.16}, {0.98, 0.62}, {0.24, 0.62}}, w.main);
  p.line({{0.4, 0.36}, {0.8, 0.38}}, palette::kGold, 2);
  p.line({{0.52, 0.22}, {0.52, 0.52}}, palette::kGold, 2);
}

void drawHouse(const Context& c) {
  // A doll's house: a gabled front, a door and two windows, a chimney.
  Pen p = fullPen(c, 1.0);
  Wood w = woodOf(c);
  p.shadow();
  // The chimney comes before the roof, whose slope crosses it between about y 0.18 and 0.26 and so
  // hides its foot at 0.28.
  p.box(p.at(0.68, 0.08, 0.1, 0.2), darker(tone::kClay, 0.2));
  p.poly({{0.02, 0.42}, {0.5, 0.04}, {0.98, 0.42}}, tone::kRed);
  p.box(p.at(0.1, 0.42, 0.8, 0.56), w.light);
  p.box(p.at(0.42, 0.64, 0.16, 0.34), w.main);
  for (double x : {0.16, 0.64}) {
    Rect pane = p.at(x, 0.52, 0.2, 0.16);
    p.box(pane, tone::kGlass);
    p.glint(pane);
  }
  p.oval(p.at(0.42, 0.2, 0.16, 0.14), palette::kParchment);
}

void drawRack(const Context& c) {
  // A ball rack: a wooden triangle holding its balls.
  Pen p = fullPen(c, 1.2);
  Wood w = woodOf(c);
  p.shadow();
  p.poly({{0.5, 0.02}, {1.0, 0.96}, {0.0, 0.96}}, w.main);
  p.poly({{0.5, 0.18}, {0.86, 0.88}, {0.14, 0.88}}, darker(w.main, 0.35));
  constexpr Colour kBalls[] = {tone::kRed,  palette::kGold,   tone::kWater,
                               tone::kLeaf, palette::kAccent, 0xFAF7F0};
  // Runs on across the rows, 1 + 2 + 3 balls for the six colours; another row would read past the
  // end of kBalls.
  int i = 0;
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k <= row; ++k) {
      // Each row starts 0.11 further left and its balls are 0.22 apart, which keeps it centred:
      // row 2 has x at 0.28, 0.5 and 0.72.
      double x = 0.5 - row * 0.11 + k * 0.22, y = 0.38 + row * 0.17;
      p.oval(p.at(x - 0.1, y - 0.08, 0.2, 0.17), kBalls[i++]);
    }
}

void drawScales(const Context& c) {
  // A balance: a post on a foot, a beam across its top and a pan hung from each end.
  Pen p = fullPen(c, 1.3);
  p.shadow();
  p.box(p.at(0.3, 0.9, 0.4, 0.08), palette::kWoodDark);
  p.box(p.at(0.47, 0.18, 0.06, 0.74), palette::kGoldDark);
  p.box(p.at(0.06, 0.16, 0.88, 0.05), palette::kGold);
  p.dot(0.5, 0.18, 0.07, palette::kGoldDark);
  // With a half-width of 0.14, pans hung at 0.14 and 0.86 just reach the area's edges, at 0 and 1.
  for (double x : {0.14, 0.86}) {
    p.line({{x, 0.2}, {x - 0.1, 0.56}}, palette::kGoldDark);
    p.line({{x, 0.2}, {x + 0.1, 0.56}}, palette::kGoldDark);
    p.poly({{x - 0.14, 0.56}, {x + 0.14, 0.56}, {x + 0.08, 0.64}, {x - 0.08, 0.64}}, palette::kGold);
  }
}

}  // namespace platform::art
