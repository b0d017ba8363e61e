// Item pictures: tools and hardware.
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "platform/art/pictures/items.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;
using palette::kGold;
using palette::kInk;
using palette::kWood;
using palette::kWoodDark;

// A wooden handle along the left part of a tilted tool.
void handle(const Pen& p, double from, double to, double thick) {
  p.box(from, 0.5 - thick / 2, to - from, thick, 0.45);
  p.fill(kWood);
}

void key(const Context& c) {
  Pen p = tilted(c, 2.4, kAcross);
  Colour metal = tint(c, kGold);
  p.box(0.36, 0.41, 0.62, 0.18, 0.2);
  p.box(0.72, 0.55, 0.09, 0.3);
  p.box(0.87, 0.55, 0.09, 0.22);
  p.fill(metal);
  p.oval(0.02, 0.1, 0.4, 0.8);
  p.oval(0.12, 0.33, 0.18, 0.34);
  p.fill(metal, true);
  p.shine(0.08, 0.18, 0.14, 0.14);
}

void axe(const Context& c) {
  // A long handle, the head at its end: a short poll on one side, the blade
  // flaring out on the other to its curved edge.
  Pen p = tilted(c, 2.0, kAcross);
  handle(p, 0.0, 0.97, 0.12);
  p.poly({{0.7, 0.26}, {0.9, 0.26}, {0.88, 0.6}, {0.99, 0.98}, {0.8, 0.93}, {0.6, 0.98}, {0.72, 0.6}});
  p.fill(tint(c, kSteel));
  p.line({{0.63, 0.95}, {0.8, 0.9}, {0.96, 0.95}}, 0xFFFFFF, 1.2);
}

void hammer(const Context& c) {
  Pen p = tilted(c, 2.0, kAcross);
  handle(p, 0.0, 0.78, 0.14);
  p.box(0.72, 0.05, 0.22, 0.9, 0.15);
  p.fill(kIron);
  p.shine(0.75, 0.1, 0.07, 0.35, 0.3);
}

void screwdriver(const Context& c) {
  Pen p = tilted(c, 3.2, kAcross);
  p.box(0.45, 0.42, 0.45, 0.16);
  p.poly({{0.9, 0.42}, {1.0, 0.46}, {1.0, 0.54}, {0.9, 0.58}});
  p.fill(kSteel);
  p.box(0.0, 0.18, 0.48, 0.64, 0.45);
  p.fill(tint(c, kRed));
  p.shine(0.05, 0.25, 0.35, 0.15);
}

// A wood chisel: a long round grip, a steel ferrule, a straight narrow
// blade ending square in its bevelled edge.
void chisel(const Context& c) {
  Pen p = tilted(c, 4.0, kAcross);
  handle(p, 0.0, 0.5, 0.4);
  p.box(0.47, 0.3, 0.06, 0.4, 0.2);
  p.fill(kIron);
  p.box(0.53, 0.4, 0.45, 0.2);
  p.fill(kSteel);
  p.box(0.9, 0.4, 0.08, 0.2);
  p.fill(lighter(kSteel, 0.35));
}

// A kitchen knife: a dark riveted grip, the blade's back straight, its edge
// curving up to the point. Variant 1 has its blade wrapped in strips of cloth.
void knife(const Context& c) {
  Pen p = tilted(c, 3.4, kAcross);
  p.box(0.0, 0.36, 0.38, 0.3, 0.4);
  p.fill(tint(c, 0x3B2A20));
  for (double x : {0.1, 0.2, 0.3}) p.dot(x, 0.51, 0.06, kSteel);
  p.poly({{0.36, 0.3}, {0.98, 0.3}, {0.9, 0.5}, {0.7, 0.68}, {0.36, 0.7}});
  p.fill(kSteel);
  p.line({{0.4, 0.38}, {0.92, 0.36}}, 0xFFFFFF, 1.2);
  if (c.look.variant == 1)
    for (double x : {0.44, 0.58, 0.72})
      p.poly({{x, 0.24}, {x + 0.08, 0.24}, {x + 0.02, 0.76}, {x - 0.06, 0.76}}, kCloth);
}

