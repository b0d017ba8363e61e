// Control pictures: what a player turns, flips, presses or unlocks. Frame 1 is
// off (up, shut); the last frame is on (pressed, open).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;
using palette::kGold;
using palette::kInk;

// A control keeps the proportions of the look it stands in, within reason.
double aspectOf(const Context& c, double lo, double hi) {
  return c.box.h > 0 ? std::clamp(c.box.w / c.box.h, lo, hi) : 1;
}

// The mark a control shows written on it, from its per-frame texts only: a
// caption is the control's name, said by the hover name, not painted on it.
const std::string& shownText(const Context& c) {
  static const std::string none;
  return c.look.texts.empty() ? none : c.frameText();
}

void lamp(const Pen& p, double x, double y, double s, bool on) {
  p.oval(x, y, s, s);
  p.flat(on ? palette::kLamp : palette::kOff);
  if (on) p.shine(x + s * 0.2, y + s * 0.15, s * 0.35, s * 0.3, 0.6);
}

void screws(const Pen& p, double inset) {
  for (double x : {inset, 1 - inset})
    for (double y : {inset, 1 - inset}) {
      p.oval(x - 0.04, y - 0.04, 0.08, 0.08);
      setColour(p.cr, kIron);
      cairo_fill(p.cr);
    }
}

void dial(const Context& c) {
  Pen p = pen(c, aspectOf(c, 0.6, 1.4));
  std::size_t i = static_cast<std::size_t>(c.frame - 1);
  bool colour = i < c.look.swatches.size();
  Colour face = colour ? c.look.swatches[i] : c.look.fill == Look{}.fill ? palette::kParchment : c.look.fill;
  p.box(0.0, 0.0, 1.0, 1.0, 0.2);
  p.fill(kSteel);
  // Chevrons above and below: it turns when tapped.
  for (auto [tip, base] : {std::pair{0.02, 0.1}, {0.98, 0.9}}) {
    p.poly({{0.38, base}, {0.62, base}, {0.5, tip}});
    setColour(p.cr, kIron);
    cairo_fill(p.cr);
  }
  p.box(0.08, 0.12, 0.84, 0.76, 0.14);
  colour ? p.flat(face) : p.fill(face);
  p.box(0.1, 0.14, 0.8, 0.14, 0.5);
  setColour(p.cr, 0xFFFFFF, 0.25);
  cairo_fill(p.cr);
  Rect win = p.at(0.1, 0.16, 0.8, 0.68);
  text(p.cr, markText(c), win,
       {.size = std::max(c.look.fontSize, std::min(win.h * 0.8, win.w * 0.7)),
        .ink = contrastInk(face),
        .bold = true});
}

void lever(const Context& c) {
  Pen p = pen(c, 0.8);
  double on = c.progress();
  p.box(0.1, 0.72, 0.8, 0.26, 0.2);
  p.fill(kIron);
  lamp(p, 0.72, 0.8, 0.12, on >= 1);
  // The arm swings from the left (off) to the right (on) about its pivot.
  double a = (-32 + 64 * on) * std::numbers::pi / 180, len = 0.55;
  Point pivot{0.5, 0.82}, end{0.5 + len * std::sin(a) * p.r.h / p.r.w, 0.82 - len * std::cos(a)};
  p.stroke({pivot, end}, kInk, 0.09);
  p.stroke({pivot, end}, kSteel, 0.05);
  p.oval(end.x - 0.12, end.y - 0.1, 0.24, 0.2);
  p.fill(tint(c, kRed));
  p.oval(0.4, 0.76, 0.2, 0.16);
  p.fill(kSteel);
}

void switch_(const Context& c) {
  Pen p = pen(c, 0.7);
  bool on = c.progress() >= 1;
  p.box(0.02, 0.02, 0.96, 0.96, 0.12);
  p.fill(tint(c, 0xEFE9DC));
  p.box(0.26, 0.14, 0.48, 0.72, 0.2);
  setColour(p.cr, darker(0xEFE9DC, 0.35));
  cairo_fill(p.cr);
  // The rocker: the half pressed in is dark, the raised half light.
  p.box(0.3, on ? 0.18 : 0.5, 0.4, 0.32, 0.2);
  p.fill(0xFFFFFF);
  p.box(0.3, on ? 0.5 : 0.18, 0.4, 0.32, 0.2);
  p.fill(0xB8B0A0);
  p.mark(on ? "ON" : "OFF", 0.3, on ? 0.24 : 0.56, 0.4, 0.18, kInk);
  lamp(p, 0.44, 0.87, 0.1, on);
}

