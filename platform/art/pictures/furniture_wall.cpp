// Things on the walls, and the machines: what hangs, shines or shows a screen.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/art/pictures/furniture.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

using palette::kWood, palette::kWoodDark, palette::kWoodLight;

namespace {

// What a sign-like object shows written on it: the frame's text, or the
// caption of a look that is not a hot spot (a hot spot's caption is its name).
std::string writing(const Context& c) {
  if (!c.look.texts.empty()) return c.frameText();
  return c.look.kind == LookKind::HotSpot ? std::string() : c.look.caption;
}

// Written large: on one line when that reads at a fair size, else wrapped.
void write(const Pen& p, const std::string& s, Rect in, Colour ink) {
  if (s.empty()) return;
  double line =
      s.find('\n') == std::string::npos ? in.w / std::max(1.0, textWidth(p.cr, s, 10, true)) * 10 : 0;
  double size = line >= 12 ? std::min(line, in.h * 0.6) : std::min(20.0, in.h * 0.35);
  text(p.cr, s, line >= 12 ? Rect{in.x + in.w / 2, in.y, 0, in.h} : in,
       {.size = size, .ink = ink, .bold = true});
}

// A window frame with four panes and a sky behind them.
void panes(const Pen& p, Rect w) {
  p.box(w, kWoodLight);
  Rect glass = inset(w, std::min(w.w, w.h) * 0.08);
  p.box(glass, tone::kGlass);
  p.glint(glass);
  setColour(p.cr, kWoodLight);
  cairo_set_line_width(p.cr, std::max(p.outline * 1.5, w.w * 0.04));
  cairo_move_to(p.cr, glass.x + glass.w / 2, glass.y);
  cairo_line_to(p.cr, glass.x + glass.w / 2, glass.y + glass.h);
  cairo_move_to(p.cr, glass.x, glass.y + glass.h / 2);
  cairo_line_to(p.cr, glass.x + glass.w, glass.y + glass.h / 2);
  cairo_stroke(p.cr);
}

// A dark screen with a shine on its glass, in a case.
void screen(const Pen& p, Rect caseRect, Rect glass) {
  p.rounded(caseRect, 0.08, palette::kInk);
  p.box(glass, darker(palette::kAccent, 0.5));
  p.glint(glass);
}

}  // namespace

void drawMirror(const Context& c) {
  Pen p = fullPen(c, 0.7);
  p.oval(p.r, palette::kGold);
  Rect glass = p.at(0.1, 0.08, 0.8, 0.84);
  p.oval(glass, lighter(tone::kGlass, 0.3));
  p.glint(p.at(0.15, 0.12, 0.7, 0.6));
}

void drawWindow(const Context& c) {
  Pen p = fullPen(c, 0.85);
  panes(p, p.at(0, 0, 1, 0.9));
  p.box(p.at(0, 0.88, 1, 0.12), kWood);
}

void drawCurtain(const Context& c) {
  Pen p = fullPen(c, 0.9);
  double open = c.progress();
  panes(p, p.at(0.12, 0.1, 0.76, 0.8));
  // Each drape covers half the window when closed and gathers at its side when open.
  double w = 0.5 * (1 - 0.72 * open);
  for (bool left : {true, false}) {
    double x0 = left ? 0 : 1, x1 = left ? w : 1 - w, sway = 0.04 * open * (left ? 1 : -1);
    p.poly({{x0, 0.06}, {x1, 0.06}, {x1 - sway, 0.55}, {x1, 1}, {x0, 1}}, tone::kCloth);
    for (double f : {0.33, 0.66}) {
      double x = x0 + (x1 - x0) * f;
      p.line({{x, 0.1}, {x, 0.96}}, darker(tone::kCloth, 0.35), 0.7);
    }
  }
  p.rounded(p.at(0, 0, 1, 0.06), 0.5, palette::kGoldDark);
}

