// Places on the ground outdoors: where a garden, a camp or a shore keeps
// what a player finds (a log pile, a patch of grass, a nest, a well).
#include "platform/art/pictures/furniture.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

using palette::kWood, palette::kWoodDark, palette::kWoodLight;

namespace {
constexpr Colour kEarth = 0x7A5535;
constexpr Colour kGrass = 0x6DA83F;
constexpr Colour kSand = 0xD9BF7E;
constexpr Colour kStraw = 0xC49A4A;

// A log lying across x..x+w at y..y+h (unit), its ringed cut face at its right.
void logAt(const Pen& p, double x, double y, double w, double h) {
  p.rounded(p.at(x, y, w, h), 0.5, kWood);
  double fw = h * p.r.h / p.r.w * 0.8;  // the face is round: as wide as the log is tall
  p.oval(p.at(x + w - fw, y, fw, h), kWoodLight);
  p.rim(x + w - fw * 0.75, y + h * 0.25, fw * 0.5, h * 0.5, kWood);
}

// A low mound of `colour` across the bottom of the area, from y0 to the foot.
void mound(const Pen& p, double y0, Colour colour) {
  p.poly({{0, 1}, {0.08, y0 + 0.1}, {0.3, y0}, {0.7, y0}, {0.92, y0 + 0.1}, {1, 1}}, colour);
}

// Blades of grass standing up from `foot`, `n` of them across x0..x1, `tall` high.
void blades(const Pen& p, double x0, double x1, double foot, double tall, int n, Colour green) {
  for (int i = 0; i < n; ++i) {
    double x = x0 + (x1 - x0) * (i + 0.5) / n, lean = (i % 3 - 1) * 0.04;
    double h = tall * (0.7 + 0.3 * ((i * 7) % 5) / 4.0);
    p.poly({{x - 0.025, foot}, {x + lean, foot - h}, {x + 0.025, foot}}, i % 2 ? green : darker(green, 0.15));
  }
}
}  // namespace

void drawLog(const Context& c) {
  Pen p = fullPen(c, 2.6);
  p.shadow();
  logAt(p, 0.02, 0.36, 0.96, 0.62);
  p.line({{0.2, 0.56}, {0.5, 0.54}}, kWoodDark, 1);
  p.line({{0.14, 0.78}, {0.6, 0.8}}, kWoodDark, 1);
}

void drawLogPile(const Context& c) {
  Pen p = fullPen(c, 1.5);
  p.shadow();
  // Three logs stacked, each a little shorter than the one it lies on.
  for (int i = 0; i < 3; ++i) logAt(p, 0.02 + i * 0.06, 0.66 - i * 0.31, 0.96 - i * 0.1, 0.32);
}

void drawGrass(const Context& c) {
  Pen p = fullPen(c, 2.2);
  p.shadow();
  mound(p, 0.7, darker(kGrass, 0.1));
  blades(p, 0.02, 0.98, 0.9, 0.7, 16, kGrass);
}

void drawNest(const Context& c) {
  Pen p = fullPen(c, 2.0);
  p.shadow();
  // A round bowl of straw, its hollow seen from a little above, twigs sticking out.
  p.oval(p.at(0.02, 0.24, 0.96, 0.73), kStraw);
  p.oval(p.at(0.12, 0.26, 0.76, 0.24), darker(kStraw, 0.4));
  for (double y : {0.6, 0.72, 0.84})
    p.line({{0.1 + (y - 0.5) * 0.3, y}, {0.5, y + 0.05}, {0.9 - (y - 0.5) * 0.3, y - 0.02}},
           darker(kStraw, 0.3), 1);
  for (double x : {0.06, 0.94}) p.line({{x, 0.44}, {x + (x < 0.5 ? -0.05 : 0.05), 0.3}}, kWoodDark, 1.2);
}

void drawBush(const Context& c) {
  Pen p = fullPen(c, 1.4);
  p.shadow();
  p.oval(p.at(0, 0.36, 0.5, 0.62), darker(tone::kLeaf, 0.2));
  p.oval(p.at(0.5, 0.34, 0.5, 0.64), darker(tone::kLeaf, 0.15));
  p.oval(p.at(0.18, 0.06, 0.64, 0.78), tone::kLeaf);
  for (auto d : {Point{0.32, 0.3}, Point{0.62, 0.42}, Point{0.44, 0.6}, Point{0.76, 0.7}})
    p.dot(d.x, d.y, 0.05, lighter(tone::kLeaf, 0.3));
}

