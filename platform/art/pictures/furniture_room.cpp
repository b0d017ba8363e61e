// Furniture that stands in a room: to sit, lie, put things on and wash at.
#include <algorithm>

#include "platform/art/pictures/furniture.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

using palette::kWood, palette::kWoodDark, palette::kWoodLight;

namespace {
// A row of book spines between x0 and x1 standing on `floor`, `tall` high.
void books(const Pen& p, double x0, double x1, double floor, double tall) {
  // Five colours serve six books, so the sixth repeats the first.
  constexpr Colour kSpines[] = {tone::kCloth, palette::kAccent, palette::kGoldDark, tone::kLeaf,
                                palette::kWoodDark};
  // Six books share seven slots; the spare one makes room for the gap after the fourth book.
  double w = (x1 - x0) / 7;
  for (int i = 0; i < 6; ++i) {
    // The remainder runs 0, 3, 2, 1, 0, 3, so heights vary between 0.75 and 1 times `tall` and
    // come out the same on each redraw.
    double h = tall * (0.75 + 0.25 * ((i * 7) % 4) / 3.0);
    // Books from the fifth on shift by 0.8 of a slot. The last starts at 5.8 and ends at 6.72 of 7
    // slots, so the row stays inside x1. Since y grows downwards, floor - h is the top of a spine.
    p.box(p.at(x0 + w * (i + (i > 3 ? 0.8 : 0)), floor - h, w * 0.92, h), kSpines[i % 5]);
  }
}
}  // namespace

// The board's top at 0.55 is the floor passed to books() and also the foot of the jar (0.3 +
// 0.25). Move the board and both must move with it, as must the brackets that start at its
// underside, 0.69.
void drawShelf(const Context& c) {
  Pen p = fullPen(c, 2.2);
  p.box(p.at(0, 0.55, 1, 0.14), kWood);
  for (double x : {0.12, 0.82}) p.poly({{x, 0.69}, {x + 0.06, 0.69}, {x + 0.06, 1}}, kWoodDark);
  books(p, 0.04, 0.34, 0.55, 0.5);
  p.rounded(p.at(0.84, 0.3, 0.13, 0.25), 0.3, tone::kClay);
}

void drawBookcase(const Context& c) {
  Pen p = fullPen(c, 0.75);
  p.shadow();
  p.box(p.at(0, 0, 1, 0.98), kWoodDark);
  // Each dark bay is 0.28 high and the next starts 0.36 - 0.04 = 0.32 lower, which leaves 0.04 of
  // the body showing as a board. Books of 0.24 stand clear of the board above.
  for (double y : {0.04, 0.36, 0.68}) {
    p.dark(p.at(0.07, y, 0.86, 0.28));
    books(p, 0.1, 0.9, y + 0.28, 0.24);
  }
}

void drawTable(const Context& c) {
  Pen p = fullPen(c, 1.6);
  p.shadow();
  p.legs(2, 0.08, 0.92, 0.35, 0.97, 0.07, kWoodDark);
  // The far pair stands further in, ends higher and is darker, which gives the table depth. Both
  // pairs start at 0.35, behind the apron painted next, so their tops never show.
  p.legs(2, 0.18, 0.82, 0.35, 0.88, 0.06, darker(kWoodDark, 0.2));
  p.box(p.at(0.08, 0.3, 0.84, 0.1), kWood);
  p.poly({{0, 0.3}, {0.1, 0.2}, {0.9, 0.2}, {1, 0.3}}, kWoodLight);
}

void drawDesk(const Context& c) {
  Pen p = fullPen(c, 1.5);
  p.shadow();
  p.box(p.at(0.04, 0.32, 0.1, 0.65), kWoodDark);
  p.box(p.at(0.58, 0.32, 0.38, 0.65), kWood);
  // Drawers 0.16 high at steps of 0.2 leave gaps of 0.04, and the last ends at 0.94, inside the
  // pedestal's foot at 0.97.
  for (double y : {0.38, 0.58, 0.78}) {
    p.box(p.at(0.62, y, 0.3, 0.16), kWoodLight);
    p.knob(p.pt(0.77, y + 0.08), 0.025);
  }
  p.box(p.at(0, 0.24, 1, 0.09), kWoodLight);
  // A lamp on the desk top.
  p.poly({{0.14, 0.24}, {0.26, 0.24}, {0.2, 0.2}}, tone::kIron);
  p.line({{0.2, 0.2}, {0.2, 0.08}, {0.27, 0.02}}, tone::kIron, 1.2);
  p.poly({{0.22, 0.04}, {0.32, 0}, {0.36, 0.1}}, palette::kAccent);
}

