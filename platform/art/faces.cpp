// The faces of the lock pictures and the layout of a lock's controls on them.
#include "platform/art/faces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/art/pictures.h"

namespace platform {

namespace {

// One row per lock picture: the proportions its drawing keeps (w/h, a range
// for one that stretches) and its face as a part of the drawn area (x, y, w,
// h in 0..1), clear of its handle, hinges, shackle and name.
struct FaceRow {
  Picture picture;
  double aspectLo, aspectHi;
  Rect face;
  bool ownControls = false;
  bool openFace = false;  // the face shows only once the picture is open (a laptop's screen)
};

// clang-format off
constexpr std::array kFaces{
    FaceRow{Picture::None,     0.01, 100,  {0.04, 0.2, 0.92, 0.76}},    // a plain panel under its title
    FaceRow{Picture::Safe,     0.95, 0.95, {0.14, 0.14, 0.56, 0.64}, true},  // the door, left of the handle
    FaceRow{Picture::Box,      1.2,  1.2,  {0.09, 0.41, 0.82, 0.52}},   // the front under the lid
    FaceRow{Picture::Chest,    1.4,  1.4,  {0.06, 0.58, 0.88, 0.36}},   // the body under the clasp
    FaceRow{Picture::Drawer,   1.1,  1.1,  {0.1, 0.15, 0.8, 0.72}},     // the drawers' fronts
    FaceRow{Picture::Cabinet,  0.75, 0.75, {0.08, 0.09, 0.84, 0.78}},   // the front, drawer and door
    FaceRow{Picture::Padlock,  0.8,  1.8,  {0.07, 0.48, 0.86, 0.47}, true},  // the body under the shackle
    FaceRow{Picture::Hatch,    1.25, 1.25, {0.12, 0.14, 0.76, 0.54}},   // the lid above its ring
    FaceRow{Picture::Computer, 1.2,  1.2,  {0.19, 0.07, 0.62, 0.52}},   // the screen
    FaceRow{Picture::Keypad,   0.75, 0.75, {0.08, 0.05, 0.84, 0.9}, true},  // the whole front, drawn bare
    FaceRow{Picture::Coffin,   1.8,  1.8,  {0.28, 0.2, 0.66, 0.38}},    // the lid
    FaceRow{Picture::Door,     0.5,  0.5,  {0.11, 0.18, 0.78, 0.64}},   // the leaf
    FaceRow{Picture::Painting, 1.3,  1.3,  {0.1, 0.12, 0.8, 0.76}},     // the canvas inside the frame
    FaceRow{Picture::Board,    1.5,  1.5,  {0.08, 0.1, 0.84, 0.74}},    // the slate
    FaceRow{Picture::Desk,     1.5,  1.5,  {0.6, 0.36, 0.34, 0.58}},    // the drawers' pedestal
    FaceRow{Picture::Bookcase, 0.75, 0.75, {0.07, 0.04, 0.86, 0.92}},   // the shelves
    FaceRow{Picture::Crate,    1.1,  1.1,  {0.12, 0.06, 0.76, 0.86}},   // the planks between the battens
    FaceRow{Picture::Barrel,   0.75, 0.75, {0.12, 0.26, 0.76, 0.5}},    // the staves between the hoops
    FaceRow{Picture::DisplayCase, 1.2, 1.2, {0.08, 0.12, 0.84, 0.74}},  // the glass and the base
    FaceRow{Picture::Rack,     1.2,  1.2,  {0.28, 0.52, 0.44, 0.38}},   // the middle of the triangle
    FaceRow{Picture::Scroll,   1.5,  1.5,  {0.17, 0.12, 0.66, 0.76}},   // the paper between the rollers
    FaceRow{Picture::Cupboard, 0.8,  0.8,  {0.1, 0.17, 0.8, 0.66}},     // the doors
    FaceRow{Picture::Fruit,    1,    1,    {0.14, 0.4, 0.72, 0.38}},    // the middle of the fruit
    FaceRow{Picture::Clock,    1,    1,    {0.23, 0.23, 0.54, 0.54}},   // the square inside the dial
    FaceRow{Picture::Laptop,   1.4,  1.4,  {0.19, 0.07, 0.62, 0.48}, false, true},  // the screen, lid up
    FaceRow{Picture::Mirror,   0.7,  0.7,  {0.22, 0.22, 0.56, 0.56}},   // the middle of the glass
    FaceRow{Picture::Slot,     0.6,  1.6,  {0.08, 0.66, 0.84, 0.28}},   // the plate under the coin slit
};
// clang-format on

const FaceRow* rowOf(Picture p) {
  auto it = std::find_if(kFaces.begin(), kFaces.end(), [p](const FaceRow& r) { return r.picture == p; });
  return it == kFaces.end() ? nullptr : &*it;
}

Rect part(Rect r, Rect unit) { return {r.x + unit.x * r.w, r.y + unit.y * r.h, unit.w * r.w, unit.h * r.h}; }

// The controls in `per` a row on `face` at the largest scale (at most 1) that fits; 0 when none.
double scaleFor(Rect face, const FaceControls& c, int per) {
  int rows = (c.count + per - 1) / per;
  double sx = (face.w - (per + 1) * c.gap) / (per * c.cell.x);
  double sy = (face.h - (rows + 1) * c.gap) / (rows * c.cell.y);
  return std::max(0.0, std::min({1.0, sx, sy}));
}

// The row length that gives the largest controls on `face` (fewer rows on a tie).
int bestPerRow(Rect face, const FaceControls& c) {
  int most = c.perRow > 0 ? std::min(c.perRow, c.count) : c.count, best = most;
  for (int per = most; per >= 1; --per)
    if (scaleFor(face, c, per) > scaleFor(face, c, best) + 1e-9) best = per;
  // As many rows, shared out evenly: four dials stand two and two, not three and one.
  int rows = (c.count + best - 1) / best;
  return (c.count + rows - 1) / rows;
}

// The side of the part a player taps, at full size.
double tappedSide(const FaceControls& c) {
  Point t = c.tapped.x > 0 && c.tapped.y > 0 ? c.tapped : c.cell;
  return std::min(t.x, t.y);
}

bool fits(Rect face, const FaceControls& c, int per) {
  return scaleFor(face, c, per) * tappedSide(c) >= c.least - 1e-9;
}

Rect boxOf(double w, double h, bool centred) {
  return centred ? Rect{-w / 2, -h / 2, w, h} : Rect{0, 0, w, h};
}

}  // namespace

bool hasLockFace(Picture picture) { return rowOf(picture) != nullptr; }

std::vector<Picture> lockFacePictures() {
  std::vector<Picture> all;
  for (const FaceRow& r : kFaces) all.push_back(r.picture);
  return all;
}

bool faceShowsOpen(Picture picture) {
  const FaceRow* r = rowOf(picture);
  return r && r->openFace;
}

bool paintsOwnControls(Picture picture) {
  const FaceRow* r = rowOf(picture);
  return r && r->ownControls;
}

Rect lockFace(Picture picture, Rect box) {
  const FaceRow* r = rowOf(picture);
  if (!r) return {box.x + box.w * 0.1, box.y + box.h * 0.1, box.w * 0.8, box.h * 0.8};
  Rect within{box.x + 2, box.y + 2, box.w - 4, box.h - 4};
  double aspect = within.h > 0 ? std::clamp(within.w / within.h, r->aspectLo, r->aspectHi) : 1;
  return part(art::fit(within, aspect), r->face);
}

namespace {

// The cells of the controls in the layout's face, at the largest scale that fits.
FaceLayout arrange(FaceLayout out, const FaceControls& c) {
  int per = out.perRow, rows = (c.count + per - 1) / per;
  out.scale = std::max(scaleFor(out.face, c, per), c.least / tappedSide(c));
  double cw = c.cell.x * out.scale, ch = c.cell.y * out.scale;
  // A grid centred on the face; a short last row keeps the columns, from the left.
  double gapY = std::min(c.gap * 2, (out.face.h - rows * ch) / (rows + 1));
  double y0 = out.face.y + (out.face.h - rows * ch - (rows - 1) * gapY) / 2;
  double gapX = std::min(c.gap * 2, (out.face.w - per * cw) / (per + 1));
  double x0 = out.face.x + (out.face.w - per * cw - (per - 1) * gapX) / 2;
  for (int k = 0; k < c.count; ++k) {
    int row = k / per, col = k % per;
    out.cells.push_back({x0 + col * (cw + gapX), y0 + row * (ch + gapY), cw, ch});
  }
  return out;
}

}  // namespace

FaceLayout layOnFace(Picture picture, double w, double h, bool centred, const FaceControls& c) {
  FaceLayout out{w, h};
  out.face = lockFace(picture, boxOf(w, h, centred));
  if (c.count <= 0) return out;
  out.perRow = bestPerRow(out.face, c);
  // Wrapped into rows and shrunk first; only when the controls would still
  // be too small the picture grows: taller, and as wide as it then draws
  // (one that stretches also wider), the smallest size that holds them.
  auto tryAt = [&](double W, double H) {
    Rect face = lockFace(picture, boxOf(W, H, centred));
    int per = bestPerRow(face, c);
    if (!fits(face, c, per)) return false;
    out.w = W, out.h = H, out.face = face, out.perRow = per;
    return true;
  };
  if (tryAt(w, h)) return arrange(out, c);
  const FaceRow* r = rowOf(picture);
  double lo = r ? r->aspectLo : 1, hi = r ? r->aspectHi : 1;
  std::vector<Point> sizes;
  for (double grow = 1.0; grow <= 4; grow += 0.02)
    for (double aspect : {lo, (lo + hi) / 2, hi}) sizes.push_back({std::max(w, h * grow * aspect), h * grow});
  std::sort(sizes.begin(), sizes.end(), [](Point a, Point b) { return a.x * a.y < b.x * b.y; });
  for (Point size : sizes)
    if (tryAt(size.x, size.y)) break;
  return arrange(out, c);
}

}  // namespace platform
