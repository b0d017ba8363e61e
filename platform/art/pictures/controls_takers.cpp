// What takes an item a player drops on it: a socket, a hollow, a plate with
// its places. Drawn empty; what is put in shows as its own picture on top.
#include <algorithm>
#include <cmath>

#include "platform/art/pictures/pen.h"

namespace platform::art {

namespace {

using namespace tone;

// Four small screws, one in each corner, kept round on a wide plate.
void screws(const Pen& p, double inset, double aspect) {
  for (double x : {inset / aspect, 1 - inset / aspect})
    for (double y : {inset, 1 - inset}) {
      p.oval(x - 0.035 / aspect, y - 0.035, 0.07 / aspect, 0.07);
      setColour(p.cr, kIron);
      cairo_fill(p.cr);
    }
}

// A round socket in a square plate, dark inside its metal ring.
void socket(const Context& c) {
  Pen p = pen(c, 1.0);
  p.box(0.02, 0.02, 0.96, 0.96, 0.16);
  p.fill(tint(c, kEnamel));
  p.oval(0.16, 0.16, 0.68, 0.68);
  p.fill(kSteel);
  p.oval(0.26, 0.26, 0.48, 0.48);
  p.fill(palette::kShadow);
  p.shine(0.22, 0.18, 0.3, 0.12, 0.5);
}

// A dip worn into stone or ground, its far side in shadow.
void hollow(const Context& c) {
  Pen p = pen(c, 1.7);
  Colour ground = tint(c, kStone);
  p.oval(0.0, 0.04, 1.0, 0.92);
  p.fill(ground);
  p.oval(0.14, 0.2, 0.72, 0.6);
  p.flat(darker(ground, 0.45));
  p.oval(0.2, 0.24, 0.6, 0.36);
  setColour(p.cr, palette::kShadow, 0.55);
  cairo_fill(p.cr);
}

// A plate with a recess for each thing it takes: `variant` places, or as
// many as its shape holds in a row; a negative `variant` is the bare plate
// that things standing on it already mark.
void placePlate(const Context& c) {
  double aspect = c.box.h > 0 ? std::clamp(c.box.w / c.box.h, 0.8, 5.0) : 1;
  Pen p = pen(c, aspect);
  int v = c.look.variant, n = v > 0 ? std::min(v, 8) : v < 0 ? 0 : std::clamp(int(std::lround(aspect)), 1, 6);
  Colour plate = tint(c, kSteel);
  p.box(0.0, 0.0, 1.0, 1.0, 0.14);
  p.fill(plate);
  screws(p, 0.08, aspect);
  double m = 0.1 / aspect, gap = 0.06 / aspect;
  double w = (1 - 2 * m - gap * (n - 1)) / std::max(n, 1);
  for (int i = 0; i < n; ++i) {
    double x = m + i * (w + gap);
    p.box(x, 0.2, w, 0.6, 0.22);
    p.flat(darker(plate, 0.45));
    p.box(x + w * 0.06, 0.24, w * 0.88, 0.14, 0.5);
    setColour(p.cr, palette::kShadow, 0.35);
    cairo_fill(p.cr);
  }
}

constexpr PictureEntry kTakers[] = {
    {Picture::Socket, socket, onWall(10, 10)},
    {Picture::Hollow, hollow, onSurface(12, 20)},
    {Picture::PlacePlate, placePlate, onWall(20, 60)},
};

}  // namespace

std::span<const PictureEntry> takerPictures() { return kTakers; }

}  // namespace platform::art