// A long straight blade with a cross guard and a wrapped grip.
void sword(const Context& c) {
  Pen p = tilted(c, 6.0, kAcross);
  p.box(0.0, 0.38, 0.2, 0.24, 0.3);
  p.fill(tint(c, kWoodDark));
  p.box(0.2, 0.1, 0.05, 0.8, 0.3);
  p.fill(kGold);
  p.poly({{0.25, 0.4}, {0.92, 0.4}, {1.0, 0.5}, {0.92, 0.6}, {0.25, 0.6}});
  p.fill(kSteel);
  p.stroke({{0.27, 0.5}, {0.9, 0.5}}, 0xFFFFFF, 0.02);
}

void spade(const Context& c) {
  Pen p = tilted(c, 2.6, kAcross);
  handle(p, 0.1, 0.72, 0.1);
  p.box(0.0, 0.3, 0.14, 0.4, 0.3);
  p.fill(kWoodDark);
  p.poly({{0.68, 0.3}, {0.88, 0.18}, {1.0, 0.5}, {0.88, 0.82}, {0.68, 0.7}});
  p.fill(kIron);
}

void stick(const Context& c) {
  Pen p = tilted(c, 4.0, kAcross);
  Colour wood = tint(c, palette::kWoodLight);
  p.poly({{0.0, 0.4}, {0.98, 0.32}, {1.0, 0.62}, {0.02, 0.64}});
  p.fill(wood);
  p.stroke({{0.5, 0.36}, {0.62, 0.05}}, darker(wood, 0.3), 0.06);
}

void scissors(const Context& c) {
  Pen p = pen(c, 0.8);
  p.poly({{0.45, 0.55}, {0.2, 0.0}, {0.55, 0.55}});
  p.poly({{0.55, 0.55}, {0.8, 0.0}, {0.45, 0.55}});
  p.fill(kSteel);
  p.oval(0.02, 0.55, 0.42, 0.42);
  p.oval(0.1, 0.64, 0.26, 0.24);
  p.fill(tint(c, kRed), true);
  p.oval(0.56, 0.55, 0.42, 0.42);
  p.oval(0.64, 0.64, 0.26, 0.24);
  p.fill(tint(c, kRed), true);
}

void wrench(const Context& c) {
  Pen p = tilted(c, 3.2, kAcross);
  p.box(0.0, 0.38, 0.8, 0.24, 0.5);
  p.poly({{0.72, 0.22},
          {0.84, 0.06},
          {1.0, 0.14},
          {1.0, 0.38},
          {0.9, 0.38},
          {0.9, 0.62},
          {1.0, 0.62},
          {1.0, 0.86},
          {0.84, 0.94},
          {0.72, 0.78}});
  p.merge(kSteel);
}

void pliers(const Context& c) {
  Pen p = pen(c, 0.6);
  p.poly({{0.45, 0.0}, {0.55, 0.0}, {0.6, 0.45}, {0.4, 0.45}});
  p.fill(kSteel);
  p.poly({{0.42, 0.45}, {0.5, 0.5}, {0.25, 1.0}, {0.05, 0.96}});
  p.poly({{0.58, 0.45}, {0.5, 0.5}, {0.75, 1.0}, {0.95, 0.96}});
  p.fill(tint(c, kRed));
  p.oval(0.4, 0.38, 0.2, 0.14);
  p.fill(kIron);
}

void saw(const Context& c) {
  Pen p = tilted(c, 2.6, kAcross);
  p.poly({{0.3, 0.25}, {1.0, 0.42}, {1.0, 0.62}, {0.3, 0.8}});
  p.fill(kSteel);
  for (int i = 0; i < 7; ++i) {
    double x = 0.32 + i * 0.1;
    p.poly({{x, 0.8 - i * 0.025}, {x + 0.05, 0.9 - i * 0.025}, {x + 0.1, 0.78 - i * 0.025}});
  }
  p.fill(kSteel);
  p.box(0.0, 0.15, 0.34, 0.75, 0.3);
  p.box(0.08, 0.35, 0.16, 0.35, 0.4);
  p.fill(kWood, true);
}

void brush(const Context& c) {
  Pen p = tilted(c, 3.2, kAcross);
  handle(p, 0.0, 0.6, 0.2);
  p.box(0.56, 0.3, 0.14, 0.4);
  p.fill(kSteel);
  p.poly({{0.7, 0.28}, {1.0, 0.2}, {1.0, 0.8}, {0.7, 0.72}});
  p.fill(tint(c, 0xE9D7A7));
}