void pushButton(const Context& c) {
  Pen p = pen(c, aspectOf(c, 0.8, 1.25));
  bool down = c.progress() >= 1;
  Colour cap = tint(c, kRed);
  p.oval(0.0, 0.44, 1.0, 0.54);
  p.fill(kIron);
  // Pressed, the cap sinks into its housing.
  double top = down ? 0.2 : 0.02;
  p.box(0.12, top + 0.28, 0.76, 0.44 - top);
  p.fill(darker(cap, 0.3));
  p.oval(0.12, top, 0.76, 0.56);
  p.fill(down ? darker(cap, 0.2) : cap);
  const std::string& mark = markText(c);
  if (mark.empty() && !down) p.shine(0.26, top + 0.06, 0.3, 0.14);
  p.mark(mark, 0.18, top + 0.06, 0.64, 0.44, palette::kParchment);
}

void wheel(const Context& c) {
  Pen p = pen(c, 1.0);
  double turn = c.progress() * std::numbers::pi / 2;
  for (int i = 0; i < 3; ++i) {
    double a = turn + i * std::numbers::pi / 3;
    double dx = std::cos(a) * 0.42, dy = std::sin(a) * 0.42;
    p.stroke({{0.5 - dx, 0.5 - dy}, {0.5 + dx, 0.5 + dy}}, kIron, 0.07);
  }
  p.oval(0.03, 0.03, 0.94, 0.94);
  p.oval(0.13, 0.13, 0.74, 0.74);
  p.fill(tint(c, kRed), true);
  p.oval(0.38, 0.38, 0.24, 0.24);
  p.fill(kSteel);
}

void keypad(const Context& c) {
  Pen p = pen(c, 0.75);
  p.box(0.0, 0.0, 1.0, 1.0, 0.08);
  p.fill(tint(c, 0x4A525A));
  p.box(0.1, 0.05, 0.8, 0.17, 0.1);
  p.fill(0xB9D8A8);
  p.mark(shownText(c), 0.12, 0.06, 0.76, 0.15, kInk);
  static const char* const kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
  for (int i = 0; i < 12; ++i) {
    double x = 0.1 + (i % 3) * 0.28, y = 0.28 + (i / 3) * 0.175;
    p.box(x, y, 0.24, 0.15, 0.2);
    p.fill(palette::kParchment);
    p.mark(kKeys[i], x, y + 0.01, 0.24, 0.13, kInk);
  }
}

