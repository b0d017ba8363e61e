// Item pictures: papers, tokens, clothes and toys.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/art/pictures/items.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;
using palette::kGold;
using palette::kInk;

// Pencil lines on a paper: what a note shows when it frames no text of its own.
void scribble(const Pen& p, double x0, double x1, double y0, int lines) {
  for (int i = 0; i < lines; ++i) {
    // The line spacing is fixed at 0.14, so the caller has to leave room: four lines from 0.34 end
    // at 0.76.
    double y = y0 + i * 0.14;
    // The last line stops halfway, like the end of a paragraph. Between 0.14 and 0.84 it ends at
    // 0.49.
    p.stroke({{x0, y}, {i == lines - 1 ? (x0 + x1) / 2 : x1, y}}, 0x9C8B70, 0.025);
  }
}

// A five-pointed star in the unit box.
void starPath(const Pen& p) {
  cairo_t* cr = p.cr;
  // The centre lies a little below the middle because a star with one tip up reaches higher than
  // it does low. In a square box the top tip comes to 0.02 and the two lower tips to about 0.96.
  Point o = p.pt(0.5, 0.54);
  for (int i = 0; i < 10; ++i) {
    double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    // Even steps are tips and odd steps are notches. Both radii are measured against the width, so
    // the star stays regular even when the box is not square.
    double rad = (i % 2 ? 0.22 : 0.52) * p.r.w;
    double x = o.x + rad * std::cos(a), y = o.y + rad * std::sin(a);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  // The path is left unpainted for the caller to fill.
  cairo_close_path(cr);
}

// A jigsaw piece filling the unit box: knobs out on the top and the right.
void jigsaw(const Pen& p, double x, double y, double s) {
  // The square takes 0.8 of the side and sits at the lower left, which leaves a strip of 0.2 at
  // the top and the right for the knobs.
  p.box(x, y + s * 0.2, s * 0.8, s * 0.8);
  // The knob is 0.28 deep where the strip has 0.2, so it sinks 0.08 into the square. Callers use
  // merge, which lets the three shapes show as one piece.
  p.oval(x + s * 0.28, y, s * 0.26, s * 0.28);
  p.oval(x + s * 0.72, y + s * 0.46, s * 0.28, s * 0.26);
}

void coin(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour gold = tint(c, kGold);
  p.oval(0.02, 0.02, 0.96, 0.96);
  p.fill(gold);
  p.rim(0.16, 0.16, 0.68, 0.68, darker(gold, 0.4));
  // Without texts the coin shows a 1; otherwise it shows the text of the current frame.
  p.mark(c.look.texts.empty() ? "1" : c.frameText(), 0.25, 0.25, 0.5, 0.5, darker(gold, 0.5));
  p.shine(0.22, 0.14, 0.24, 0.14, 0.4);
}

void book(const Context& c) {
  Colour cover = tint(c, 0x7B3F22);
  // The book opens only once progress is complete. The open and the closed book have different
  // aspects, so each branch makes its own pen.
  if (c.progress() >= 1) {
    // Open: two pages on the spread cover.
    Pen p = pen(c, 1.5);
    p.box(0.0, 0.06, 1.0, 0.92, 0.06);
    p.fill(cover);
    // The two pages mirror each other about x 0.5, and their inner edges lean together towards the
    // bottom of the fold.
    p.poly({{0.04, 0.04}, {0.48, 0.1}, {0.5, 0.9}, {0.04, 0.84}});
    p.poly({{0.96, 0.04}, {0.52, 0.1}, {0.5, 0.9}, {0.96, 0.84}});
    p.fill(tone::kPaper);
    scribble(p, 0.1, 0.42, 0.26, 4);
    scribble(p, 0.58, 0.9, 0.26, 4);
    return;
  }
  Pen p = pen(c, 0.8);
  // The block of pages lies 0.1 further right than the cover and also ends lower, so a strip of
  // paper shows on those two sides once the cover is painted over it.
  p.box(0.12, 0.04, 0.86, 0.92, 0.06);
  p.fill(palette::kParchment);
  p.box(0.02, 0.0, 0.86, 0.94, 0.06);
  p.fill(cover);
  // The spine starts at the cover's own left edge and has the same height, so it shades the cover
  // without widening it.
  p.box(0.02, 0.0, 0.14, 0.94, 0.3);
  p.fill(darker(cover, 0.25));
  p.box(0.3, 0.2, 0.44, 0.14);
  p.fill(kGold);
}

// A paper keeps its own shape as an icon; framing a clue it takes the clue's.
double paperAspect(const Context& c, double own) {
  // The height is tested before the division, so a clue box without height falls back to the
  // paper's own shape. A clue of 300 by 120 gives 2.5.
  return c.look.kind == LookKind::Clue && c.box.h > 0 ? c.box.w / c.box.h : own;
}

void note(const Context& c) {
  Pen p = pen(c, paperAspect(c, 0.8));
  // The folded corner is square whatever the sheet's shape, and small on a
  // sheet that frames a clue, clear of its text.
  double k = (c.look.kind == LookKind::Clue ? 0.12 : 0.22) * std::min(p.r.w, p.r.h);
  // The fold's size becomes a fraction of each side, since the two sides differ. For an 80 by 100
  // sheet that is no clue, the fold is 17.6, which gives 0.22 across and 0.176 down: a square
  // corner on the sheet.
  double kx = k / p.r.w, ky = k / p.r.h;
  // The outline leaves out the corner, and the triangle below fills part of the gap with the same
  // two fractions, so both must use the same values.
  p.poly({{0.02, 0.02}, {0.98 - kx, 0.02}, {0.98, 0.02 + ky}, {0.98, 0.98}, {0.02, 0.98}});
  p.fill(tint(c, kPaper));
  p.poly({{0.98 - kx, 0.02}, {0.98 - kx, 0.02 + ky}, {0.98, 0.02 + ky}});
  p.fill(darker(palette::kParchmentDark, 0.1));
  // A sheet that frames a clue stays blank, so that pencil lines do not run under the clue's text.
  if (c.look.kind != LookKind::Clue) scribble(p, 0.14, 0.84, 0.34, 4);
}

void card(const Context& c) {
  Pen p = pen(c, paperAspect(c, 1.5));
  Colour card = tint(c, 0xF7F2E8);
  p.box(0.02, 0.04, 0.96, 0.92, 0.1);
  p.fill(card);
  // As the frame of a clue, the card is just its plain face; band and lines belong to the icon.
  if (c.look.kind == LookKind::Clue) return;
  p.box(0.02, 0.2, 0.96, 0.16);
  setColour(p.cr, palette::kAccent);
  cairo_fill(p.cr);
  scribble(p, 0.1, 0.7, 0.55, 3);
}

void letter(const Context& c) {
  Pen p = pen(c, paperAspect(c, 1.5));
  Colour paper = tint(c, 0xF3E7CF);
  p.box(0.02, 0.04, 0.96, 0.92, 0.05);
  p.fill(paper);
  // Flap, stamp and seal would lie under a clue's text, so the framing letter ends here.
  if (c.look.kind == LookKind::Clue) return;
  p.stroke({{0.04, 0.08}, {0.5, 0.56}, {0.96, 0.08}}, darker(paper, 0.45), 0.03);
  p.box(0.76, 0.6, 0.14, 0.22);
  p.fill(kRed);
  // The seal sits on the flap's point at (0.5, 0.56), so it is drawn after the flap's line.
  p.dot(0.5, 0.56, 0.12, kRed);
}

// A sheet of parchment rolled up at both ends, a few lines of writing between.
void scroll(const Context& c) {
  Pen p = pen(c, 1.5);
  Colour paper = tint(c, 0xEAD9AE);
  p.box(0.1, 0.1, 0.8, 0.8);
  p.fill(paper);
  for (double y : {0.32, 0.48, 0.64}) p.line({{0.22, y}, {0.78, y}}, darker(paper, 0.35));
  // The rolls cover the sheet's cut edges: the sheet spans 0.1 to 0.9, the rolls 0 to 0.16 and
  // 0.84 to 1. They are therefore painted after the sheet.
  for (double x : {0.0, 0.84}) {
    p.rounded(p.at(x, 0.04, 0.16, 0.92), 0.5, darker(paper, 0.08));
    p.dot(x + 0.08, 0.04, 0.08, palette::kWoodDark);
    p.dot(x + 0.08, 0.96, 0.08, palette::kWoodDark);
  }
}

void map(const Context& c) {
  Pen p = pen(c, 1.4);
  Colour paper = tint(c, 0xEAD9AE);
  // Top and bottom edges rise and fall together, so the map keeps a height of 0.92 at each fold
  // and looks creased, not ragged.
  p.poly({{0.0, 0.08},
          {0.33, 0.0},
          {0.66, 0.08},
          {1.0, 0.0},
          {1.0, 0.92},
          {0.66, 1.0},
          {0.33, 0.92},
          {0.0, 1.0}});
  p.fill(paper);
  for (double x : {0.33, 0.66}) p.stroke({{x, 0.04}, {x, 0.96}}, darker(paper, 0.2), 0.02);
  // The dashes are three units on and three off, in drawing units and not in fractions of the box.
  const double dash[] = {3, 3};
  cairo_set_dash(p.cr, dash, 2, 0);
  p.stroke({{0.12, 0.8}, {0.3, 0.5}, {0.55, 0.62}, {0.76, 0.3}}, palette::kWoodDark, 0.025);
  // The dash pattern is part of cairo's state and outlives the stroke. Without this reset, the red
  // cross and whatever is drawn next would be dashed too.
  cairo_set_dash(p.cr, nullptr, 0, 0);
  p.stroke({{0.74, 0.18}, {0.9, 0.34}}, kRed, 0.05);
  p.stroke({{0.9, 0.18}, {0.74, 0.34}}, kRed, 0.05);
}

void photo(const Context& c) {
  Pen p = pen(c, 1.25);
  p.box(0.02, 0.02, 0.96, 0.96, 0.04);
  p.fill(0xFAF7F0);
  p.box(0.1, 0.1, 0.8, 0.66);
  // The tint colours the sky; the frame, the hills and the sun keep their colours.
  p.fill(tint(c, 0x8FC1E0));
  // The hills stand on y 0.76, which is the picture area's lower edge, 0.1 + 0.66.
  p.poly({{0.1, 0.76}, {0.36, 0.36}, {0.56, 0.6}, {0.68, 0.46}, {0.9, 0.76}});
  p.fill(palette::kAccent);
  p.dot(0.74, 0.26, 0.12, kGold);
}

void button(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour b = tint(c, 0xA0522D);
  p.oval(0.02, 0.02, 0.96, 0.96);
  p.fill(b);
  p.rim(0.14, 0.14, 0.72, 0.72, darker(b, 0.3));
  for (double x : {0.38, 0.62})
    for (double y : {0.38, 0.62}) p.dot(x, y, 0.12, darker(b, 0.55));
  p.shine(0.22, 0.14, 0.22, 0.12, 0.35);
}

void gem(const Context& c) {
  Pen p = pen(c, 1.2);
  Colour g = tint(c, 0x2F9BD8);
  p.poly({{0.2, 0.04}, {0.8, 0.04}, {1.0, 0.34}, {0.5, 0.98}, {0.0, 0.34}});
  p.fill(g);
  // The line crosses at 0.34, the height of the gem's widest corners, and the facets below start
  // from it.
  p.stroke({{0.0, 0.34}, {1.0, 0.34}}, darker(g, 0.35), 0.025);
  p.stroke({{0.3, 0.34}, {0.5, 0.96}, {0.7, 0.34}}, darker(g, 0.35), 0.025);
  p.poly({{0.22, 0.08}, {0.42, 0.08}, {0.3, 0.3}, {0.1, 0.3}});
  // The glint is half transparent, so the tinted stone shows through it. That is why it goes
  // through cairo with an opacity.
  setColour(p.cr, 0xFFFFFF, 0.5);
  cairo_fill(p.cr);
}

void ring_(const Context& c) {
  Pen p = pen(c, 0.85);
  p.oval(0.06, 0.3, 0.88, 0.68);
  p.oval(0.18, 0.42, 0.64, 0.46);
  // The inner oval is left open, so the background shows through the ring. The band stays gold;
  // the tint goes to the stone.
  p.fill(kGold, true);
  p.poly({{0.3, 0.16}, {0.5, 0.0}, {0.7, 0.16}, {0.5, 0.38}});
  p.fill(tint(c, 0xD8374A));
}

void crown(const Context& c) {
  Pen p = pen(c, 1.3);
  p.poly({{0.02, 0.2}, {0.26, 0.5}, {0.5, 0.06}, {0.74, 0.5}, {0.98, 0.2}, {0.9, 0.96}, {0.1, 0.96}});
  p.fill(tint(c, kGold));
  for (double x : {0.3, 0.5, 0.7}) p.dot(x, 0.76, 0.1, kRed);
}

void star(const Context& c) {
  Pen p = pen(c, 1.0);
  // starPath only lays the path, so the fill must follow before another shape is added.
  starPath(p);
  p.fill(tint(c, kGold));
}

void heart(const Context& c) {
  Pen p = pen(c, 1.1);
  cairo_t* cr = p.cr;
  Point b = p.pt(0.5, 0.98), t = p.pt(0.5, 0.24);
  cairo_move_to(cr, b.x, b.y);
  // The control points lie outside the unit box on purpose: a curve is pulled towards them but
  // does not reach them. The left lobe gets to about x 0.12 and the top to about y 0.13.
  Point l1 = p.pt(-0.1, 0.5), l2 = p.pt(0.1, -0.12), r1 = p.pt(0.9, -0.12), r2 = p.pt(1.1, 0.5);
  // The first curve climbs from the lower tip over the left lobe to the notch, and the second
  // returns over the right lobe, so the outline is one closed path.
  cairo_curve_to(cr, l1.x, l1.y, l2.x, l2.y, t.x, t.y);
  cairo_curve_to(cr, r1.x, r1.y, r2.x, r2.y, b.x, b.y);
  cairo_close_path(cr);
  p.fill(tint(c, 0xD8374A));
  p.shine(0.2, 0.16, 0.16, 0.14);
}

void puzzle(const Context& c) {
  Pen p = pen(c, 1.0);
  jigsaw(p, 0.0, 0.0, 0.62);
  p.merge(tint(c, 0x5B8DD6));
  // The second piece starts at 0.38 and the first ends at 0.62. They overlap in the middle, with
  // the lighter one on top because it is drawn later.
  jigsaw(p, 0.38, 0.38, 0.62);
  p.merge(lighter(tint(c, 0x5B8DD6), 0.35));
}

void piece(const Context& c) {
  // The variant turns the piece by quarter turns: pieces of one puzzle differ by outline.
  int turn = c.look.variant % 4;
  // A turn of 0 takes the plain pen. Variant 5 gives 5 % 4 = 1, a turn of 90 degrees. Quarter
  // turns of a square picture keep it within a square.
  Pen p = turn ? tilted(c, 1.0, 90.0 * turn) : pen(c, 1.0);
  jigsaw(p, 0.02, 0.02, 0.96);
  p.merge(tint(c, 0x5B8DD6));
  p.mark(c.look.texts.empty() ? "" : c.frameText(), 0.1, 0.34, 0.6, 0.5, kInk);
}

void tile(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour t = tint(c, palette::kParchment);
  p.box(0.02, 0.02, 0.96, 0.96, 0.16);
  p.fill(t);
  // The gloss is painted before the mark, so it brightens the tile and does not veil the letter.
  p.box(0.12, 0.1, 0.76, 0.12, 0.5);
  setColour(p.cr, 0xFFFFFF, 0.3);
  cairo_fill(p.cr);
  // The ink is chosen against the tinted colour, not the default one, so the mark stands out on
  // dark tiles as well.
  p.mark(markText(c), 0.14, 0.14, 0.72, 0.72, contrastInk(t));
}

void disc(const Context& c) {
  // An icon is round; a plate lying in a wide view is seen from above at a slant.
  Pen p =
      pen(c, c.look.kind == LookKind::Item ? 1.0 : std::clamp(c.box.w / std::max(1.0, c.box.h), 1.0, 1.8));
  // For a disc that is not an icon, the aspect was held between 1.0 and 1.8: a 300 by 100 view
  // gives 1.8, and a tall one stays at 1.0.
  Colour d = tint(c, 0xD0D4D8);
  p.oval(0.02, 0.02, 0.96, 0.96);
  p.fill(d);
  p.rim(0.2, 0.2, 0.6, 0.6, darker(d, 0.25));
  p.shine(0.2, 0.12, 0.3, 0.16, 0.5);
}

void ball(const Context& c) {
  Pen p = pen(c, 1.0);
  Colour b = tint(c, 0xE04848);
  p.oval(0.02, 0.02, 0.96, 0.96);
  p.fill(b);
  p.stroke({{0.06, 0.4}, {0.5, 0.56}, {0.94, 0.4}}, 0xFFFFFF, 0.07);
  p.shine(0.22, 0.14, 0.24, 0.16);
}

void dice(const Context& c) {
  Pen p = pen(c, 1.0);
  p.box(0.02, 0.02, 0.96, 0.96, 0.18);
  p.fill(tint(c, 0xFAF7F0));
  // Pips for the value on this frame, 1..6.
  constexpr std::array<std::array<bool, 9>, 6> kPips = {{
      {0, 0, 0, 0, 1, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, 1, 0, 0, 0, 1},
      {1, 0, 1, 0, 0, 0, 1, 0, 1},
      {1, 0, 1, 0, 1, 0, 1, 0, 1},
      {1, 0, 1, 1, 0, 1, 1, 0, 1},
  }};
  // Frames count from 1, so frame 1 shows one pip and frame 6 shows six. A die with a single frame
  // is shifted by 4 and shows five. The last remainder keeps the index within the six faces.
  const auto& pips = kPips[static_cast<std::size_t>((c.frame - 1) % 6 + (c.total == 1 ? 4 : 0)) % 6];
  // The nine places form a grid read row by row: i % 3 is the column and i / 3 the row. Place 5 is
  // therefore drawn at (0.75, 0.5).
  for (std::size_t i = 0; i < 9; ++i)
    if (pips[i]) p.dot(0.25 + 0.25 * double(i % 3), 0.25 + 0.25 * double(i / 3), 0.16, kInk);
}

void glove(const Context& c) {
  Pen p = pen(c, 0.85);
  Colour g = tint(c, 0xC96A3A);
  // The comparison counts as 0 or 1, so the two outer fingers start 0.08 lower than the two in the
  // middle.
  for (int i = 0; i < 4; ++i) p.box(0.18 + i * 0.18, 0.0 + (i == 0 || i == 3) * 0.08, 0.17, 0.5, 0.5);
  p.poly({{0.0, 0.42}, {0.2, 0.4}, {0.26, 0.62}, {0.1, 0.66}});
  p.box(0.16, 0.3, 0.74, 0.46, 0.2);
  // Fingers, thumb and palm overlap and are merged into one shape; the cuff comes later in a
  // darker shade to keep its own edge.
  p.merge(g);
  p.box(0.18, 0.74, 0.7, 0.24, 0.1);
  p.fill(darker(g, 0.2));
}

void shoe(const Context& c) {
  Pen p = pen(c, 1.8);
  Colour s = tint(c, 0x6B3E26);
  p.poly({{0.04, 0.1}, {0.4, 0.1}, {0.46, 0.4}, {0.86, 0.56}, {0.98, 0.8}, {0.98, 0.9}, {0.04, 0.9}});
  p.fill(s);
  // The sole starts at 0.84 and the upper ends at 0.9, so the sole covers the upper's lower edge.
  p.box(0.02, 0.84, 0.98, 0.14, 0.4);
  p.fill(kInk);
  p.stroke({{0.42, 0.38}, {0.52, 0.3}}, palette::kParchment, 0.04);
  p.stroke({{0.5, 0.44}, {0.6, 0.36}}, palette::kParchment, 0.04);
}

void hat(const Context& c) {
  Pen p = pen(c, 1.5);
  Colour h = tint(c, 0x3C3C44);
  p.oval(0.0, 0.66, 1.0, 0.3);
  p.fill(h);
  // The crown reaches down into the brim, which ends at 0.96, and is painted over it, so the hat
  // seems to stand on the brim's far half.
  p.box(0.22, 0.04, 0.56, 0.78, 0.12);
  p.fill(h);
  p.box(0.22, 0.56, 0.56, 0.12);
  p.fill(kRed);
}

// The dress's outline in `body`; `across(y)` is the skirt's half width at y,
// for patterns that keep inside it.
void dressIn(const Pen& p, Colour body) {
  p.poly({{0.34, 0.0},
          {0.44, 0.08},
          {0.56, 0.08},
          {0.66, 0.0},
          {0.8, 0.1},
          {0.68, 0.4},
          {1.0, 0.98},
          {0.0, 0.98},
          {0.32, 0.4},
          {0.2, 0.1}});
  p.fill(body);
  // The belt lies across the waist at y 0.4, the narrowest point of the outline, and hides the
  // kink where bodice and skirt meet.
  p.box(0.3, 0.38, 0.4, 0.06);
  p.fill(palette::kParchment);
}
// The outline's half width grows from 0.18 at the waist, y 0.4, to 0.5 at the hem, y 0.98, and
// 0.06 is then taken off as a margin. At y 0.7 that gives about 0.29. The slope repeats numbers
// from dressIn, so a change to the skirt has to be made here too.
double across(double y) { return 0.18 + (y - 0.4) / 0.58 * 0.32 - 0.06; }

void dress(const Context& c) { dressIn(pen(c, 0.8), tint(c, 0xC8508A)); }

void dressStriped(const Context& c) {
  Pen p = pen(c, 0.8);
  dressIn(p, tint(c, 0xC8508A));
  // The stripes follow the skirt's flare: at 0.56 the half length is about 0.21, at 0.84 about
  // 0.36.
  for (double y : {0.56, 0.7, 0.84})
    p.stroke({{0.5 - across(y), y}, {0.5 + across(y), y}}, palette::kParchment, 0.05);
}

void dressDotted(const Context& c) {
  Pen p = pen(c, 0.8);
  dressIn(p, tint(c, 0xC8508A));
  // The outer dots sit at 0.6 of the usable half width, so the columns spread towards the hem. At
  // y 0.88 they land near x 0.27 and 0.73.
  for (double y : {0.56, 0.72, 0.88})
    for (double x : {-0.6, 0.0, 0.6}) p.dot(0.5 + x * across(y), y, 0.09, palette::kParchment);
}

void toy(const Context& c) {
  // A spinning top.
  Pen p = pen(c, 0.9);
  Colour t = tint(c, 0x3FA7A0);
  p.box(0.44, 0.0, 0.12, 0.2, 0.3);
  p.fill(palette::kWood);
  // The body's upper tip is at 0.14 and the stem ends at 0.2, so the body covers the stem's foot.
  p.poly({{0.02, 0.4}, {0.5, 0.14}, {0.98, 0.4}, {0.5, 1.0}});
  p.fill(t);
  p.stroke({{0.1, 0.45}, {0.5, 0.6}, {0.9, 0.45}}, palette::kGold, 0.05);
}

// A figure-eight band through the unit box, `from`..`to` of its turn (a
// lemniscate, crossing itself at the centre at a quarter and three quarters),
// `width` of the box's height: outlined, coloured and lit along its top.
void eightBand(const Pen& p, double from, double to, Colour colour, double width, cairo_line_cap_t cap) {
  cairo_t* cr = p.cr;
  const int steps = 64;
  for (int i = 0; i <= steps; ++i) {
    // Sixty-four equal steps of the angle give 65 points, both ends included, so a partial band
    // meets the full one at the same places.
    double t = from + (to - from) * i / steps, s = std::sin(t), d = 1 + s * s;
    // The band's centre line spans x 0.1 to 0.9 and about y 0.13 to 0.87, which leaves room for
    // half the band's width. At a quarter turn the cosine is zero and the point is the centre.
    Point q = p.pt(0.5 + 0.4 * std::cos(t) / d, 0.5 + 1.05 * s * std::cos(t) / d);
    i == 0 ? cairo_move_to(cr, q.x, q.y) : cairo_line_to(cr, q.x, q.y);
  }
  double w = width * p.r.h;
  cairo_set_line_cap(cr, cap);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroking uses up the path, so a copy is kept for the highlight further down. The copy belongs
  // to this function and is released before it ends.
  cairo_path_t* path = cairo_copy_path(cr);
  setColour(cr, darker(colour, 0.6));
  cairo_set_line_width(cr, w + 2 * p.outline);
  // The path is kept for the second stroke. The dark stroke is wider by two outlines, so one
  // outline's width stays visible on either side of the coloured band.
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  cairo_save(cr);
  // The highlight moves up by 0.22 of the band's width and is 0.25 wide, so it covers 0.095 to
  // 0.345 above the centre line, inside the half width of 0.5.
  cairo_translate(cr, 0, -w * 0.22);
  // The copied points are placed through the shifted origin, and that is what moves the highlight;
  // the move must come before this call.
  cairo_append_path(cr, path);
  setColour(cr, 0xFFFFFF, 0.35);
  cairo_set_line_width(cr, w * 0.25);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(path);
  // The cap is set to round here, not to whatever it was before the call.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void tessaloop(const Context& c) {
  // A loop twisted into a figure eight, one strand lying over the other where it crosses.
  Pen p = pen(c, 1.7);
  Colour band = tint(c, kGold);
  constexpr double kPi = std::numbers::pi;
  // The full turn comes first, and at the centre neither strand lies clearly over the other yet.
  eightBand(p, 0, 2 * kPi, band, 0.16, CAIRO_LINE_CAP_ROUND);
  // A short stretch around the quarter turn is drawn again, which lays that strand over the other
  // at the crossing. Flat caps stop the dark edge at the ends of the stretch, where round ones
  // would leave marks on the band below.
  eightBand(p, kPi / 2 - 0.45, kPi / 2 + 0.45, band, 0.16, CAIRO_LINE_CAP_BUTT);
}

void rocket(const Context& c) {
  // A toy rocket: a white body with a porthole, a coloured nose and three fins.
  Pen p = pen(c, 0.6);
  Colour trim = tint(c, kRed);
  p.poly({{0.3, 0.56}, {0.04, 0.84}, {0.04, 0.98}, {0.3, 0.84}});
  p.poly({{0.7, 0.56}, {0.96, 0.84}, {0.96, 0.98}, {0.7, 0.84}});
  // The two side fins are painted before the body, which covers their inner edges; the middle fin
  // comes after the body and lies in front of it.
  p.fill(trim);
  p.poly({{0.38, 0.86}, {0.62, 0.86}, {0.68, 0.96}, {0.32, 0.96}});
  p.fill(kIron);
  p.box(0.28, 0.26, 0.44, 0.62, 0.2);
  p.fill(kEnamel);
  p.poly({{0.5, 0.0}, {0.64, 0.12}, {0.72, 0.3}, {0.28, 0.3}, {0.36, 0.12}});
  p.fill(trim);
  p.box(0.45, 0.66, 0.1, 0.32, 0.3);
  p.fill(trim);
  // At an aspect of 0.6 the width 0.28 comes to about 0.17 of the height, so the porthole is
  // round.
  p.oval(0.36, 0.38, 0.28, 0.17);
  p.fill(kGlass);
  p.shine(0.4, 0.4, 0.1, 0.06, 0.6);
  p.shine(0.32, 0.3, 0.06, 0.5, 0.3);
}

void doll(const Context& c) {
  Pen p = pen(c, 0.6);
  p.poly({{0.5, 0.36}, {0.98, 0.98}, {0.02, 0.98}});
  p.fill(tint(c, 0xD8546A));
  p.oval(0.2, 0.02, 0.6, 0.4);
  p.fill(kSkin);
  // The hair goes over the top of the head, so it has to follow the face.
  p.box(0.16, 0.0, 0.68, 0.16, 0.5);
  p.fill(palette::kWoodDark);
  p.dot(0.4, 0.22, 0.07, kInk);
  p.dot(0.6, 0.22, 0.07, kInk);
}

void teddy(const Context& c) {
  Pen p = pen(c, 0.85);
  Colour fur = tint(c, 0xB07A45);
  for (double x : {0.04, 0.7}) p.oval(x, 0.0, 0.26, 0.22);
  p.oval(0.16, 0.04, 0.68, 0.46);
  // Ears and head are merged as one shape. The belly and the muzzle are lighter shades of the same
  // tinted fur, so a tint changes them together.
  p.merge(fur);
  p.oval(0.1, 0.42, 0.8, 0.56);
  p.fill(fur);
  p.oval(0.3, 0.5, 0.4, 0.38);
  p.fill(lighter(fur, 0.35));
  p.oval(0.36, 0.26, 0.28, 0.18);
  p.fill(lighter(fur, 0.35));
  p.dot(0.36, 0.2, 0.07, kInk);
  p.dot(0.64, 0.2, 0.07, kInk);
  p.dot(0.5, 0.32, 0.08, kInk);
}

void soap(const Context& c) {
  Pen p = pen(c, 1.3);
  Colour bar = tint(c, 0xF4A7B9);
  // A bar with rounded edges, its side below its top, and suds rising from it.
  p.box(0.02, 0.42, 0.8, 0.5, 0.45);
  p.fill(darker(bar, 0.12));
  // The top lies 0.08 higher than the side, which leaves a darker strip from 0.78 to 0.92 showing
  // as the bar's thickness.
  p.box(0.02, 0.34, 0.8, 0.44, 0.45);
  p.fill(bar);
  p.rim(0.16, 0.44, 0.52, 0.24, darker(bar, 0.2));
  for (auto [x, y, s] : {std::array{0.72, 0.12, 0.2}, {0.86, 0.3, 0.14}, {0.6, 0.0, 0.12}}) {
    p.oval(x, y, s, s);
    p.fill(0xF4FAFF);
    // The shine's place and size are multiples of the bubble's size, so small and large bubbles
    // look alike.
    p.shine(x + s * 0.2, y + s * 0.15, s * 0.3, s * 0.25, 0.9);
  }
}

void cloth(const Context& c) {
  // A folded cloth: a stack of two folds with a hem.
  Pen p = pen(c, 1.4);
  Colour f = tint(c, 0x6A5ACD);
  p.box(0.02, 0.5, 0.96, 0.46, 0.12);
  p.fill(darker(f, 0.15));
  // The upper fold ends at 0.6 and the lower one begins at 0.5, so the upper one has to be painted
  // second to lie on top.
  p.box(0.02, 0.1, 0.96, 0.5, 0.12);
  p.fill(f);
  p.line({{0.08, 0.5}, {0.92, 0.5}}, lighter(f, 0.4));
  p.line({{0.08, 0.86}, {0.92, 0.86}}, lighter(f, 0.3));
}

void figure(const Context& c) {
  // A little man: head, body, arms and legs.
  Pen p = pen(c, 0.55);
  Colour body = tint(c, 0xF4A460);
  // Legs and arms come before the body, which covers the places where they join it. The tint
  // colours arms and body; legs and face keep theirs.
  p.stroke({{0.36, 0.62}, {0.28, 0.98}}, kInk, 0.16);
  p.stroke({{0.64, 0.62}, {0.72, 0.98}}, kInk, 0.16);
  p.stroke({{0.22, 0.34}, {0.06, 0.6}}, body, 0.14);
  p.stroke({{0.78, 0.34}, {0.94, 0.6}}, body, 0.14);
  p.box(0.22, 0.28, 0.56, 0.4, 0.25);
  p.fill(body);
  p.oval(0.26, 0.0, 0.48, 0.3);
  p.fill(kSkin);
  p.dot(0.42, 0.14, 0.08, kInk);
  p.dot(0.58, 0.14, 0.08, kInk);
}

void hand(const Context& c) {
  // An open hand, fingers up, its palm facing the viewer.
  Pen p = pen(c, 0.85);
  // The fingers are 0.15 wide and 0.17 apart, which leaves a small gap between them; the first and
  // the last start 0.08 lower.
  for (int i = 0; i < 4; ++i) p.box(0.26 + i * 0.17, 0.02 + (i == 0 || i == 3) * 0.08, 0.15, 0.52, 0.5);
  p.poly({{0.02, 0.4}, {0.14, 0.34}, {0.3, 0.6}, {0.2, 0.72}});
  p.box(0.22, 0.4, 0.72, 0.5, 0.3);
  p.box(0.34, 0.8, 0.48, 0.18, 0.1);
  // The fingers, thumb, palm and wrist are merged, so the overlaps between them leave no lines.
  p.merge(tint(c, kSkin));
  p.line({{0.36, 0.66}, {0.8, 0.62}}, darker(kSkin, 0.2));
}

void piggyBank(const Context& c) {
  Pen p = pen(c, 1.3);
  Colour pink = tint(c, 0xF4A6C0);
  // Legs, then the round body with its snout, ear and coin slot.
  p.box(0.2, 0.72, 0.12, 0.2, 0.3);
  p.box(0.62, 0.72, 0.12, 0.2, 0.3);
  p.fill(darker(pink, 0.15));
  p.oval(0.08, 0.2, 0.8, 0.62);
  p.fill(pink);
  p.poly({{0.3, 0.26}, {0.36, 0.08}, {0.46, 0.24}});
  p.fill(darker(pink, 0.1));
  p.oval(0.8, 0.4, 0.18, 0.2);
  p.fill(darker(pink, 0.2));
  // The slot is painted after the body because it lies within the body's upper curve.
  p.box(0.42, 0.22, 0.2, 0.05, 0.5);
  p.fill(darker(pink, 0.55));
  p.oval(0.68, 0.36, 0.06, 0.06);
  p.fill(0x2B2118);
  p.shine(0.2, 0.3, 0.3, 0.14, 0.35);
}

void plug(const Context& c) {
  Pen p = pen(c, 0.8);
  Colour body = tint(c, 0x333333);
  // Two prongs over a square body and its cable.
  p.box(0.3, 0.02, 0.1, 0.26);
  p.box(0.6, 0.02, 0.1, 0.26);
  p.fill(kSteel);
  p.box(0.18, 0.24, 0.64, 0.42, 0.2);
  p.fill(body);
  p.stroke({{0.5, 0.66}, {0.5, 0.8}, {0.3, 0.92}, {0.1, 0.96}}, body, 0.08);
  p.shine(0.26, 0.3, 0.2, 0.1, 0.3);
}

void numberPlate(const Context& c) {
  Pen p = pen(c, 2.2);
  Colour plate = tint(c, 0xF2C94C);
  // A wide plate with a rim, two screws and its number.
  p.box(0.02, 0.1, 0.96, 0.8, 0.15);
  p.fill(plate);
  p.rim(0.06, 0.16, 0.88, 0.68, darker(plate, 0.45));
  p.oval(0.08, 0.42, 0.06, 0.16);
  p.oval(0.86, 0.42, 0.06, 0.16);
  p.fill(kSteel);
  // A plate without texts stays blank, unlike the coin, which falls back to a digit.
  if (!c.look.texts.empty()) p.mark(c.frameText(), 0.18, 0.24, 0.64, 0.52, 0x2B2118);
}

void badge(const Context& c) {
  Pen p = pen(c, 0.8);
  Colour gold = tint(c, kGold);
  // Two ribbon tails under a round medal with a star on it.
  p.poly({{0.22, 0.48}, {0.42, 0.5}, {0.34, 1.0}, {0.24, 0.9}, {0.1, 0.96}}, kRed);
  p.poly({{0.58, 0.5}, {0.78, 0.48}, {0.9, 0.96}, {0.76, 0.9}, {0.66, 1.0}}, kRed);
  // The medal reaches down to 0.66 and covers the upper ends of the ribbons, so it is drawn after
  // them.
  p.oval(0.08, 0.0, 0.84, 0.66);
  p.fill(gold);
  p.rim(0.2, 0.1, 0.6, 0.46, darker(gold, 0.3));
  p.poly({{0.5, 0.14},
          {0.57, 0.28},
          {0.72, 0.3},
          {0.61, 0.4},
          {0.64, 0.54},
          {0.5, 0.47},
          {0.36, 0.54},
          {0.39, 0.4},
          {0.28, 0.3},
          {0.43, 0.28}},
         lighter(gold, 0.3));
}

void balloon(const Context& c) {
  Pen p = pen(c, 0.7);
  Colour skin = tint(c, kRed);
  // A round balloon, its knot and a string hanging from it.
  p.line({{0.5, 0.76}, {0.42, 0.86}, {0.56, 0.94}, {0.48, 1.0}}, kInk);
  p.poly({{0.44, 0.8}, {0.56, 0.8}, {0.5, 0.72}}, darker(skin, 0.2));
  p.oval(0.06, 0.0, 0.88, 0.76);
  p.fill(skin);
  p.shine(0.2, 0.1, 0.22, 0.2, 0.7);
}

void suitcase(const Context& c) {
  Pen p = pen(c, 1.3);
  Colour hide = tint(c, 0x7A4A2A);
  // A handle on top, the case with two straps and a lock in the middle.
  p.arch(0.5, 0.2, 0.14, darker(hide, 0.3), 3);
  p.box(0.02, 0.2, 0.96, 0.78, 0.12);
  p.fill(hide);
  for (double x : {0.24, 0.7}) p.box(p.at(x, 0.2, 0.06, 0.78), darker(hide, 0.25));
  p.box(p.at(0.43, 0.44, 0.14, 0.14), kGold);
  p.dot(0.5, 0.52, 0.03, kInk);
}

// Height comes first, then width, and their ratio is the drawing's aspect: the gem has 4.8 / 4 =
// 1.2. The book uses the open book's 1.5, not the closed one's 0.8. Its 2 and the dice's 6 match
// the number of looks those functions draw.
constexpr PictureEntry kThings[] = {
    {Picture::PiggyBank, piggyBank, onSurface(15, 19.5)},
    {Picture::Plug, plug, onSurface(6, 4.8)},
    {Picture::NumberPlate, numberPlate, onSurface(12, 26.4)},
    {Picture::Coin, coin, onSurface(3, 3)},
    {Picture::Book, book, onSurface(20, 30), 2},
    {Picture::Note, note, onSurface(12, 9.6)},
    {Picture::Card, card, onSurface(6, 9)},
    {Picture::Letter, letter, onSurface(12, 18)},
    {Picture::Map, map, onSurface(30, 42)},
    {Picture::Scroll, scroll, onSurface(20, 30)},
    {Picture::Photo, photo, onSurface(10, 12.5)},
    {Picture::Button, button, onSurface(3, 3)},
    {Picture::Gem, gem, onSurface(4, 4.8)},
    {Picture::Ring, ring_, onSurface(2.5, 2.1)},
    {Picture::Tessaloop, tessaloop, onSurface(10, 17)},
    {Picture::Crown, crown, onSurface(15, 19.5)},
    {Picture::Star, star, onSurface(10, 10)},
    {Picture::Heart, heart, onSurface(8, 8.8)},
    {Picture::Puzzle, puzzle, onSurface(10, 10)},
    {Picture::Piece, piece, onSurface(7, 7)},
    {Picture::Tile, tile, onSurface(10, 10)},
    {Picture::Disc, disc, onSurface(12, 12)},
    {Picture::Ball, ball, onSurface(20, 20)},
    {Picture::Dice, dice, onSurface(3, 3), 6},
    {Picture::Glove, glove, onSurface(25, 21.2)},
    {Picture::Shoe, shoe, onSurface(15, 27)},
    {Picture::Hat, hat, onSurface(15, 22.5)},
    {Picture::Dress, dress, onSurface(100, 80)},
    {Picture::DressStriped, dressStriped, onSurface(100, 80)},
    {Picture::DressDotted, dressDotted, onSurface(100, 80)},
    {Picture::Toy, toy, onSurface(15, 13.5)},
    {Picture::Rocket, rocket, onSurface(30, 18)},
    {Picture::Doll, doll, onSurface(30, 18)},
    {Picture::Teddy, teddy, onSurface(30, 25.5)},
    {Picture::Soap, soap, onSurface(6, 7.8)},
    {Picture::Cloth, cloth, onSurface(20, 28)},
    {Picture::Figure, figure, onSurface(20, 11)},
    {Picture::Hand, hand, onSurface(18, 15.3)},
    {Picture::Badge, badge, onSurface(6, 4.8)},
    {Picture::Balloon, balloon, onSurface(40, 28)},
    {Picture::Suitcase, suitcase, onFloor(50, 65)},
};

}  // namespace

// The table is constant and lives as long as the program, so callers may keep the span.
std::span<const PictureEntry> thingPictures() { return kThings; }

}  // namespace platform::art
