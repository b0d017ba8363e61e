// Item pictures: food, plants, creatures and vessels.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/art/pictures/items.h"
#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;
using palette::kInk;

// A ring of `n` ovals around the centre (petals, a calyx).
void ring(const Pen& p, int n, double radius, double size) {
  // This adds ovals to the path and paints nothing; the caller must fill. With n at zero nothing
  // is added.
  for (int i = 0; i < n; ++i) {
    // Starting at minus a quarter turn puts the first oval at the top, since y grows downwards.
    // Five ovals are then 72 degrees apart.
    double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / n;
    // An oval is placed by its top left corner, hence the half size taken off. For the flower's
    // 0.3 and 0.4, the first petal starts at x 0.3, y 0, just touching the top of the box.
    p.oval(0.5 + radius * std::cos(a) - size / 2, 0.5 + radius * std::sin(a) - size / 2, size, size);
  }
}

void stone(const Context& c) {
  Pen p = pen(c, 1.3);
  p.poly({{0.08, 0.5},
          {0.2, 0.18},
          {0.5, 0.06},
          {0.82, 0.14},
          {0.98, 0.48},
          {0.88, 0.86},
          {0.5, 0.96},
          {0.14, 0.84}});
  p.fill(tint(c, 0x9A948A));
  p.shine(0.25, 0.2, 0.3, 0.18, 0.35);
}

void tomato(const Context& c) {
  Pen p = pen(c, 1.1);
  p.oval(0.03, 0.14, 0.94, 0.84);
  p.fill(tint(c, 0xD7263D));
  // The ten points alternate between notches and tips, which gives the calyx its five tips.
  p.poly({{0.5, 0.12},
          {0.62, 0.04},
          {0.6, 0.18},
          {0.78, 0.2},
          {0.58, 0.26},
          {0.5, 0.34},
          {0.42, 0.26},
          {0.22, 0.2},
          {0.4, 0.18},
          {0.38, 0.04}});
  p.fill(kLeaf);
  p.shine(0.18, 0.3, 0.2, 0.16);
}

void fruit(const Context& c) {
  Pen p = pen(c, 1.0);
  p.stroke({{0.5, 0.28}, {0.54, 0.04}}, palette::kWoodDark, 0.05);
  p.poly({{0.55, 0.14}, {0.8, 0.02}, {0.9, 0.08}, {0.7, 0.2}});
  p.fill(kLeaf);
  p.oval(0.04, 0.2, 0.5, 0.78);
  p.oval(0.46, 0.2, 0.5, 0.78);
  // The two halves overlap between 0.46 and 0.54 and are merged in one go, so that they read as
  // one body of fruit.
  p.merge(tint(c, 0xC62F2F));
  p.shine(0.16, 0.32, 0.14, 0.2);
}

void leaf(const Context& c) {
  // The leaf is laid out flat, with both ends at y 0.5, and the pen turns it by 35 degrees.
  // Coordinates below refer to the untilted leaf.
  Pen p = tilted(c, 2.0, -35);
  p.poly({{0.0, 0.5}, {0.3, 0.06}, {0.75, 0.1}, {1.0, 0.5}, {0.75, 0.9}, {0.3, 0.94}});
  p.fill(tint(c, kLeaf));
  p.stroke({{0.05, 0.5}, {0.95, 0.5}}, darker(tint(c, kLeaf), 0.35), 0.04);
}

void feather(const Context& c) {
  Pen p = tilted(c, 3.2, -50);
  p.poly({{0.12, 0.5}, {0.4, 0.1}, {0.85, 0.2}, {1.0, 0.5}, {0.85, 0.8}, {0.4, 0.9}});
  p.fill(tint(c, 0xF4F1EA));
  // The shaft starts at 0.0 while the vane starts at 0.12, which leaves a bare quill at the lower
  // end.
  p.stroke({{0.0, 0.5}, {0.96, 0.5}}, palette::kWoodDark, 0.05);
  p.stroke({{0.5, 0.5}, {0.62, 0.14}}, 0xC9C2B2, 0.03);
  p.stroke({{0.66, 0.5}, {0.78, 0.86}}, 0xC9C2B2, 0.03);
}