void drawChair(const Context& c) {
  Pen p = fullPen(c, 0.7);
  p.shadow();
  p.legs(2, 0.12, 0.88, 0.58, 0.98, 0.09, kWoodDark);
  p.box(p.at(0.16, 0.02, 0.1, 0.56), kWoodDark);
  p.box(p.at(0.74, 0.02, 0.1, 0.56), kWoodDark);
  p.box(p.at(0.2, 0.06, 0.6, 0.12), kWood);
  p.box(p.at(0.2, 0.26, 0.6, 0.08), kWood);
  // The seat is painted after the legs and back posts to cover where they end, at 0.58.
  p.poly({{0.04, 0.6}, {0.12, 0.5}, {0.88, 0.5}, {0.96, 0.6}}, kWoodLight);
  p.box(p.at(0.04, 0.6, 0.92, 0.06), kWood);
}

void drawSofa(const Context& c) {
  Pen p = fullPen(c, 2);
  p.shadow();
  p.legs(2, 0.06, 0.94, 0.85, 0.97, 0.04, kWoodDark);
  p.rounded(p.at(0.08, 0.1, 0.84, 0.5), 0.25, darker(tone::kCloth, 0.1));
  p.rounded(p.at(0.08, 0.5, 0.42, 0.22), 0.3, tone::kCloth);
  p.rounded(p.at(0.5, 0.5, 0.42, 0.22), 0.3, tone::kCloth);
  p.box(p.at(0.06, 0.68, 0.88, 0.18), darker(tone::kCloth, 0.15));
  // The arms come last because they overlap the back and cushions, which start at 0.08 while the
  // arm reaches 0.12.
  p.rounded(p.at(0, 0.35, 0.12, 0.52), 0.4, tone::kCloth);
  p.rounded(p.at(0.88, 0.35, 0.12, 0.52), 0.4, tone::kCloth);
}

void drawBed(const Context& c) {
  Pen p = fullPen(c, 1.8);
  p.shadow();
  p.box(p.at(0, 0.1, 0.08, 0.88), kWoodDark);
  p.box(p.at(0.92, 0.4, 0.08, 0.58), kWoodDark);
  p.box(p.at(0.06, 0.55, 0.88, 0.25), kWood);
  p.rounded(p.at(0.06, 0.45, 0.88, 0.15), 0.3, tone::kEnamel);
  p.rounded(p.at(0.1, 0.3, 0.24, 0.18), 0.45, lighter(tone::kEnamel, 0.4));
  // The blanket goes over the pillow's right end, from 0.3 to 0.34, so it has to follow the
  // pillow.
  p.rounded(p.at(0.3, 0.4, 0.66, 0.28), 0.25, palette::kAccent);
}

void drawCart(const Context& c) {
  Pen p = fullPen(c, 1.4);
  p.shadow();
  p.line({{0.9, 0.3}, {0.98, 0.05}}, tone::kIron, 1.6);
  p.poly({{0.02, 0.3}, {0.92, 0.3}, {0.86, 0.72}, {0.08, 0.72}}, kWood);
  for (double x : {0.3, 0.5, 0.7}) p.line({{x, 0.34}, {x, 0.68}}, kWoodDark, 0.8);
  // A width of 0.22 in an area 1.4 times as wide as high is about 0.31 of the height, so the
  // wheels look nearly round.
  for (double x : {0.1, 0.68}) p.wheel(p.at(x, 0.66, 0.22, 0.32), tone::kIron);
}

void drawBench(const Context& c) {
  Pen p = fullPen(c, 2.4);
  p.shadow();
  p.legs(2, 0.08, 0.92, 0.45, 0.97, 0.06, kWoodDark);
  p.box(p.at(0.12, 0.62, 0.76, 0.06), kWoodDark);
  p.box(p.at(0, 0.35, 1, 0.12), kWood);
}