void paint_(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour paint = tint(c, palette::kAccent);
  p.oval(0.05, 0.1, 0.9, 0.22);
  p.box(0.05, 0.21, 0.9, 0.7, 0.1);
  p.fill(palette::kParchmentDark);
  p.oval(0.1, 0.12, 0.8, 0.16);
  p.fill(paint);
  p.poly({{0.05, 0.3}, {0.2, 0.3}, {0.22, 0.55}, {0.3, 0.3}, {0.95, 0.3}, {0.95, 0.45}, {0.05, 0.45}});
  p.fill(paint);
  p.stroke({{0.1, 0.2}, {0.5, 0.03}, {0.9, 0.2}}, kIron, 0.03);
}

void paste(const Context& c) {
  // A tube of paste: flat and crimped at its end, swelling to the shoulder,
  // a ribbed cap on its neck and a stripe of paste squeezed out before it.
  Pen p = tilted(c, 2.6, kAcross);
  Colour tube = tint(c, kEnamel);
  p.poly({{0.08, 0.1}, {0.62, 0.2}, {0.7, 0.36}, {0.7, 0.64}, {0.62, 0.8}, {0.08, 0.9}});
  p.fill(tube);
  p.box(0.26, 0.3, 0.28, 0.4, 0.2);
  p.fill(tone::kWater);
  p.box(0.02, 0.06, 0.08, 0.88, 0.2);
  p.fill(kSteel);
  for (double y : {0.22, 0.4, 0.58, 0.76}) p.line({{0.03, y}, {0.09, y}}, kIron);
  p.box(0.7, 0.38, 0.06, 0.24);
  p.fill(kSteel);
  p.box(0.76, 0.28, 0.12, 0.44, 0.2);
  p.fill(kRed);
  for (double x : {0.79, 0.82, 0.85}) p.line({{x, 0.32}, {x, 0.68}}, darker(kRed, 0.35));
  p.stroke({{0.91, 0.5}, {0.96, 0.38}, {0.99, 0.5}}, 0xFFFFFF, 0.1);
  p.line({{0.91, 0.5}, {0.96, 0.38}, {0.99, 0.5}}, darker(tube, 0.3), 0.6);
  p.shine(0.14, 0.2, 0.4, 0.1, 0.35);
}

void sprayCan(const Context& c) {
  // An aerosol can: a tall can with a domed shoulder, the press cap with its
  // nozzle to one side and a puff of spray leaving it.
  Pen p = pen(c, 0.8);
  for (auto [x, y, s] : {std::tuple{0.2, 0.1, 0.08},
                         {0.1, 0.04, 0.07},
                         {0.1, 0.16, 0.07},
                         {0.03, 0.1, 0.06},
                         {0.02, 0.22, 0.05},
                         {0.03, 0.0, 0.05}})
    p.dot(x + s / 2, y + s / 2, s, 0xB9C8D6);
  p.box(0.44, 0.02, 0.26, 0.14, 0.3);
  p.fill(kInk);
  p.box(0.3, 0.06, 0.16, 0.06);
  p.fill(kIron);
  p.oval(0.32, 0.1, 0.5, 0.16);
  p.fill(kSteel);
  Colour can = tint(c, 0x3A7BD5);
  p.box(0.32, 0.18, 0.5, 0.8, 0.12);
  p.fill(can);
  p.box(0.32, 0.46, 0.5, 0.22);
  p.fill(palette::kParchment);
  p.dot(0.57, 0.57, 0.12, can);
  p.shine(0.38, 0.24, 0.1, 0.55, 0.3);
}

