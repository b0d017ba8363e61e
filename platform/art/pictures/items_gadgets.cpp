// Item pictures: lights, fire and small gadgets.
#include <cmath>
#include <numbers>

#include "platform/art/pictures/items.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;
using palette::kGold;
using palette::kInk;

void battery(const Context& c) {
  Pen p = pen(c, 0.5);
  p.box(0.32, 0.0, 0.36, 0.1, 0.2);
  p.fill(kSteel);
  // The case starts at 0.08 and the cap ends at 0.1, so painting the case second hides the cap's
  // lower edge.
  p.box(0.05, 0.08, 0.9, 0.9, 0.15);
  p.fill(kInk);
  p.box(0.05, 0.08, 0.9, 0.32, 0.15);
  p.fill(tint(c, kGold));
  // The sign sits between 0.5 and 0.85, on the dark part below the coloured band, which ends at
  // 0.4.
  p.mark("+", 0.2, 0.5, 0.6, 0.35, palette::kParchment);
}

void fuse(const Context& c) {
  Pen p = pen(c, 2.2);
  p.box(0.18, 0.15, 0.64, 0.7, 0.3);
  p.fill(lighter(tint(c, 0xE8E2C8), 0.2));
  p.stroke({{0.2, 0.5}, {0.35, 0.35}, {0.5, 0.65}, {0.65, 0.35}, {0.8, 0.5}}, kIron, 0.05);
  // The caps come last because they cover the ends of both the glass and the wire: the wire starts
  // at 0.2, and the left cap reaches 0.22.
  p.box(0.0, 0.1, 0.22, 0.8, 0.2);
  p.box(0.78, 0.1, 0.22, 0.8, 0.2);
  p.fill(kSteel);
}

void bulb(const Context& c) {
  Pen p = pen(c, 0.7);
  // Anything short of full progress draws the bulb unlit. The flag picks the halo, the glass
  // colour and the filament colour.
  bool lit = c.progress() >= 1;
  if (lit) {
    // A halo, kept inside the box.
    p.oval(0.0, 0.0, 1.0, 0.72);
    // The halo needs opacity, which the p.fill calls here do not carry, so it is painted with
    // setColour and cairo directly.
    setColour(p.cr, palette::kLamp, 0.45);
    cairo_fill(p.cr);
  }
  p.oval(0.12, 0.04, 0.76, 0.62);
  p.poly({{0.3, 0.55}, {0.7, 0.55}, {0.64, 0.74}, {0.36, 0.74}});
  p.fill(lit ? 0xFFF3A0 : 0xDDE3E6);
  p.stroke({{0.42, 0.62}, {0.42, 0.36}, {0.5, 0.3}, {0.58, 0.36}, {0.58, 0.62}}, lit ? 0xE08A00 : kIron,
           0.03);
  p.box(0.34, 0.74, 0.32, 0.2, 0.2);
  p.fill(kSteel);
  p.box(0.42, 0.93, 0.16, 0.07, 0.3);
  p.fill(kInk);
  p.shine(0.24, 0.12, 0.14, 0.2);
}

void torch(const Context& c) {
  // The torch is laid out lying along the x axis, lens to the right, and the pen turns the whole
  // drawing.
  Pen p = tilted(c, 2.6, kAcross);
  p.box(0.0, 0.28, 0.7, 0.44, 0.3);
  p.fill(tint(c, 0x3C4A57));
  p.poly({{0.66, 0.24}, {0.86, 0.06}, {0.86, 0.94}, {0.66, 0.76}});
  p.fill(kSteel);
  p.oval(0.82, 0.06, 0.16, 0.88);
  p.fill(palette::kLamp);
  p.box(0.3, 0.2, 0.12, 0.1, 0.3);
  p.fill(kRed);
}