void flower(const Context& c) {
  Pen p = pen(c, 0.8);
  // The stem starts at 0.5, behind the flower head that reaches down to 0.62, so it must be drawn
  // before the head.
  p.stroke({{0.5, 0.5}, {0.5, 0.95}}, kLeaf, 0.07);
  p.poly({{0.5, 0.8}, {0.85, 0.62}, {0.7, 0.82}});
  p.fill(kLeaf);
  // A second pen on the same cairo context takes the top 62 percent of the box as its own unit
  // box. This lets ring work around (0.5, 0.5), which is y 0.31 of the whole picture.
  Pen head{p.cr, p.at(0.0, 0.0, 1.0, 0.62), p.outline};
  ring(head, 5, 0.3, 0.4);
  head.fill(tint(c, 0xE0609A));
  head.oval(0.35, 0.35, 0.3, 0.3);
  head.fill(palette::kGold);
}

void bird(const Context& c) {
  Pen p = pen(c, 1.3);
  Colour body = tint(c, 0x4F86C6);
  // The tail reaches x 0.2 and the body starts at 0.1, so painting the body later covers the
  // tail's root.
  p.poly({{0.08, 0.5}, {0.0, 0.3}, {0.2, 0.45}});
  p.fill(body);
  p.oval(0.1, 0.3, 0.7, 0.6);
  p.oval(0.55, 0.1, 0.38, 0.42);
  // Body and head are merged into one shape; the wing is painted apart, a shade darker, so that it
  // stands out from them.
  p.merge(body);
  p.poly({{0.9, 0.26}, {1.0, 0.32}, {0.9, 0.38}});
  p.fill(palette::kGold);
  p.poly({{0.25, 0.5}, {0.55, 0.48}, {0.4, 0.74}});
  p.fill(darker(body, 0.2));
  p.dot(0.775, 0.255, 0.07, kInk);
  p.stroke({{0.4, 0.88}, {0.38, 1.0}}, palette::kGoldDark, 0.04);
  p.stroke({{0.52, 0.88}, {0.54, 1.0}}, palette::kGoldDark, 0.04);
}

void shell(const Context& c) {
  Pen p = pen(c, 1.1);
  Colour s = tint(c, 0xF2C6A8);
  p.poly({{0.5, 0.96}, {0.02, 0.42}, {0.12, 0.14}, {0.5, 0.02}, {0.88, 0.14}, {0.98, 0.42}});
  p.fill(s);
  // The ribs fan out from one point near the bottom to the upper edge. The hinge painted next
  // covers the spot where they crowd together.
  for (double x : {0.14, 0.3, 0.5, 0.7, 0.86}) p.stroke({{0.5, 0.92}, {x, 0.12}}, darker(s, 0.3), 0.025);
  p.box(0.38, 0.86, 0.24, 0.12, 0.3);
  p.fill(s);
}

void egg(const Context& c) {
  Pen p = pen(c, 0.78);
  p.oval(0.02, 0.0, 0.96, 1.0);
  p.fill(tint(c, 0xF6EBD6));
  p.shine(0.24, 0.14, 0.2, 0.26);
}

void fish(const Context& c) {
  Pen p = pen(c, 1.8);
  Colour f = tint(c, 0xE8913A);
  // The fish faces left. Its tail goes first, and the body, which ends at 0.8, covers the tail's
  // root at 0.72.
  p.poly({{0.72, 0.5}, {1.0, 0.15}, {0.95, 0.5}, {1.0, 0.85}});
  p.fill(f);
  p.oval(0.0, 0.1, 0.8, 0.8);
  p.fill(f);
  p.stroke({{0.3, 0.2}, {0.38, 0.5}, {0.3, 0.8}}, darker(f, 0.3), 0.04);
  p.dot(0.17, 0.41, 0.1, kInk);
}

void bone(const Context& c) {
  Pen p = tilted(c, 2.8, -30);
  Colour b = tint(c, kBone);
  p.box(0.12, 0.3, 0.76, 0.4);
  // Four knobs sit at the corners of the bone. At an aspect of 2.8 the width 0.22 equals 0.616 of
  // the height, close to the 0.56 tall, so they look almost round.
  for (double x : {0.0, 0.78})
    for (double y : {0.0, 0.44}) p.oval(x, y, 0.22, 0.56);
  // Shaft and knobs are merged as one path, so that no seams show where they overlap.
  p.merge(b);
}

void skull(const Context& c) {
  Pen p = pen(c, 0.9);
  Colour b = tint(c, kBone);
  p.oval(0.02, 0.0, 0.96, 0.8);
  // The jaw starts at 0.6, well inside the cranium that ends at 0.8, so the merged shape has no
  // gap.
  p.box(0.2, 0.6, 0.6, 0.38, 0.2);
  p.merge(b);
  p.dot(0.3, 0.46, 0.24, kInk);
  p.dot(0.7, 0.46, 0.24, kInk);
  p.poly({{0.5, 0.6}, {0.56, 0.72}, {0.44, 0.72}});
  // The nose is painted straight through cairo and not with p.fill, the call used for the outlined
  // shapes.
  setColour(p.cr, kInk);
  cairo_fill(p.cr);
  for (double x : {0.36, 0.5, 0.64}) p.stroke({{x, 0.82}, {x, 0.96}}, kInk, 0.03);
}