void magnet(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour red = tint(c, kRed);
  cairo_t* cr = p.cr;
  // A horseshoe: the outer arch less the inner, as one band.
  Point o = p.pt(0.5, 0.45);
  double R = p.r.w * 0.45, rr = p.r.w * 0.2;
  cairo_move_to(cr, o.x - R, p.r.y + p.r.h);
  cairo_arc(cr, o.x, o.y, R, std::numbers::pi, 2 * std::numbers::pi);
  cairo_line_to(cr, o.x + R, p.r.y + p.r.h);
  cairo_line_to(cr, o.x + rr, p.r.y + p.r.h);
  cairo_arc_negative(cr, o.x, o.y, rr, 2 * std::numbers::pi, std::numbers::pi);
  cairo_line_to(cr, o.x - rr, p.r.y + p.r.h);
  cairo_close_path(cr);
  p.fill(red);
  p.box(0.05, 0.78, 0.25, 0.22);
  p.box(0.7, 0.78, 0.25, 0.22);
  p.fill(kSteel);
}

void ladder(const Context& c) {
  Pen p = pen(c, 0.55);
  Colour wood = tint(c, palette::kWoodLight);
  for (int i = 0; i < 4; ++i) p.box(0.12, 0.12 + i * 0.22, 0.76, 0.08);
  p.fill(wood);
  p.box(0.04, 0.0, 0.14, 1.0, 0.3);
  p.box(0.82, 0.0, 0.14, 1.0, 0.3);
  p.fill(wood);
}

void bucket(const Context& c) {
  Pen p = pen(c, 1.0);
  p.stroke({{0.12, 0.3}, {0.3, 0.02}, {0.7, 0.02}, {0.88, 0.3}}, kIron, 0.04);
  p.poly({{0.06, 0.26}, {0.94, 0.26}, {0.8, 1.0}, {0.2, 1.0}});
  p.fill(tint(c, kSteel));
  p.oval(0.06, 0.2, 0.88, 0.14);
  p.fill(darker(tint(c, kSteel), 0.4));
  p.shine(0.2, 0.4, 0.1, 0.45, 0.3);
}

void rope(const Context& c) {
  Pen p = pen(c, 1.2);
  Colour hemp = tint(c, 0xC9A46A);
  for (double s : {0.0, 0.14, 0.28}) {
    p.oval(0.04 + s / 2, 0.04 + s / 2, 0.92 - s, 0.92 - s);
    cairo_set_line_width(p.cr, p.r.h * 0.1);
    setColour(p.cr, darker(hemp, 0.35));
    cairo_stroke_preserve(p.cr);
    cairo_set_line_width(p.cr, p.r.h * 0.07);
    setColour(p.cr, hemp);
    cairo_stroke(p.cr);
  }
  p.stroke({{0.8, 0.7}, {0.94, 0.92}}, hemp, 0.08);
}

// A coil of copper wire with both bare ends sticking out.
void wire(const Context& c) {
  Pen p = pen(c, 1.2);
  Colour copper = tint(c, 0xB87333);
  for (double s : {0.0, 0.1, 0.2, 0.3}) {
    p.oval(0.2 + s / 2, 0.2 + s / 2, 0.6 - s, 0.6 - s);
    cairo_set_line_width(p.cr, p.r.h * 0.05);
    setColour(p.cr, copper);
    cairo_stroke(p.cr);
  }
  p.stroke({{0.5, 0.2}, {0.3, 0.08}}, copper, 0.05);
  p.stroke({{0.5, 0.8}, {0.74, 0.9}}, copper, 0.05);
  p.stroke({{0.3, 0.08}, {0.2, 0.06}}, 0xE8C9A0, 0.03);
  p.stroke({{0.74, 0.9}, {0.84, 0.92}}, 0xE8C9A0, 0.03);
}

void gear(const Context& c) {
  Pen p = pen(c, 1.0);
  cairo_t* cr = p.cr;
  Point o = p.pt(0.5, 0.5);
  double R = p.r.w * 0.48, r = p.r.w * 0.36;
  for (int i = 0; i < 16; ++i) {
    double a = i * std::numbers::pi / 8, rad = (i / 2) % 2 ? r : R;
    double a0 = a - std::numbers::pi / 16;
    double a1 = a + std::numbers::pi / 16;
    if (i == 0) cairo_move_to(cr, o.x + rad * std::cos(a0), o.y + rad * std::sin(a0));
    cairo_arc(cr, o.x, o.y, rad, a0, a1);
  }
  cairo_close_path(cr);
  p.oval(0.36, 0.36, 0.28, 0.28);
  p.fill(tint(c, kSteel), true);
}