void drawLamp(const Context& c) {
  Pen p = fullPen(c, 0.6);
  bool lit = c.progress() >= 1;
  if (lit) {
    // The light: a soft glow around the shade, kept inside the lamp's box.
    for (double k : {0.3, 0.22, 0.14}) {
      ellipse(p.cr, p.at(0.5 - k * 1.6, 0.29 - k * 0.9, k * 3.2, k * 1.8));
      setColour(p.cr, palette::kLamp, 0.18);
      cairo_fill(p.cr);
    }
  }
  p.shadow();
  p.line({{0.5, 0.4}, {0.5, 0.92}}, tone::kIron, 1.6);
  p.poly({{0.3, 0.98}, {0.34, 0.9}, {0.66, 0.9}, {0.7, 0.98}}, tone::kIron);
  if (lit) p.oval(p.at(0.42, 0.34, 0.16, 0.12), lighter(palette::kLamp, 0.5));
  p.poly({{0.22, 0.4}, {0.34, 0.1}, {0.66, 0.1}, {0.78, 0.4}}, lit ? palette::kLamp : palette::kOff);
}

void drawClock(const Context& c) {
  Pen p = fullPen(c, 1);
  p.oval(p.r, kWood);
  Rect face = p.at(0.1, 0.1, 0.8, 0.8);
  p.oval(face, palette::kParchment);
  Point mid = p.pt(0.5, 0.5);
  for (int h = 0; h < 12; ++h) {
    double a = h * std::numbers::pi / 6, r0 = h % 3 ? 0.34 : 0.3;
    p.line({{0.5 + r0 * std::sin(a), 0.5 - r0 * std::cos(a)},
            {0.5 + 0.37 * std::sin(a), 0.5 - 0.37 * std::cos(a)}},
           palette::kInk, h % 3 ? 0.7 : 1.2);
  }
  // Ten past ten.
  p.line({{0.5, 0.5}, {0.33, 0.38}}, palette::kInk, 1.8);
  p.line({{0.5, 0.5}, {0.72, 0.36}}, palette::kInk, 1.2);
  p.knob(mid, 0.04);
}

void drawPainting(const Context& c) {
  Pen p = pen(c, 1.3);
  p.box(p.r, palette::kGold);
  Rect canvas = p.at(0.08, 0.1, 0.84, 0.8);
  std::string words = c.look.texts.empty() ? std::string() : c.frameText();
  if (!words.empty()) {
    p.box(canvas, palette::kParchment);
    write(p, words, inset(canvas, canvas.h * 0.1), c.look.ink);
    return;
  }
  // A landscape: sky, sun, hills.
  p.box(canvas, lighter(tone::kGlass, 0.2));
  p.oval(p.at(0.64, 0.18, 0.14, 0.2), palette::kLamp);
  p.poly({{0.08, 0.9}, {0.08, 0.6}, {0.35, 0.38}, {0.6, 0.62}, {0.92, 0.5}, {0.92, 0.9}}, tone::kLeaf);
}

void drawPoster(const Context& c) {
  Pen p = fullPen(c, 0.72);
  p.box(p.r, palette::kParchment);
  std::string words = writing(c);
  if (!words.empty()) {
    write(p, words, p.at(0.08, 0.08, 0.84, 0.84), c.look.ink);
  } else {
    p.oval(p.at(0.25, 0.12, 0.5, 0.36), palette::kAccent);
    for (double y : {0.6, 0.7, 0.8}) p.line({{0.15, y}, {0.85, y}}, palette::kWoodDark, 1);
  }
  for (double x : {0.06, 0.94}) p.knob(p.pt(x, 0.04), 0.03);
}

void drawBoard(const Context& c) {
  Pen p = fullPen(c, 1.5);
  p.box(p.r, kWood);
  Rect slate = p.at(0.06, 0.08, 0.88, 0.8);
  p.box(slate, 0x2F4A3A);
  std::string words = writing(c);
  if (!words.empty()) {
    write(p, words, inset(slate, slate.h * 0.1), palette::kParchment);
  } else {
    p.line({{0.15, 0.3}, {0.3, 0.22}, {0.45, 0.32}, {0.6, 0.24}}, palette::kParchment, 0.9);
    p.line({{0.15, 0.55}, {0.75, 0.55}}, palette::kParchment, 0.9);
  }
  p.box(p.at(0.2, 0.86, 0.6, 0.06), kWoodLight);
}