void padlock(const Context& c) {
  // A combination lock may be wide, to carry its dials.
  Pen p = pen(c, aspectOf(c, 0.8, 1.8));
  bool open = c.progress() >= 1;
  cairo_t* cr = p.cr;
  // The shackle, sized by the shorter side: lifted and turned aside when open.
  double s = std::min(p.r.w, p.r.h), R = s * 0.3;
  Point o = p.pt(0.5, 0.0);
  o.y += R + s * (open ? 0.07 : 0.19);
  double legs = p.r.y + p.r.h * 0.5;
  double left = o.x - R, right = o.x + R;
  cairo_move_to(cr, left, legs);
  cairo_arc(cr, o.x, o.y, R, std::numbers::pi, 2 * std::numbers::pi);
  cairo_line_to(cr, right, open ? o.y + s * 0.06 : legs);
  for (auto [width, colour] : {std::pair{0.13, kIron}, {0.07, kSteel}}) {
    setColour(cr, colour);
    cairo_set_line_width(cr, s * width);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
  p.box(0.04, 0.44, 0.92, 0.54, 0.14);
  p.fill(tint(c, kGold));
  const std::string& code = shownText(c);
  if (!code.empty()) {
    p.mark(code, 0.1, 0.54, 0.8, 0.34, kInk);
    return;
  }
  if (p.r.w > p.r.h * 1.2) return;  // a wide one is a combination lock: its dials stand on its front
  p.oval(0.42, 0.58, 0.16, 0.14);
  p.poly({{0.46, 0.66}, {0.54, 0.66}, {0.57, 0.86}, {0.43, 0.86}});
  setColour(cr, kInk);
  cairo_fill(cr);
}

void keyhole(const Context& c) {
  Pen p = pen(c, 0.55);
  p.box(0.02, 0.02, 0.96, 0.96, 0.5);
  p.fill(tint(c, kGold));
  p.oval(0.3, 0.26, 0.4, 0.24);
  p.poly({{0.4, 0.42}, {0.6, 0.42}, {0.66, 0.76}, {0.34, 0.76}});
  setColour(p.cr, kInk);
  cairo_fill(p.cr);
}

void slot(const Context& c) {
  Pen p = pen(c, aspectOf(c, 0.6, 1.6));
  p.box(0.02, 0.02, 0.96, 0.96, 0.1);
  p.fill(tint(c, kSteel));
  screws(p, 0.1);
  // Filled on its last frame: what went in shows its rim above the slit.
  if (c.total > 1 && c.progress() >= 1) {
    p.oval(0.26, 0.16, 0.48, 0.48);
    p.fill(kGold);
  }
  p.box(0.22, 0.42, 0.56, 0.16, 0.5);
  setColour(p.cr, kInk);
  cairo_fill(p.cr);
  p.stroke({{0.24, 0.62}, {0.76, 0.62}}, 0xFFFFFF, 0.015);
}

// A stick on a square base with a ball on top and a fire button beside it.
void joystick(const Context& c) {
  Pen p = pen(c, 0.9);
  p.box(0.08, 0.62, 0.84, 0.32, 0.15);
  p.fill(kIron);
  p.stroke({{0.45, 0.7}, {0.52, 0.22}}, kInk, 0.1);
  p.stroke({{0.45, 0.7}, {0.52, 0.22}}, kSteel, 0.06);
  p.oval(0.36, 0.06, 0.32, 0.28);
  p.fill(tint(c, kRed));
  p.shine(0.42, 0.1, 0.12, 0.08, 0.6);
  p.oval(0.7, 0.7, 0.14, 0.12);
  p.fill(kGold);
}

void handle(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour metal = tint(c, kGold);
  p.oval(0.14, 0.14, 0.72, 0.72);
  p.fill(darker(metal, 0.15));
  p.oval(0.26, 0.26, 0.48, 0.48);
  p.fill(metal);
  p.shine(0.34, 0.3, 0.18, 0.12, 0.6);
  p.rim(0.0, 0.0, 1.0, 1.0, darker(metal, 0.3));
}

// A round dial whose needle sweeps from left to right across the frames.
void gauge(const Context& c) {
  Pen p = pen(c, 1.0);
  p.oval(0.02, 0.02, 0.96, 0.96);
  p.fill(kSteel);
  p.oval(0.1, 0.1, 0.8, 0.8);
  p.fill(palette::kParchment);
  const double cx = 0.5, cy = 0.55;
  for (int k = 0; k <= 8; ++k) {
    double a = std::numbers::pi * (1.1 - 1.2 * k / 8.0);
    p.stroke({{cx + 0.3 * std::cos(a), cy - 0.3 * std::sin(a)},
              {cx + 0.36 * std::cos(a), cy - 0.36 * std::sin(a)}},
             kInk, 0.02);
  }
  double a = std::numbers::pi * (1.1 - 1.2 * std::clamp(c.progress(), 0.0, 1.0));
  p.stroke({{cx, cy}, {cx + 0.34 * std::cos(a), cy - 0.34 * std::sin(a)}}, 0xB8362C, 0.035);
  p.oval(cx - 0.05, cy - 0.05, 0.1, 0.1);
  p.fill(kIron);
}

// A gauge whose second frame is the one to catch: a green band marks where
// the needle stands then.
void timingGauge(const Context& c) {
  gauge(c);
  Pen p = pen(c, 1.0);
  const double cx = 0.5, cy = 0.55;
  double at = c.total > 1 ? 1.0 / double(c.total - 1) : 0;
  for (double d : {-0.06, 0.0, 0.06}) {
    double a = std::numbers::pi * (1.1 - 1.2 * (at + d / 1.2));
    p.stroke({{cx + 0.37 * std::cos(a), cy - 0.37 * std::sin(a)},
              {cx + 0.44 * std::cos(a), cy - 0.44 * std::sin(a)}},
             0x2ECC40, 0.05);
  }
}

constexpr PictureEntry kControls[] = {
    {Picture::Dial, dial, onWall(15, 15)},
    {Picture::Lever, lever, onWall(40, 32), 2},
    {Picture::Switch, switch_, onWall(12, 8.4), 2},
    {Picture::PushButton, pushButton, onWall(10, 10), 2},
    {Picture::Wheel, wheel, onWall(40, 40), 2},
    {Picture::Keypad, keypad, onWall(18, 13.5)},
    {Picture::Padlock, padlock, onSurface(10, 10), 2},
    {Picture::Keyhole, keyhole, onWall(8, 4.4)},
    {Picture::Slot, slot, onWall(10, 10), 2},
    {Picture::Handle, handle, onWall(15, 15)},
    {Picture::Gauge, gauge, onWall(20, 20), 2},
    {Picture::TimingGauge, timingGauge, onWall(20, 20), 2},
    {Picture::Joystick, joystick, onSurface(20, 18)},
};

}  // namespace

std::span<const PictureEntry> controlPictures() { return kControls; }

}  // namespace platform::art