void drawWell(const Context& c) {
  Pen p = fullPen(c, 0.9);
  p.shadow();
  // A roof on two posts over a round stone wall, a bucket on its rope.
  for (double x : {0.12, 0.82}) p.box(p.at(x, 0.14, 0.06, 0.52), kWoodDark);
  p.poly({{0.02, 0.2}, {0.5, 0.0}, {0.98, 0.2}, {0.9, 0.24}, {0.1, 0.24}}, tone::kCloth);
  p.line({{0.15, 0.34}, {0.85, 0.34}}, kWood, 2);
  p.line({{0.5, 0.34}, {0.5, 0.5}}, palette::kParchmentDark, 1);
  p.box(p.at(0.44, 0.48, 0.12, 0.1), kWoodLight);
  p.box(p.at(0.06, 0.6, 0.88, 0.38), tone::kStone);
  p.oval(p.at(0.06, 0.56, 0.88, 0.1), darker(tone::kStone, 0.1));
  p.oval(p.at(0.14, 0.58, 0.72, 0.06), palette::kShadow);
  for (double y : {0.74, 0.86})
    for (double x = 0.16 + (y > 0.8 ? 0.1 : 0); x < 0.9; x += 0.2)
      p.line({{x, y - 0.06}, {x, y + 0.06}}, darker(tone::kStone, 0.3), 0.7);
  p.line({{0.06, 0.8}, {0.94, 0.8}}, darker(tone::kStone, 0.3), 0.7);
}

void drawRock(const Context& c) {
  Pen p = fullPen(c, 1.5);
  Colour stone = tint(c, tone::kStone);
  p.shadow();
  p.poly({{0.02, 0.98}, {0.06, 0.5}, {0.26, 0.16}, {0.56, 0.04}, {0.84, 0.2}, {0.98, 0.56}, {0.96, 0.98}},
         stone);
  p.poly({{0.56, 0.04}, {0.84, 0.2}, {0.98, 0.56}, {0.96, 0.98}, {0.66, 0.98}, {0.6, 0.4}},
         darker(stone, 0.12));
  p.line({{0.26, 0.5}, {0.4, 0.62}, {0.36, 0.8}}, darker(stone, 0.35), 0.8);
}

void drawPond(const Context& c) {
  Pen p = fullPen(c, 2.4);
  p.oval(p.at(0, 0.1, 1, 0.86), darker(kGrass, 0.2));
  Rect water = p.at(0.06, 0.2, 0.88, 0.68);
  p.oval(water, tone::kWater);
  for (auto w : {Point{0.3, 0.44}, Point{0.56, 0.64}})
    p.line({{w.x, w.y}, {w.x + 0.08, w.y - 0.03}, {w.x + 0.16, w.y}}, lighter(tone::kWater, 0.45), 1);
  p.oval(p.at(0.66, 0.34, 0.16, 0.1), kGrass);  // a lily pad
  blades(p, 0.02, 0.16, 0.66, 0.5, 3, kGrass);  // reeds at its edge
}

void drawStump(const Context& c) {
  Pen p = fullPen(c, 1.6);
  p.shadow();
  p.poly({{0.03, 0.98}, {0.1, 0.3}, {0.9, 0.3}, {0.97, 0.98}}, kWood);
  for (double x : {0.3, 0.5, 0.7}) p.line({{x, 0.42}, {x + 0.02, 0.94}}, kWoodDark, 0.8);
  p.oval(p.at(0.08, 0.14, 0.84, 0.3), kWoodLight);
  p.rim(0.3, 0.22, 0.4, 0.14, kWood);
}

void drawShed(const Context& c) {
  Pen p = fullPen(c, 1.0);
  Wood w = woodOf(c);
  p.shadow();
  p.poly({{0, 0.34}, {0.5, 0.02}, {1, 0.34}}, darker(w.main, 0.3));
  p.box(p.at(0.06, 0.32, 0.88, 0.66), w.light);
  for (double x = 0.18; x < 0.9; x += 0.12) p.line({{x, 0.34}, {x, 0.98}}, w.main, 0.7);
  p.box(p.at(0.34, 0.5, 0.32, 0.48), w.main);
  p.knob(p.pt(0.6, 0.74), 0.03);
}

void drawFlowerBed(const Context& c) {
  Pen p = fullPen(c, 2.4);
  p.shadow();
  p.box(p.at(0, 0.56, 1, 0.42), kWood);  // its board edge
  p.box(p.at(0.04, 0.5, 0.92, 0.12), kEarth);
  constexpr Colour kPetals[] = {tone::kRed, palette::kGold, 0x9B59B6, tone::kCloth};
  for (int i = 0; i < 4; ++i) {
    double x = 0.14 + i * 0.24;
    p.line({{x, 0.52}, {x, 0.2}}, darker(tone::kLeaf, 0.2), 1.4);
    p.oval(p.at(x - 0.07, 0.1, 0.14, 0.16), kPetals[i]);
    p.dot(x, 0.18, 0.04, palette::kParchment);
  }
}

void drawSoil(const Context& c) {
  Pen p = fullPen(c, 2.6);
  mound(p, 0.3, kEarth);
  for (auto d : {Point{0.3, 0.55}, Point{0.5, 0.7}, Point{0.7, 0.5}, Point{0.2, 0.8}, Point{0.8, 0.82}})
    p.dot(d.x, d.y, 0.04, darker(kEarth, 0.3));
  blades(p, 0.7, 0.9, 0.4, 0.3, 3, kGrass);
}

void drawPit(const Context& c) {
  Pen p = fullPen(c, 2.2);
  p.oval(p.at(0, 0.1, 1, 0.88), kSand);
  p.oval(p.at(0.12, 0.26, 0.76, 0.56), darker(kEarth, 0.35));
  p.oval(p.at(0.2, 0.4, 0.6, 0.4), palette::kShadow);
}

}  // namespace platform::art