void drawTv(const Context& c) {
  Pen p = fullPen(c, 1.3);
  p.shadow();
  p.line({{0.3, 0.82}, {0.22, 0.98}}, palette::kInk, 1.5);
  p.line({{0.7, 0.82}, {0.78, 0.98}}, palette::kInk, 1.5);
  screen(p, p.at(0, 0.05, 1, 0.8), p.at(0.06, 0.11, 0.88, 0.68));
}

void drawComputer(const Context& c) {
  Pen p = fullPen(c, 1.2);
  p.shadow();
  p.poly({{0.4, 0.72}, {0.6, 0.72}, {0.64, 0.82}, {0.36, 0.82}}, tone::kIron);
  screen(p, p.at(0.12, 0, 0.76, 0.72), p.at(0.17, 0.05, 0.66, 0.56));
  p.poly({{0.08, 0.98}, {0.16, 0.86}, {0.84, 0.86}, {0.92, 0.98}}, tone::kMetal);
  for (double x : {0.25, 0.4, 0.55, 0.7}) p.line({{x, 0.9}, {x + 0.06, 0.9}}, palette::kInk, 0.7);
}

// A laptop: shut on its first frame (the lid down on its base), open after
// (the screen up behind the keyboard).
void drawLaptop(const Context& c) {
  Pen p = fullPen(c, 1.4);
  p.shadow();
  if (c.progress() <= 0) {
    p.poly({{0.04, 0.94}, {0.14, 0.62}, {0.86, 0.62}, {0.96, 0.94}}, darker(tone::kMetal, 0.1));
    p.poly({{0.06, 0.86}, {0.15, 0.58}, {0.85, 0.58}, {0.94, 0.86}}, tone::kSteel);
    p.oval(p.at(0.44, 0.66, 0.12, 0.1), lighter(tone::kSteel, 0.3));
    return;
  }
  screen(p, p.at(0.14, 0.02, 0.72, 0.6), p.at(0.19, 0.07, 0.62, 0.48));
  p.poly({{0.02, 0.96}, {0.12, 0.64}, {0.88, 0.64}, {0.98, 0.96}}, tone::kMetal);
  for (double y : {0.72, 0.8})
    for (double x = 0.2; x < 0.78; x += 0.1) p.line({{x, y}, {x + 0.05, y}}, palette::kInk, 0.8);
  p.box(p.at(0.38, 0.87, 0.24, 0.05), darker(tone::kMetal, 0.2));
}

void drawPhone(const Context& c) {
  Pen p = fullPen(c, 1.2);
  p.shadow();
  p.poly({{0.1, 0.95}, {0.2, 0.45}, {0.8, 0.45}, {0.9, 0.95}}, tone::kCloth);
  p.oval(p.at(0.35, 0.55, 0.3, 0.3), palette::kParchment);
  p.oval(p.at(0.45, 0.65, 0.1, 0.1), tone::kCloth);
  // The handset on its cradle.
  p.rounded(p.at(0.04, 0.22, 0.92, 0.16), 0.5, darker(tone::kCloth, 0.1));
  p.rounded(p.at(0, 0.2, 0.22, 0.24), 0.4, tone::kCloth);
  p.rounded(p.at(0.78, 0.2, 0.22, 0.24), 0.4, tone::kCloth);
}

void drawFan(const Context& c) {
  Pen p = fullPen(c, 1);
  p.line({{0.5, 0}, {0.5, 0.42}}, tone::kIron, 1.6);
  for (int i = 0; i < 3; ++i) {
    double a = i * 2 * std::numbers::pi / 3 + 0.3;
    double ca = std::cos(a), sa = std::sin(a), cb = std::cos(a + 0.45), sb = std::sin(a + 0.45);
    p.poly({{0.5 + 0.06 * ca, 0.5 + 0.06 * sa},
            {0.5 + 0.48 * ca, 0.5 + 0.48 * sa},
            {0.5 + 0.44 * cb, 0.5 + 0.44 * sb},
            {0.5 + 0.08 * cb, 0.5 + 0.08 * sb}},
           kWoodLight);
  }
  p.oval(p.at(0.4, 0.4, 0.2, 0.2), tone::kIron);
}