// A weight; variants 1 to 4 grow from small to the full box, standing on its
// floor, so a set of weights reads by size as well as by the mark on it.
void weight(const Context& c) {
  Pen p = pen(c, 1.1);
  if (int v = c.look.variant; v >= 1 && v <= 4) {
    double k = 0.55 + 0.15 * (v - 1), w = p.r.w * k, h = p.r.h * k;
    p.r = {p.r.x + (p.r.w - w) / 2, p.r.y + p.r.h - h, w, h};
  }
  p.stroke({{0.35, 0.25}, {0.4, 0.05}, {0.6, 0.05}, {0.65, 0.25}}, kIron, 0.07);
  p.poly({{0.2, 0.22}, {0.8, 0.22}, {1.0, 1.0}, {0.0, 1.0}});
  p.fill(tint(c, kIron));
  p.mark(c.look.texts.empty() ? "kg" : c.frameText(), 0.2, 0.45, 0.6, 0.4, palette::kParchment);
}

void pin(const Context& c) {
  Pen p = tilted(c, 4.5, kAcross);
  p.poly({{0.18, 0.38}, {1.0, 0.5}, {0.18, 0.62}});
  p.fill(kSteel);
  p.oval(0.0, 0.1, 0.22, 0.8);
  p.fill(tint(c, kRed));
  p.shine(0.04, 0.2, 0.08, 0.25, 0.6);
}

void needle(const Context& c) {
  Pen p = tilted(c, 8, kAcross);
  Colour steel = tint(c, kSteel);
  // A long thin shank to a sharp point, with its eye at the blunt end.
  p.poly({{0.0, 0.36}, {0.86, 0.4}, {1.0, 0.5}, {0.86, 0.6}, {0.0, 0.64}});
  p.fill(steel);
  p.oval(p.at(0.04, 0.42, 0.12, 0.16), darker(steel, 0.5));
}