void match(const Context& c) {
  Pen p = pen(c, 1.4);
  p.box(0.0, 0.3, 1.0, 0.7, 0.08);
  p.fill(tint(c, 0xE25822));
  p.box(0.1, 0.42, 0.8, 0.46, 0.08);
  p.fill(palette::kParchment);
  p.mark("Matches", 0.14, 0.5, 0.72, 0.3, kInk);
  p.box(0.25, 0.02, 0.6, 0.1, 0.5);
  p.fill(palette::kWoodLight);
  p.oval(0.12, 0.0, 0.18, 0.14);
  p.fill(kRed);
}

void candle(const Context& c) {
  Pen p = pen(c, 0.45);
  bool lit = c.frame > 1;  // lit once it has been lit: every frame after the first
  // The flame's space at the top stays empty while unlit, so the candle keeps its place and size
  // in both frames.
  if (lit) {
    p.poly({{0.5, 0.0}, {0.66, 0.18}, {0.5, 0.28}, {0.34, 0.18}});
    p.fill(0xF5A623);
  }
  p.stroke({{0.5, 0.22}, {0.5, 0.32}}, kInk, 0.04);
  p.box(0.2, 0.3, 0.6, 0.62, 0.1);
  p.fill(tint(c, 0xFFF1C1));
  p.oval(0.0, 0.86, 1.0, 0.14);
  p.fill(kGold);
  p.shine(0.28, 0.36, 0.1, 0.4, 0.35);
}

void remote(const Context& c) {
  Pen p = pen(c, 0.42);
  p.box(0.05, 0.0, 0.9, 1.0, 0.3);
  p.fill(tint(c, 0x3C3C44));
  p.oval(0.35, 0.06, 0.3, 0.13);
  p.fill(kRed);
  // Two columns and three rows come from i % 2 and the integer division i / 2: key 5 lands at x
  // 0.56, y 0.7. The six ovals gather in one path and share the fill below.
  for (int i = 0; i < 6; ++i) p.oval(0.2 + (i % 2) * 0.36, 0.3 + (i / 2) * 0.2, 0.24, 0.11);
  p.fill(kSteel);
}

void camera(const Context& c) {
  // A watching camera on a wall bracket: a body, a lens and a red light.
  Pen p = pen(c, 1.4);
  // The bracket ends inside the body's box, so the body painted next hides the joint.
  p.stroke({{0.2, 0.9}, {0.2, 0.6}, {0.4, 0.55}}, kIron, 0.08);
  p.box(0.3, 0.16, 0.56, 0.42, 0.2);
  p.fill(tint(c, 0xD8D8D8));
  p.poly({{0.86, 0.22}, {1.0, 0.12}, {1.0, 0.62}, {0.86, 0.52}});
  p.fill(kIron);
  p.oval(0.9, 0.26, 0.08, 0.22);
  p.fill(kGlass);
  p.dot(0.4, 0.28, 0.08, kRed);
}

void watch(const Context& c) {
  Pen p = pen(c, 0.6);
  p.box(0.25, 0.0, 0.5, 1.0, 0.2);
  p.fill(tint(c, palette::kWoodDark));
  // With an aspect of 0.6, the width 0.96 comes to 0.576 of the height, against 0.6 tall, so the
  // case looks nearly round.
  p.oval(0.02, 0.2, 0.96, 0.6);
  p.fill(kGold);
  p.oval(0.12, 0.27, 0.76, 0.46);
  p.fill(palette::kParchment);
  // The upright hand is the longer one and the other points right, so the watch reads three
  // o'clock.
  p.stroke({{0.5, 0.5}, {0.5, 0.33}}, kInk, 0.05);
  p.stroke({{0.5, 0.5}, {0.68, 0.5}}, kInk, 0.05);
}

