// Where writing stands on the screen: what a sparkle or a name tag keeps off.
#include <algorithm>

#include "platform/art.h"

namespace platform::art {

namespace {

bool anyText(const Look& l) {
  return !l.caption.empty() ||
         std::any_of(l.texts.begin(), l.texts.end(), [](auto& t) { return !t.empty(); });
}

}  // namespace

// All four corners are mapped because a turned box can have any of them outermost: 100 by 20
// turned a quarter comes out as 20 by 100.
Rect stageBox(const DisplayObject& obj) {
  Rect box = lookBox(obj.look);
  double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
  for (Point p : {Point{box.x, box.y}, Point{box.x + box.w, box.y}, Point{box.x, box.y + box.h},
                  Point{box.x + box.w, box.y + box.h}}) {
    Point g = obj.localToGlobal(p);
    l = std::min(l, g.x), t = std::min(t, g.y), r = std::max(r, g.x), b = std::max(b, g.y);
  }
  return {l, t, r - l, b - t};
}

namespace {

void collect(const DisplayObject& d, const DisplayObject* except, std::vector<Rect>& out) {
  // Returning here drops the whole subtree, so children of a hidden or excepted object are not
  // listed either.
  if (&d == except || !d.visible || !(d.alpha > 0)) return;
  if (showsWriting(d)) {
    Rect b = stageBox(d);
    if (!b.empty()) out.push_back(b);
  }
  for (auto& c : d.children()) collect(*c, except, out);
}

double overlap(Rect a, Rect b) {
  double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  // Both sides are tested before multiplying, since two negative gaps would give a positive area;
  // boxes that only touch count as 0.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

bool showsWriting(const DisplayObject& obj) {
  // Text fields are settled by their own text, before the look's kind is considered.
  if (auto* field = dynamic_cast<const TextField*>(&obj)) return !field->text.empty();
  const Look& l = obj.look;
  switch (l.kind) {
    case LookKind::None:
    case LookKind::Shape:
    case LookKind::Arrow:
    case LookKind::Room:  // their titles stand in a band of their own
    case LookKind::Panel:
      return false;
    case LookKind::HotSpot:  // its caption is its hover name; a pictured one may carry a mark
      return l.picture != Picture::None && !l.texts.empty();
    default:
      return anyText(l);
  }
}

std::vector<Rect> writingOn(const DisplayObject& root, const DisplayObject* except) {
  std::vector<Rect> out;
  // collect() checks visibility only from the root downwards, so whether the root itself is shown
  // is asked first.
  if (root.shownOnStage()) collect(root, except, out);
  return out;
}

// Order is preference: the first place with nothing covered wins at once, and ties keep the
// earlier one, so covered areas of 300, 120 and 120 give index 1. An empty list also gives 0, so
// check it before indexing.
std::size_t clearestOf(const std::vector<Rect>& places, const std::vector<Rect>& writing) {
  std::size_t best = 0;
  double least = -1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    double covered = 0;
    for (const Rect& w : writing) covered += overlap(places[i], w);
    if (covered == 0) return i;
    if (least < 0 || covered < least) least = covered, best = i;
  }
  return best;
}

}  // namespace platform::art