void drawRug(const Context& c) {
  Pen p = fullPen(c, 2.5);
  // The four ovals share the centre 0.5, 0.5 and are painted from largest to smallest; in another
  // order the big ones would hide the small.
  p.oval(p.at(0, 0.05, 1, 0.9), tone::kCloth);
  p.oval(p.at(0.1, 0.2, 0.8, 0.6), palette::kGoldDark);
  p.oval(p.at(0.22, 0.32, 0.56, 0.36), tone::kCloth);
  p.oval(p.at(0.4, 0.44, 0.2, 0.12), palette::kGold);
}

void drawSink(const Context& c) {
  Pen p = fullPen(c, 1.2);
  p.shadow();
  p.box(p.at(0.08, 0.45, 0.84, 0.53), kWoodLight);
  p.line({{0.5, 0.5}, {0.5, 0.94}}, kWoodDark, 0.8);
  p.knob(p.pt(0.44, 0.7), 0.025);
  p.knob(p.pt(0.56, 0.7), 0.025);
  p.line({{0.5, 0.3}, {0.5, 0.1}, {0.66, 0.1}, {0.66, 0.18}}, tone::kMetal, 2.2);
  // The basin is painted after the tap and starts at 0.3, where the tap's pipe ends, so the pipe
  // seems to rise from behind it.
  p.poly({{0, 0.3}, {1, 0.3}, {0.94, 0.46}, {0.06, 0.46}}, tone::kEnamel);
  p.oval(p.at(0.14, 0.31, 0.72, 0.1), tone::kGlass);
}

void drawBathtub(const Context& c) {
  Pen p = fullPen(c, 2);
  p.shadow();
  p.legs(2, 0.1, 0.9, 0.75, 0.97, 0.06, palette::kGold);
  p.line({{0.1, 0.34}, {0.1, 0.05}, {0.2, 0.05}, {0.2, 0.12}}, tone::kMetal, 1.8);
  // The tub covers the pipe's foot and the tops of the legs, so it follows both.
  p.poly({{0, 0.32}, {1, 0.32}, {0.92, 0.74}, {0.84, 0.8}, {0.16, 0.8}, {0.08, 0.74}}, tone::kEnamel);
  p.oval(p.at(0.03, 0.3, 0.94, 0.1), tone::kWater);
}

void drawStairs(const Context& c) {
  Pen p = fullPen(c, 1);
  constexpr int kSteps = 5;
  for (int i = 0; i < kSteps; ++i) {
    // Each step is a column down to the foot: for i = 2, x is 0.4 and h is 0.6, so its top lies at
    // 0.4. The last has h = 1 and fills the full height. The conversion to double matters, as
    // whole-number division would put every step at x = 0.
    double h = (i + 1.0) / kSteps, x = double(i) / kSteps;
    p.box(p.at(x, 1 - h, 1.0 / kSteps, h), i % 2 ? kWood : kWoodLight);
    p.box(p.at(x, 1 - h, 1.0 / kSteps, 0.05), kWoodDark);
  }
}

void drawFireplace(const Context& c) {
  Pen p = fullPen(c, 1.2);
  p.box(p.at(0.06, 0.14, 0.88, 0.86), tone::kStone);
  p.box(p.at(0, 0.08, 1, 0.09), kWoodDark);
  p.poly({{0.22, 1}, {0.22, 0.5}, {0.3, 0.38}, {0.7, 0.38}, {0.78, 0.5}, {0.78, 1}}, palette::kShadow);
  // Logs and the fire on them.
  p.box(p.at(0.3, 0.86, 0.4, 0.07), kWood);
  p.poly({{0.34, 0.86}, {0.38, 0.62}, {0.46, 0.74}, {0.5, 0.52}, {0.56, 0.72}, {0.62, 0.6}, {0.66, 0.86}},
         0xE0782A);
  // The inner flame shares its base line of 0.86, the top of the log, with the outer one and peaks
  // lower, so the outer colour still shows around it.
  p.poly({{0.42, 0.86}, {0.47, 0.7}, {0.52, 0.78}, {0.57, 0.86}}, palette::kLamp);
}

}  // namespace platform::art