void cheese(const Context& c) {
  Pen p = pen(c, 1.4);
  p.poly({{0.0, 0.45}, {1.0, 0.05}, {1.0, 0.95}, {0.0, 0.95}});
  p.fill(tint(c, 0xF4C542));
  // The third number is the size of the hole. The first entry is spelled out as std::array so that
  // the list's element type can be deduced; the plain braces after it then convert to that type.
  for (auto [x, y, s] : {std::array{0.27, 0.68, 0.14}, {0.64, 0.6, 0.18}, {0.81, 0.8, 0.12}})
    p.dot(x, y, s, 0xC99A1E);
}

void bread(const Context& c) {
  Pen p = pen(c, 1.8);
  Colour crust = tint(c, 0xD29A4E);
  p.box(0.0, 0.1, 1.0, 0.85, 0.45);
  p.fill(crust);
  // Each cut leans to the right, from x at the top to x + 0.12 at the bottom.
  for (double x : {0.25, 0.45, 0.65}) p.stroke({{x, 0.3}, {x + 0.12, 0.6}}, darker(crust, 0.3), 0.05);
}

void carrot(const Context& c) {
  Pen p = tilted(c, 2.6, -40);
  // Three leaves fan out of the top.
  for (double tip : {0.08, 0.5, 0.92}) p.poly({{0.3, 0.5}, {0.1, tip - 0.1}, {0.0, tip}, {0.12, tip + 0.06}});
  p.merge(kLeaf);
  // The root's flat end is at 0.26 and the leaves meet at 0.3, so the root has to come after them
  // to hide their base.
  p.poly({{0.26, 0.12}, {1.0, 0.5}, {0.26, 0.88}});
  p.fill(tint(c, 0xEE7A1E));
  p.stroke({{0.45, 0.3}, {0.5, 0.45}}, 0xB0500E, 0.03);
}

void mushroom(const Context& c) {
  Pen p = pen(c, 1.0);
  // The stalk reaches up to 0.42, behind the cap whose flat underside lies at 0.5, so it is drawn
  // first.
  p.box(0.35, 0.42, 0.3, 0.56, 0.3);
  p.fill(kBone);
  cairo_t* cr = p.cr;
  Point o = p.pt(0.5, 0.5);
  // A new sub path keeps cairo from joining the arc to an earlier point with a straight line.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, o.x, o.y);
  // Scaling width and height apart turns the unit circle into an ellipse that fits the box,
  // whatever its shape.
  cairo_scale(cr, p.r.w * 0.48, p.r.h * 0.48);
  cairo_arc(cr, 0, 0, 1, std::numbers::pi, 2 * std::numbers::pi);
  // The path keeps its stretched form after the restore, while the fill and whatever follows work
  // in the normal scale again.
  cairo_restore(cr);
  // Closing the half ellipse draws the flat underside of the cap.
  cairo_close_path(cr);
  p.fill(tint(c, kRed));
  for (auto [x, y] : {std::array{0.31, 0.33}, {0.56, 0.19}, {0.76, 0.35}}) p.dot(x, y, 0.12, 0xFFFFFF);
}

void seed(const Context& c) {
  Pen p = pen(c, 1.4);
  Colour s = tint(c, 0x8A5A2E);
  for (auto [x, y] : {std::array{0.05, 0.35}, {0.38, 0.05}, {0.62, 0.45}}) {
    // Seeds are filled one at a time, so each has its own edge and shine, and the third lies over
    // the second where they meet.
    p.oval(x, y, 0.32, 0.5);
    p.fill(s);
    p.shine(x + 0.07, y + 0.08, 0.08, 0.14);
  }
}

void water(const Context& c) {
  Pen p = pen(c, 0.75);
  cairo_t* cr = p.cr;
  Point top = p.pt(0.5, 0.0), o = p.pt(0.5, 0.64);
  // At an aspect of 0.75 the radius is 0.36 of the height, so the drop's bottom is at 0.64 + 0.36
  // = 1.0, the edge of the box.
  double rad = p.r.w * 0.48;
  cairo_move_to(cr, top.x, top.y);
  // The factors 0.92 and 0.4 are the rounded cosine and sine of 0.41, so this line ends where the
  // arc below begins. Change the three numbers together.
  cairo_line_to(cr, o.x + rad * 0.92, o.y - rad * 0.4);
  // The arc runs from the right shoulder round the bottom to the same height on the left; closing
  // the path leads back to the tip.
  cairo_arc(cr, o.x, o.y, rad, -0.41, std::numbers::pi + 0.41);
  cairo_close_path(cr);
  p.fill(tint(c, kWater));
  p.shine(0.24, 0.5, 0.14, 0.22);
}

