#include "platform/place_view.h"

#include <algorithm>

#include "platform/symbols.h"

namespace platform {

namespace {

// How each place is drawn and where things rest on it, in units of its
// drawing (0..1 across and down): the drawing's aspect, the height where what
// it holds stands, the span across it. Places that open show what is inside.
struct PlaceRow {
  Picture picture;
  double aspect;
  double restY, restX0, restX1;
  bool opens = false;
};

// clang-format off
constexpr PlaceRow kPlaces[] = {
    // on top of it
    {Picture::Table, 1.6, 0.22, 0.2, 0.8},
    {Picture::Desk, 1.5, 0.25, 0.42, 0.94},
    {Picture::Bench, 2.4, 0.36, 0.12, 0.88},
    {Picture::Chair, 0.7, 0.53, 0.2, 0.8},
    {Picture::Sofa, 2.0, 0.56, 0.16, 0.84},
    {Picture::Bed, 1.8, 0.46, 0.38, 0.9},
    {Picture::Shelf, 2.2, 0.56, 0.43, 0.75},
    {Picture::Crate, 1.1, 0.02, 0.2, 0.8},
    {Picture::Barrel, 0.75, 0.04, 0.2, 0.8},
    {Picture::Toolbox, 1.6, 0.3, 0.15, 0.85},
    {Picture::Cart, 1.4, 0.32, 0.1, 0.85},
    {Picture::Pillar, 0.3, 0.01, 0.0, 1.0},
    {Picture::Altar, 1.3, 0.2, 0.2, 0.8},
    {Picture::Stump, 1.6, 0.28, 0.25, 0.75},
    {Picture::LogPile, 1.5, 0.06, 0.3, 0.7},
    {Picture::Log, 2.6, 0.32, 0.2, 0.7},
    {Picture::Rock, 1.5, 0.2, 0.4, 0.6},
    {Picture::Window, 0.85, 0.9, 0.2, 0.8},
    {Picture::Lamp, 0.6, 0.92, 0.0, 1.0},
    // in it
    {Picture::Basket, 1.3, 0.62, 0.25, 0.75},
    {Picture::Nest, 2.0, 0.55, 0.25, 0.75},
    {Picture::Bowl, 1.6, 0.5, 0.3, 0.7},
    {Picture::Vase, 0.6, 0.22, 0.3, 0.7},
    {Picture::FlowerPot, 0.8, 0.7, 0.3, 0.7},
    {Picture::Bucket, 1.0, 0.45, 0.3, 0.7},
    {Picture::Fireplace, 1.2, 0.92, 0.28, 0.72},
    {Picture::Well, 0.9, 0.64, 0.2, 0.8},
    {Picture::Cupboard, 0.8, 0.84, 0.15, 0.85, true},
    {Picture::Wardrobe, 0.6, 0.86, 0.15, 0.85, true},
    {Picture::Cabinet, 0.75, 0.82, 0.15, 0.85, true},
    // lying on it
    {Picture::Rug, 2.5, 0.62, 0.3, 0.7},
    {Picture::Grass, 2.2, 0.86, 0.2, 0.8},
    {Picture::Soil, 2.6, 0.7, 0.25, 0.75},
    {Picture::FlowerBed, 2.4, 0.62, 0.2, 0.8},
    {Picture::Pond, 2.4, 0.62, 0.25, 0.55},
    {Picture::Pit, 2.2, 0.7, 0.3, 0.7},
};
// clang-format on

// A place with no row: a square drawing, things in front of its foot.
constexpr PlaceRow kInFront{Picture::None, 1.0, 1.0, 0.3, 0.7};

const PlaceRow& rowFor(Picture p) {
  for (auto& r : kPlaces)
    if (r.picture == p) return r;
  return kInFront;
}

// Rests on its last frame: a place drawn open.
class OpenPlace : public Clip {
 public:
  void init() override {
    addFrameScript(1, [this] { gotoAndStop(totalFrames()); });
  }
};

}  // namespace

PlaceView placeView(Picture p, Rect area, double top, double bottom) {
  const PlaceRow& row = rowFor(p);
  Rect box{area.x + 40, area.y + top, area.w - 80, area.h - top - bottom};
  double w = box.w, h = w / row.aspect;
  h = std::min({h, box.h, (box.h - kThingSize) / std::max(0.05, 1 - row.restY)});
  w = h * row.aspect;
  // Standing on the foot of the box, in the middle.
  Rect r{box.x + (box.w - w) / 2, box.y + box.h - h, w, h};
  return {r, r.y + r.h * row.restY, r.x + r.w * row.restX0, r.x + r.w * row.restX1, row.opens};
}

Point restPoint(const PlaceView& v, int k, int n, double size) {
  double span = v.restX1 - v.restX0;
  double x = n <= 1 ? v.restX0 + span / 2 : v.restX0 + span * k / (n - 1);
  return {x, std::min(v.restY - size / 2, v.place.y + v.place.h - size / 2)};
}

Symbol placeSymbol(Picture p, const PlaceView& v) {
  Look l = pictured(look(LookKind::Shape, v.place.w, v.place.h), p);
  if (!v.opens) {
    Symbol s = shapeSymbol(l);
    s.make = [] {
      auto d = make<DisplayObject>();
      d->mouseEnabled = false;
      return d;
    };
    return s;
  }
  return clipSymbol(l, frames(3), {.make = [] {
                      auto c = make<OpenPlace>();
                      c->mouseEnabled = false;
                      return std::static_pointer_cast<DisplayObject>(c);
                    }});
}

}  // namespace platform