void drawPipe(const Context& c) {
  Pen p = fullPen(c, 1.6);
  p.box(p.at(0, 0.3, 0.7, 0.22), tone::kMetal);
  p.box(p.at(0.54, 0.3, 0.22, 0.7), tone::kMetal);
  for (Rect r : {p.at(0.15, 0.26, 0.07, 0.3), p.at(0.5, 0.7, 0.3, 0.08)}) p.box(r, tone::kIron);
  p.oval(p.at(0.48, 0.2, 0.34, 0.42), tone::kIron);
  p.box(p.at(0.62, 0.04, 0.06, 0.2), tone::kCloth);
  p.box(p.at(0.55, 0.02, 0.2, 0.06), tone::kCloth);
}

void drawCalendar(const Context& c) {
  Pen p = fullPen(c, 0.8);
  p.box(p.at(0, 0.06, 1, 0.94), lighter(palette::kParchment, 0.5));
  p.box(p.at(0, 0.06, 1, 0.2), tone::kRed);
  for (double x : {0.25, 0.75}) p.line({{x, 0}, {x, 0.12}}, tone::kIron, 2);
  std::string words = writing(c);
  if (!words.empty()) {
    write(p, words, p.at(0.06, 0.3, 0.88, 0.66), c.look.ink);
    return;
  }
  // A month of days, one of them ringed.
  for (int row = 0; row <= 4; ++row) {
    double y = 0.32 + row * 0.13;
    p.line({{0.08, y}, {0.92, y}}, darker(palette::kParchmentDark, 0.2), 0.7);
  }
  for (int col = 1; col < 7; ++col) {
    double x = 0.08 + col * 0.12;
    p.line({{x, 0.32}, {x, 0.84}}, darker(palette::kParchmentDark, 0.2), 0.7);
  }
  p.rim(0.44, 0.56, 0.16, 0.14, tone::kRed);
}

void drawSpeaker(const Context& c) {
  Pen p = fullPen(c, 0.7);
  p.shadow();
  p.rounded(p.at(0, 0, 1, 0.97), 0.06, tint(c, 0x3A3A40));
  // A small cone above a large one, `d` across (of the width); the area is 0.7 as wide as high.
  const std::array<std::array<double, 3>, 2> cones = {{{0.5, 0.25, 0.4}, {0.5, 0.66, 0.76}}};
  if (c.progress() < 1) {
    // The cloth cover, the cones showing through it, held by four screws.
    p.rounded(p.at(0.06, 0.04, 0.88, 0.88), 0.04, 0x2A2A30);
    for (double y = 0.1; y < 0.9; y += 0.05) p.line({{0.1, y}, {0.9, y}}, 0x3A3A42, 0.6);
    for (auto [x, y, d] : cones) p.rim(x - d / 2, y - d * 0.35, d, d * 0.7, 0x55555E);
    for (double x : {0.12, 0.88})
      for (double y : {0.09, 0.87}) p.dot(x, y, 0.06, tone::kSteel);
    return;
  }
  for (auto [x, y, d] : cones) {
    p.oval(p.at(x - d / 2, y - d * 0.35, d, d * 0.7), tone::kIron);
    p.oval(p.at(x - d * 0.34, y - d * 0.238, d * 0.68, d * 0.476), darker(tone::kIron, 0.55));
    p.oval(p.at(x - d * 0.1, y - d * 0.07, d * 0.2, d * 0.14), tone::kMetal);
  }
}

void drawPegRack(const Context& c) {
  // A board on the wall with pegs along it, for tools, hats or a bow to hang on.
  Pen p = fullPen(c, 1.8);
  Wood w = woodOf(c);
  p.box(p.at(0, 0.3, 1, 0.3), w.main);
  p.line({{0.03, 0.36}, {0.97, 0.36}}, w.light, 0.8);
  for (double x : {0.14, 0.38, 0.62, 0.86}) {
    p.box(p.at(x - 0.025, 0.44, 0.05, 0.3), kWoodDark);
    p.oval(p.at(x - 0.045, 0.7, 0.09, 0.09), kWoodDark);
  }
}

}  // namespace platform::art
