// Item pictures: clothes worn on the body (shirts, a tie, trousers).
#include "platform/art/pictures/items.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using palette::kInk;

// A shirt's body and sleeves in `body`, short or long sleeved.
void shirtIn(const Pen& p, Colour body, bool longSleeves) {
  // The cuff is the height at which the sleeves end. It has to stay below the armpit at y 0.3, or
  // the outline would fold over itself.
  double cuff = longSleeves ? 0.72 : 0.4;
  p.poly({{0.34, 0.02},
          {0.0, 0.16},
          {0.0, cuff},
          {0.2, cuff},
          {0.22, 0.3},
          {0.22, 0.98},
          {0.78, 0.98},
          {0.78, 0.3},
          {0.8, cuff},
          {1.0, cuff},
          {1.0, 0.16},
          {0.66, 0.02},
          {0.5, 0.12}});
  // This paints just the silhouette, so callers add collar, neckline and buttons afterwards, on
  // top.
  p.fill(body);
}

void tShirt(const Context& c) {
  Pen p = pen(c, 1.0);
  shirtIn(p, tint(c, 0x3A7BD5), false);
  // The neckline runs 0.02 below the neck points of the outline, so the line lies on the cloth and
  // not on its edge.
  p.stroke({{0.36, 0.04}, {0.5, 0.14}, {0.64, 0.04}}, darker(tint(c, 0x3A7BD5), 0.3), 0.04);
}

void shirt(const Context& c) {
  Pen p = pen(c, 0.9);
  shirtIn(p, tint(c, 0xF2F2EC), true);
  // The collar points and the buttons down the front.
  p.poly({{0.34, 0.02}, {0.5, 0.18}, {0.42, 0.24}}, darker(tint(c, 0xF2F2EC), 0.15));
  p.poly({{0.66, 0.02}, {0.5, 0.18}, {0.58, 0.24}}, darker(tint(c, 0xF2F2EC), 0.15));
  for (double y : {0.34, 0.5, 0.66, 0.82}) p.dot(0.5, y, 0.05, kInk);
}

void tie(const Context& c) {
  Pen p = pen(c, 0.45);
  Colour t = tint(c, 0xC0392B);
  p.poly({{0.3, 0.0}, {0.7, 0.0}, {0.6, 0.14}, {0.4, 0.14}}, darker(t, 0.2));
  p.poly({{0.4, 0.14}, {0.6, 0.14}, {0.78, 0.82}, {0.5, 1.0}, {0.22, 0.82}}, t);
  // The stripes have a fixed colour, so a tint changes the cloth and the knot but not them.
  p.stroke({{0.36, 0.4}, {0.66, 0.3}}, 0xF1E4C6, 0.04);
  p.stroke({{0.3, 0.64}, {0.72, 0.5}}, 0xF1E4C6, 0.04);
}

void trousers(const Context& c) {
  Pen p = pen(c, 0.8);
  Colour t = tint(c, 0x34495E);
  // One polygon makes both legs: the point at (0.5, 0.3) is the crotch, between hems that end at
  // 0.42 and start at 0.58.
  p.poly({{0.1, 0.0}, {0.9, 0.0}, {0.98, 1.0}, {0.58, 1.0}, {0.5, 0.3}, {0.42, 1.0}, {0.02, 1.0}}, t);
  p.box(p.at(0.1, 0.0, 0.8, 0.08), darker(t, 0.3));
}

const PictureEntry kClothes[] = {
    {Picture::TShirt, tShirt, onSurface(70, 70)},
    {Picture::Shirt, shirt, onSurface(75, 67.5)},
    {Picture::Tie, tie, onSurface(50, 22.5)},
    {Picture::Trousers, trousers, onSurface(100, 80)},
};

}  // namespace

std::span<const PictureEntry> clothesPictures() { return kClothes; }

}  // namespace platform::art