void hook(const Context& c) {
  Pen p = pen(c, 0.6);
  Colour metal = tint(c, kSteel);
  cairo_t* cr = p.cr;
  // An eye at the top, the shank, and the bend ending in a point.
  Point top = p.pt(0.62, 0.26), bend = p.pt(0.42, 0.7);
  double rad = p.r.w * 0.22;
  cairo_move_to(cr, top.x, top.y);
  cairo_line_to(cr, top.x, bend.y);
  cairo_arc(cr, bend.x, bend.y, rad, 0, std::numbers::pi);
  cairo_line_to(cr, bend.x - rad, bend.y - p.r.h * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (auto [width, colour] : {std::pair{0.2, darker(metal, 0.6)}, {0.13, metal}}) {
    setColour(cr, colour);
    cairo_set_line_width(cr, p.r.w * width);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
  p.oval(0.44, 0.02, 0.36, 0.22);
  p.oval(0.54, 0.08, 0.16, 0.1);
  p.fill(metal, true);
}

void knob(const Context& c) {
  // A grip turned on a square spindle, seen a little from above.
  Pen p = pen(c, 1.0);
  Colour grip = tint(c, kIron);
  p.box(0.42, 0.66, 0.16, 0.32);
  p.fill(kSteel);
  p.box(0.1, 0.3, 0.8, 0.3);
  p.oval(0.1, 0.44, 0.8, 0.3);
  p.merge(darker(grip, 0.15));
  for (double x : {0.2, 0.32, 0.44, 0.56, 0.68, 0.8})
    p.stroke({{x, 0.46}, {x, 0.66}}, darker(grip, 0.45), 0.02);
  p.oval(0.1, 0.14, 0.8, 0.32);
  p.fill(lighter(grip, 0.2));
  p.stroke({{0.5, 0.3}, {0.5, 0.18}}, palette::kParchment, 0.05);
}

void zipOpener(const Context& c) {
  // A zip: its two tapes joined by interlocking teeth above the slider and
  // parting below it, the pull tab hanging from the slider.
  Pen p = pen(c, 0.8);
  Colour m = tint(c, 0x708090);
  p.poly({{0.3, 0.0}, {0.5, 0.0}, {0.5, 0.34}, {0.14, 1.0}, {0.0, 1.0}, {0.3, 0.34}});
  p.fill(kInk);
  p.poly({{0.5, 0.0}, {0.7, 0.0}, {0.7, 0.34}, {1.0, 1.0}, {0.86, 1.0}, {0.5, 0.34}});
  p.fill(darker(kInk, 0.1));
  for (int k = 0; k < 6; ++k) {
    double y = 0.01 + k * 0.05;
    p.box(k % 2 ? 0.44 : 0.38, y, 0.18, 0.035);
    p.fill(kSteel);
  }
  for (int k = 0; k < 4; ++k) {
    double t = 0.44 + k * 0.14, dx = (t - 0.34) * 0.44;
    p.box(0.36 - dx, t, 0.1, 0.035);
    p.box(0.54 + dx, t + 0.05, 0.1, 0.035);
    p.fill(kSteel);
  }
  p.box(0.28, 0.3, 0.44, 0.16, 0.3);
  p.fill(m);
  p.box(0.38, 0.4, 0.24, 0.56, 0.4);
  p.box(0.44, 0.7, 0.12, 0.16, 0.5);
  p.fill(lighter(m, 0.2), true);
}

void cutter(const Context& c) {
  // A box cutter: a ridged handle and a short slanted blade.
  Pen p = tilted(c, 3.6, kAcross);
  p.poly({{0.62, 0.34}, {0.84, 0.34}, {1.0, 0.5}, {0.62, 0.62}});
  p.fill(kSteel);
  p.box(0.0, 0.28, 0.66, 0.44, 0.3);
  p.fill(tint(c, kRed));
  for (double x : {0.14, 0.24, 0.34}) p.line({{x, 0.34}, {x, 0.66}}, kInk);
}

void plank(const Context& c) {
  Pen p = tilted(c, 4.2, kAcross);
  Colour wood = tint(c, palette::kWoodLight);
  p.box(0.0, 0.24, 1.0, 0.52, 0.08);
  p.fill(wood);
  p.line({{0.06, 0.4}, {0.6, 0.42}, {0.94, 0.38}}, darker(wood, 0.25));
  p.line({{0.1, 0.58}, {0.9, 0.6}}, darker(wood, 0.25));
  p.oval(0.7, 0.44, 0.1, 0.12);
  p.fill(darker(wood, 0.3));
}

void pencil(const Context& c) {
  // A yellow pencil: a sharpened point at one end, a pink eraser at the other.
  Pen p = tilted(c, 5.0, kAcross);
  Colour body = tint(c, 0xF2C230);
  p.box(0.14, 0.3, 0.66, 0.4);
  p.fill(body);
  p.line({{0.14, 0.5}, {0.8, 0.5}}, darker(body, 0.3));
  p.poly({{0.8, 0.3}, {1.0, 0.5}, {0.8, 0.7}}, 0xE8C9A0);
  p.poly({{0.93, 0.43}, {1.0, 0.5}, {0.93, 0.57}}, kInk);
  p.box(0.08, 0.3, 0.08, 0.4);
  p.fill(kSteel);
  p.box(0.0, 0.3, 0.09, 0.4, 0.3);
  p.fill(0xE89AA8);
}

// A squat can with a long thin spout and a handle at the back.
void oilCan(const Context& c) {
  Pen p = pen(c, 1.2);
  Colour metal = tint(c, kSteel);
  p.stroke({{0.55, 0.5}, {0.98, 0.12}}, darker(metal, 0.2), 0.05);
  p.arch(0.22, 0.5, 0.16, darker(metal, 0.3), 3);
  p.oval(0.08, 0.42, 0.62, 0.56);
  p.fill(metal);
  p.box(0.3, 0.34, 0.18, 0.1, 0.3);
  p.fill(darker(metal, 0.25));
  p.shine(0.16, 0.5, 0.16, 0.14);
}

// A white paper roll with its tan filter.
void cigarette(const Context& c) {
  Pen p = tilted(c, 6.0, kAcross);
  p.box(0.0, 0.3, 0.74, 0.4, 0.3);
  p.fill(tint(c, 0xF5F5F5));
  p.box(0.74, 0.3, 0.26, 0.4, 0.3);
  p.fill(0xD9A066);
  p.line({{0.74, 0.3}, {0.74, 0.7}}, darker(0xD9A066, 0.3));
}

void plunger(const Context& c) {
  // A rubber cup on a wooden handle.
  Pen p = pen(c, 0.6);
  p.stroke({{0.5, 0.02}, {0.5, 0.62}}, tint(c, palette::kWoodLight), 0.12);
  p.poly({{0.08, 0.94}, {0.2, 0.62}, {0.8, 0.62}, {0.92, 0.94}});
  p.fill(kRed);
  p.rim(0.08, 0.88, 0.84, 0.1, darker(kRed, 0.35));
}

// A bow's limbs: thick at the wrapped grip, tapering to their tips.
void limbs(const Pen& p, Colour wood) {
  p.stroke({{0.3, 0.04}, {0.56, 0.14}, {0.72, 0.32}}, darker(wood, 0.4), 0.1);
  p.stroke({{0.72, 0.68}, {0.56, 0.86}, {0.3, 0.96}}, darker(wood, 0.4), 0.1);
  p.stroke({{0.3, 0.04}, {0.56, 0.14}, {0.72, 0.32}}, wood, 0.07);
  p.stroke({{0.72, 0.68}, {0.56, 0.86}, {0.3, 0.96}}, wood, 0.07);
  p.stroke({{0.72, 0.28}, {0.8, 0.5}, {0.72, 0.72}}, darker(wood, 0.4), 0.18);
  p.stroke({{0.72, 0.28}, {0.8, 0.5}, {0.72, 0.72}}, wood, 0.15);
  p.box(0.7, 0.4, 0.17, 0.2, 0.3);
  p.fill(palette::kWoodDark);
  for (double y : {0.45, 0.5, 0.55}) p.line({{0.71, y}, {0.86, y}}, darker(palette::kWoodDark, 0.4));
}

// A bow unstrung: its string hangs loose from the top tip.
void bow(const Context& c) {
  Pen p = pen(c, 0.6);
  Colour wood = tint(c, palette::kWoodLight);
  limbs(p, wood);
  p.line({{0.3, 0.05}, {0.18, 0.3}, {0.28, 0.55}, {0.16, 0.8}}, 0xEFE6D2, 1.2);
}

// The bow strung, an arrow on the string.
void strungBow(const Context& c) {
  Pen p = pen(c, 0.6);
  limbs(p, tint(c, palette::kWoodLight));
  p.stroke({{0.3, 0.02}, {0.3, 0.98}}, 0xEFE6D2, 0.03);
  p.stroke({{0.05, 0.5}, {0.95, 0.5}}, darker(tint(c, palette::kWoodLight), 0.3), 0.04);
  p.poly({{0.95, 0.44}, {1.0, 0.5}, {0.95, 0.56}}, kSteel);
}

void arrow(const Context& c) {
  Pen p = tilted(c, 3.0, kAcross);
  p.stroke({{0.08, 0.5}, {0.84, 0.5}}, tint(c, palette::kWoodLight), 0.22);
  p.poly({{0.76, 0.1}, {1.0, 0.5}, {0.76, 0.9}}, kSteel);
  p.poly({{0.0, 0.05}, {0.26, 0.5}, {0.0, 0.95}, {0.12, 0.5}}, kRed);
}

// A horn to blow: a band curving up and over from its mouthpiece, widening
// to its open mouth, bound with rings.
void horn(const Context& c) {
  Pen p = pen(c, 1.4);
  Colour bone = tint(c, kBone);
  cairo_t* cr = p.cr;
  constexpr int kSteps = 24;
  constexpr double a0 = 3.35, a1 = 5.85;
  auto along = [&](double t, double side) {
    double a = a0 + (a1 - a0) * t, w = 0.03 + 0.17 * t * t;
    return p.pt(0.5 + (0.34 + side * w) * std::cos(a), 1.0 + (0.8 + side * w) * std::sin(a));
  };
  for (int k = 0; k <= kSteps; ++k) {
    Point q = along(double(k) / kSteps, 1);
    k ? cairo_line_to(cr, q.x, q.y) : cairo_move_to(cr, q.x, q.y);
  }
  for (int k = kSteps; k >= 0; --k) {
    Point q = along(double(k) / kSteps, -1);
    cairo_line_to(cr, q.x, q.y);
  }
  cairo_close_path(cr);
  p.fill(bone);
  for (double t : {0.3, 0.55, 0.8}) {
    Point a = along(t, 1), b = along(t, -1);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    setColour(cr, palette::kGoldDark);
    cairo_set_line_width(cr, p.outline * 2);
    cairo_stroke(cr);
  }
  Point m0 = along(1, 1), m1 = along(1, -1);
  cairo_move_to(cr, m0.x, m0.y);
  cairo_line_to(cr, m1.x, m1.y);
  setColour(cr, darker(bone, 0.6));
  cairo_set_line_width(cr, p.outline * 3);
  cairo_stroke(cr);
  Point tip = along(0, 0);
  cairo_arc(cr, tip.x, tip.y, p.r.h * 0.06, 0, 2 * std::numbers::pi);
  setColour(cr, kGold);
  cairo_fill(cr);
}

// Four links of iron chain.
void chain(const Context& c) {
  Pen p = tilted(c, 2.4, kAcross);
  for (int k = 0; k < 4; ++k) {
    p.oval(0.02 + k * 0.24, k % 2 ? 0.3 : 0.15, 0.3, k % 2 ? 0.4 : 0.7);
    p.oval(0.08 + k * 0.24, k % 2 ? 0.4 : 0.3, 0.18, k % 2 ? 0.2 : 0.4);
    p.fill(tint(c, kIron), true);
  }
}

constexpr PictureEntry kTools[] = {
    {Picture::Needle, needle, onSurface(3.7, 4.2)},
    {Picture::Key, key, onSurface(6.7, 7.2)},
    {Picture::Axe, axe, onSurface(69.4, 74.1)},
    {Picture::Hammer, hammer, onSurface(30.8, 32.6)},
    {Picture::Screwdriver, screwdriver, onSurface(17.6, 19.3)},
    {Picture::Chisel, chisel, onSurface(17.4, 19.1)},
    {Picture::Knife, knife, onSurface(19.1, 21)},
    {Picture::Sword, sword, onSurface(69.3, 78.6)},
    {Picture::Spade, spade, onSurface(93.7, 101.3)},
    {Picture::Stick, stick, onSurface(66.7, 74.1)},
    {Picture::Scissors, scissors, onSurface(18, 14.4)},
    {Picture::Wrench, wrench, onSurface(22.1, 24.2)},
    {Picture::Pliers, pliers, onSurface(20, 12)},
    {Picture::Saw, saw, onSurface(46.9, 50.7)},
    {Picture::Brush, brush, onSurface(17.6, 19.3)},
    {Picture::Paint, paint_, onSurface(15, 15)},
    {Picture::SprayCan, sprayCan, onSurface(20, 10)},
    {Picture::Magnet, magnet, onSurface(10, 10)},
    {Picture::Ladder, ladder, onFloor(200, 110)},
    {Picture::Bucket, bucket, onFloor(30, 30)},
    {Picture::Rope, rope, onSurface(30, 36)},
    {Picture::Gear, gear, onSurface(10, 10)},
    {Picture::Weight, weight, onSurface(15, 16.5)},
    {Picture::Pin, pin, onSurface(4.1, 4.5)},
    {Picture::Hook, hook, onSurface(10, 6)},
    {Picture::Knob, knob, onSurface(5, 5)},
    {Picture::ZipOpener, zipOpener, onSurface(4, 2.2)},
    {Picture::Cutter, cutter, onSurface(12.8, 14.2)},
    {Picture::Plank, plank, onSurface(82.5, 91.9)},
    {Picture::Pencil, pencil, onSurface(14.3, 16.1)},
    {Picture::OilCan, oilCan, onSurface(15, 18)},
    {Picture::Cigarette, cigarette, onSurface(6.2, 7)},
    {Picture::Plunger, plunger, onSurface(45, 27)},
    {Picture::Wire, wire, onSurface(15, 18)},
    {Picture::Paste, paste, onSurface(5, 12)},
    {Picture::Bow, bow, onSurface(60, 36)},
    {Picture::StrungBow, strungBow, onSurface(60, 36)},
    {Picture::Arrow, arrow, onSurface(62.9, 68.6)},
    {Picture::Horn, horn, onSurface(20, 20)},
    {Picture::Chain, chain, onSurface(38.5, 41.4)},
};

}  // namespace

std::span<const PictureEntry> toolPictures() { return kTools; }

}  // namespace platform::art
