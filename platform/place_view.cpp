#include "platform/place_view.h"

#include <algorithm>

#include "platform/art/pictures.h"
#include "platform/symbols.h"

namespace platform {

namespace {

// A place that opens is shown open, what it holds on the floor of its inside
// (across x0..x1 at y, in units of its drawing), not on its top.
struct Inside {
  Picture picture;
  art::Rest rest;
};
constexpr Inside kOpenPlaces[] = {
    {Picture::Cupboard, {0.15, 0.85, 0.84}},
    {Picture::Wardrobe, {0.15, 0.85, 0.86}},
    {Picture::Cabinet, {0.15, 0.85, 0.82}},
};

// A place where nothing rests on it: things stand in front of its foot.
constexpr art::Rest kInFront{0.3, 0.7, 1.0};

// Rests on its last frame: a place drawn open.
class OpenPlace : public Clip {
 public:
  void init() override {
    addFrameScript(1, [this] { gotoAndStop(totalFrames()); });
  }
};

}  // namespace

PlaceView placeView(Picture p, Rect area, double top, double bottom) {
  // Drawn in its shape in life, where it rests from the picture table.
  art::Life life = art::lifeOf(p);
  double aspect = life.height > 0 ? life.width / life.height : 1;
  art::Rest rest = life.rest.any() ? life.rest : kInFront;
  bool opens = false;
  for (auto& o : kOpenPlaces)
    if (o.picture == p) rest = o.rest, opens = true;
  Rect box{area.x + 40, area.y + top, area.w - 80, area.h - top - bottom};
  double h = std::min({box.w / aspect, box.h, (box.h - kThingSize) / std::max(0.05, 1 - rest.y)});
  double w = h * aspect;
  // Standing on the foot of the box, in the middle.
  Rect r{box.x + (box.w - w) / 2, box.y + box.h - h, w, h};
  return {r, r.y + r.h * rest.y, r.x + r.w * rest.x0, r.x + r.w * rest.x1, opens};
}

Point restPoint(const PlaceView& v, int k, int n, double size) {
  double span = v.restX1 - v.restX0;
  // Each in the middle of its share of the rest area, so none hangs over its ends.
  double x = v.restX0 + span * (k + 0.5) / std::max(1, n);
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