void glasses(const Context& c) {
  Pen p = pen(c, 2.4);
  p.stroke({{0.42, 0.42}, {0.5, 0.34}, {0.58, 0.42}}, kInk, 0.08);
  for (double x : {0.02, 0.58}) {
    p.oval(x, 0.2, 0.4, 0.7);
    p.oval(x + 0.05, 0.28, 0.3, 0.54);
    // Two nested ovals go into this fill, which colours the frame between them and leaves the
    // inner one open for the glass.
    p.fill(tint(c, kInk), true);
    // The fill above used up the path, so the inner oval is laid down again for the see-through
    // glass.
    p.oval(x + 0.05, 0.28, 0.3, 0.54);
    setColour(p.cr, 0xBFE3F2, 0.6);
    cairo_fill(p.cr);
    p.shine(x + 0.1, 0.34, 0.1, 0.16);
  }
}

void umbrella(const Context& c) {
  Pen p = pen(c, 1.0);
  p.stroke({{0.5, 0.4}, {0.5, 0.88}, {0.42, 0.96}, {0.34, 0.88}}, kInk, 0.05);
  cairo_t* cr = p.cr;
  Point o = p.pt(0.5, 0.48);
  // Angles grow clockwise on screen, so this half circle runs over the top from x 0.02 to x 0.98.
  cairo_arc(cr, o.x, o.y, p.r.w * 0.48, std::numbers::pi, 2 * std::numbers::pi);
  // The scallops are added from right to left to carry on where the dome ended. The first has its
  // centre at 0.86 and radius 0.12, so it starts at 0.98; four widths of 0.24 lead back to 0.02.
  // Counting upwards would draw stray lines across the canopy.
  for (int i = 3; i >= 0; --i) {
    Point q = p.pt(0.02 + i * 0.24, 0.48);
    cairo_arc_negative(cr, q.x + p.r.w * 0.12, q.y, p.r.w * 0.12, 0, std::numbers::pi);
  }
  cairo_close_path(cr);
  p.fill(tint(c, kRed));
}

void lens(const Context& c) {
  // A magnifying glass: a lens in a ring on a handle.
  Pen p = tilted(c, 2.2, 140);
  // The handle begins at 0.5, under the ring's edge at 0.54, so it has to be painted before the
  // ring.
  p.box(0.5, 0.4, 0.5, 0.2, 0.45);
  p.fill(palette::kWoodDark);
  p.oval(0.0, 0.0, 0.54, 1.0);
  p.oval(0.06, 0.1, 0.42, 0.8);
  p.fill(kIron, true);
  p.oval(0.06, 0.1, 0.42, 0.8);
  setColour(p.cr, tint(c, 0xBFE3F2), 0.7);
  cairo_fill(p.cr);
  p.shine(0.12, 0.2, 0.12, 0.3, 0.7);
}

void syringe(const Context& c) {
  Pen p = tilted(c, 3.6, kAcross);
  p.box(0.0, 0.2, 0.06, 0.6, 0.3);
  p.box(0.04, 0.44, 0.2, 0.12);
  p.fill(kIron);
  p.box(0.22, 0.3, 0.5, 0.4, 0.15);
  p.fill(lighter(kGlass, 0.3));
  // The liquid takes the tint. It fills the barrel from 0.42 to 0.7, which leaves the plunger end
  // empty.
  p.box(0.42, 0.34, 0.28, 0.32);
  p.fill(tint(c, 0x9FD3E6));
  for (double x : {0.34, 0.46, 0.58}) p.line({{x, 0.3}, {x, 0.44}}, kInk);
  p.stroke({{0.72, 0.5}, {0.98, 0.5}}, kSteel, 0.04);
}

// The name is shared with the colour helper used in fuse and syringe, and both of those calls
// stand above this function.
void lighter(const Context& c) {
  Pen p = pen(c, 0.6);
  p.poly({{0.5, 0.0}, {0.66, 0.18}, {0.5, 0.3}, {0.36, 0.18}}, 0xF2A33A);
  p.box(0.1, 0.24, 0.8, 0.16, 0.2);
  p.fill(kSteel);
  p.box(0.06, 0.36, 0.88, 0.62, 0.2);
  p.fill(tint(c, kRed));
  p.shine(0.16, 0.44, 0.14, 0.4);
}