void pot(const Context& c) {
  Pen p = pen(c, 1.1);
  Colour clay = tint(c, 0xB5562E);
  p.poly({{0.12, 0.2}, {0.88, 0.2}, {1.0, 0.55}, {0.8, 1.0}, {0.2, 1.0}, {0.0, 0.55}});
  p.fill(clay);
  // The rim reaches down to 0.24 and the body starts at 0.2, so the rim covers the body's top
  // edge.
  p.box(0.08, 0.04, 0.84, 0.2, 0.3);
  p.fill(lighter(clay, 0.1));
  p.stroke({{0.1, 0.55}, {0.9, 0.55}}, darker(clay, 0.3), 0.03);
  p.shine(0.16, 0.3, 0.1, 0.3, 0.3);
}

void cup(const Context& c) {
  Pen p = pen(c, 1.2);
  Colour cup = tint(c, 0xE9E4DA);
  p.oval(0.62, 0.22, 0.36, 0.5);
  p.oval(0.7, 0.32, 0.2, 0.3);
  // The inner oval stays open, which makes the handle a loop. Its left part disappears under the
  // cup's body, which reaches 0.76 and is painted next.
  p.fill(cup, true);
  p.box(0.02, 0.08, 0.74, 0.9, 0.18);
  p.fill(cup);
  p.oval(0.06, 0.06, 0.66, 0.12);
  p.fill(palette::kWoodDark);
}

// A bowl seen from the side, full of a blue liquid.
void bowl(const Context& c) {
  Pen p = pen(c, 1.6);
  Colour china = tint(c, 0xE9E4DA);
  p.poly({{0.0, 0.3}, {1.0, 0.3}, {0.86, 0.78}, {0.62, 0.9}, {0.38, 0.9}, {0.14, 0.78}});
  p.fill(china);
  p.box(p.at(0.34, 0.88, 0.32, 0.12), darker(china, 0.12));
  // The surface of the liquid is centred at about the rim's height, 0.3, and goes over the bowl's
  // front. Its colour is fixed, so a tint changes the china alone.
  p.oval(p.at(0.02, 0.16, 0.96, 0.3), tone::kWater);
  p.shine(0.12, 0.38, 0.14, 0.26);
}

void bottle(const Context& c) {
  Pen p = pen(c, 0.42);
  Colour glass = tint(c, 0x4E9A6B);
  p.box(0.34, 0.0, 0.32, 0.1, 0.2);
  p.fill(palette::kWoodLight);
  p.poly({{0.36, 0.08},
          {0.64, 0.08},
          {0.64, 0.3},
          {0.95, 0.45},
          {0.95, 1.0},
          {0.05, 1.0},
          {0.05, 0.45},
          {0.36, 0.3}});
  p.fill(glass);
  // The label is opaque and comes after the glass; the shine comes last and runs across both.
  p.box(0.12, 0.58, 0.76, 0.24);
  p.fill(palette::kParchment);
  p.shine(0.14, 0.46, 0.12, 0.45, 0.3);
}

void butterfly(const Context& c) {
  Pen p = pen(c, 1.3);
  Colour wing = tint(c, 0xE8913A);
  cairo_t* cr = p.cr;
  // The hind wings under the fore wings, each a curve out from the body and back.
  for (auto [at, tip, back, colour] :
       {std::tuple{0.6, Point{0.36, 0.98}, Point{0.44, 0.56}, darker(wing, 0.15)},
        std::tuple{0.48, Point{0.46, 0.02}, Point{0.48, 0.54}, wing}}) {
    // The side mirrors the wing about x 0.5. The fore wing's tip offset of 0.46 gives x 0.04 on
    // the left and 0.96 on the right.
    for (double side : {-1.0, 1.0}) {
      Point a = p.pt(0.5, at), t = p.pt(0.5 + side * tip.x, tip.y), b = p.pt(0.5 + side * back.x, back.y);
      // The wing ends on the body 0.08 below where it began. The body painted later hides this
      // short closing edge.
      Point e = p.pt(0.5, at + 0.08);
      cairo_move_to(cr, a.x, a.y);
      // This curve arrives at the outer edge vertically and the next one leaves it vertically, so
      // the two join without a corner.
      cairo_curve_to(cr, a.x + (t.x - a.x) * 0.3, t.y, t.x, t.y, t.x, (t.y + b.y) / 2);
      cairo_curve_to(cr, t.x, b.y, b.x, b.y, e.x, e.y);
      cairo_close_path(cr);
      // Filling inside the loop finishes both hind wings before the fore wings start, which puts
      // the fore wings on top.
      p.fill(colour);
    }
  }
  for (double x : {0.24, 0.76}) p.dot(x, 0.3, 0.1, palette::kParchment);
  for (double x : {0.3, 0.7}) p.dot(x, 0.76, 0.07, kInk);
  p.box(0.46, 0.26, 0.08, 0.6, 0.5);
  p.fill(palette::kWoodDark);
  p.stroke({{0.49, 0.28}, {0.42, 0.1}, {0.38, 0.06}}, palette::kWoodDark, 0.025);
  p.stroke({{0.51, 0.28}, {0.58, 0.1}, {0.62, 0.06}}, palette::kWoodDark, 0.025);
}

void plate(const Context& c) {
  // Seen from above at a slant, a little wider in a wide view.
  Pen p = pen(c, std::clamp(c.box.w / std::max(1.0, c.box.h), 1.4, 1.8));
  Colour china = tint(c, 0xF4F2EC);
  p.oval(0.02, 0.04, 0.96, 0.92);
  p.fill(china);
  p.rim(0.08, 0.1, 0.84, 0.8, tone::kWater);
  p.oval(0.22, 0.24, 0.56, 0.52);
  p.fill(darker(china, 0.08));
  p.shine(0.18, 0.12, 0.3, 0.12, 0.5);
}

// A coiled snake with its head raised.
void snake(const Context& c) {
  Pen p = pen(c, 1.2);
  Colour skin = tint(c, 0x4F8A3A);
  // The drawing is built from the bottom up: the large coil, the smaller coil over it, then the
  // neck, whose foot lies within the upper coil, and last the head.
  p.oval(0.1, 0.62, 0.8, 0.34);
  p.fill(skin);
  p.oval(0.24, 0.5, 0.52, 0.28);
  p.fill(lighter(skin, 0.15));
  p.stroke({{0.62, 0.56}, {0.7, 0.3}, {0.6, 0.16}}, skin, 0.12);
  p.oval(0.46, 0.04, 0.26, 0.18);
  p.fill(skin);
  p.dot(0.54, 0.1, 0.04, kInk);
  p.stroke({{0.48, 0.16}, {0.38, 0.2}}, 0xC0392B, 0.02);
}

// Four oval links hooked into one another, from corner to corner.
constexpr PictureEntry kNature[] = {
    {Picture::Stone, stone, onSurface(10, 13)},
    {Picture::Tomato, tomato, onSurface(7, 7.7)},
    {Picture::Fruit, fruit, onSurface(8, 8)},
    {Picture::Leaf, leaf, onSurface(10.3, 10.9)},
    {Picture::Feather, feather, onSurface(17.6, 19.3)},
    {Picture::Flower, flower, onSurface(25, 20)},
    {Picture::Bird, bird, onSurface(15, 19.5)},
    {Picture::Shell, shell, onSurface(8, 8.8)},
    {Picture::Egg, egg, onSurface(6, 4.7)},
    {Picture::Fish, fish, onSurface(15, 27)},
    {Picture::Bone, bone, onSurface(22.9, 24.9)},
    {Picture::Skull, skull, onSurface(20, 18)},
    {Picture::Cheese, cheese, onSurface(10, 14)},
    {Picture::Bread, bread, onSurface(12, 21.6)},
    {Picture::Carrot, carrot, onSurface(18.7, 20.3)},
    {Picture::Mushroom, mushroom, onSurface(8, 8)},
    {Picture::Seed, seed, onSurface(2, 2.8)},
    {Picture::Water, water, onSurface(10, 7.5)},
    {Picture::Pot, pot, onSurface(20, 22)},
    {Picture::Cup, cup, onSurface(10, 12)},
    {Picture::Bottle, bottle, onSurface(30, 12.6)},
    {Picture::Butterfly, butterfly, onSurface(6, 7.8)},
    {Picture::Plate, plate, onSurface(15, 24, {0.2, 0.8, 0.6})},
    {Picture::Snake, snake, onGround(20, 24)},
    {Picture::Bowl, bowl, onSurface(10, 16, {0.1, 0.8, 0.5})},
};

}  // namespace

// The span points at a constant table with static lifetime; itemPictures copies its entries into
// the joined list.
std::span<const PictureEntry> naturePictures() { return kNature; }

}  // namespace platform::art