void simCard(const Context& c) {
  Pen p = pen(c, 0.8);
  p.poly({{0.02, 0.02}, {0.7, 0.02}, {0.98, 0.24}, {0.98, 0.98}, {0.02, 0.98}});
  p.fill(tint(c, 0x2E8B57));
  p.box(0.24, 0.4, 0.52, 0.4, 0.15);
  p.fill(kGold);
  // The two lines cross at the middle of the contact, (0.5, 0.6), and split it into four pads.
  p.line({{0.5, 0.4}, {0.5, 0.8}}, darker(kGold, 0.4));
  p.line({{0.24, 0.6}, {0.76, 0.6}}, darker(kGold, 0.4));
}

// A soft bag with a handle of `loop` radius arching over `top`.
void bagBody(const Pen& p, Colour b, double top, double loop) {
  // The arch is centred 0.04 below the top edge, so the body painted after it hides the handle's
  // feet.
  p.arch(0.5, top + 0.04, loop, darker(b, 0.3), 3);
  p.poly({{0.14, top}, {0.86, top}, {0.98, 0.98}, {0.02, 0.98}});
  p.fill(b);
}

void handbag(const Context& c) {
  Pen p = pen(c, 1.2);
  Colour b = tint(c, 0x8B4513);
  bagBody(p, b, 0.36, 0.26);
  p.box(0.14, 0.36, 0.72, 0.14);
  p.fill(darker(b, 0.15));
  p.box(0.44, 0.44, 0.12, 0.12, 0.3);
  p.fill(kGold);
}

void bag(const Context& c) {
  // A sack tied at the neck.
  Pen p = pen(c, 0.9);
  Colour b = tint(c, 0xC9A66B);
  p.poly({{0.3, 0.02}, {0.7, 0.02}, {0.6, 0.22}, {0.4, 0.22}});
  p.fill(b);
  p.oval(0.02, 0.2, 0.96, 0.78);
  p.fill(b);
  // The cord lies at y 0.22, where the mouth ends and the round body begins, and so covers their
  // seam.
  p.stroke({{0.34, 0.22}, {0.66, 0.22}}, darker(b, 0.45), 0.06);
}

// As with the clothes, width over height matches the aspect in pen: the fuse has 8.8 / 4 = 2.2.
// The tilted pictures (torch, lens, syringe) do not follow that ratio. Bulb and candle end in 2,
// one for each of their two looks.
constexpr PictureEntry kGadgets[] = {
    {Picture::Battery, battery, onSurface(5, 2.5)},
    {Picture::Fuse, fuse, onSurface(4, 8.8)},
    {Picture::Bulb, bulb, onSurface(11, 7.7), 2},
    {Picture::Torch, torch, onSurface(23.4, 25.3)},
    {Picture::Match, match, onSurface(5, 7)},
    {Picture::Candle, candle, onSurface(20, 9), 2},
    {Picture::Remote, remote, onSurface(18, 7.6)},
    {Picture::Watch, watch, onSurface(5, 3)},
    {Picture::Glasses, glasses, onSurface(5, 12)},
    {Picture::Camera, camera, onSurface(10, 14)},
    {Picture::Umbrella, umbrella, onSurface(90, 90)},
    {Picture::Lens, lens, onSurface(14.9, 15.9)},
    {Picture::Syringe, syringe, onSurface(10.3, 11.3)},
    {Picture::Lighter, lighter, onSurface(8, 4.8)},
    {Picture::SimCard, simCard, onSurface(2, 1.6)},
    {Picture::Handbag, handbag, onSurface(25, 30)},
    {Picture::Bag, bag, onSurface(40, 36)},
};

}  // namespace

// The array lives as long as the program, so the span stays valid after the call.
std::span<const PictureEntry> gadgetPictures() { return kGadgets; }

}  // namespace platform::art
