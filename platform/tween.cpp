/*
 * Moves display object properties over time along easing curves. to() queues a tween, and each
 * step() works out its progress from the clock, eases it and writes the values into the target.
 * Targets are held weakly, so a tween never keeps its object alive and is dropped once the object
 * is gone. Completion callbacks wait until the pass over the list is over, because they may start
 * or kill tweens themselves.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime.h"

namespace platform {

namespace {
double bounceOut(double t) {
  // Four parabolas of the same steepness, each shifted to its own bounce. For t = 0.5 the second
  // applies: t becomes 0.5 - 1.5 / 2.75 = -0.045, giving 0.0156 + 0.75 = 0.766.
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
  if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
  return t -= 2.625 / d, n * t * t + 0.984375;
}
double quadIn(double t) { return t * t; }
double quadOut(double t) { return 1 - (1 - t) * (1 - t); }
// The power alone gives about 0.001 at t = 0, so the end is pinned to exactly 0; expoOut pins its
// 1 likewise.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double circIn(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double circOut(double t) { return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1))); }
template <double (*In)(double), double (*Out)(double)>
double inOut(double t) {
  // Each half runs a whole curve at double speed and half height, meeting at 0.5. With the quad
  // pair, 0.25 gives 0.125 and 0.75 gives 0.875.
  return t < 0.5 ? In(t * 2) / 2 : 0.5 + Out(t * 2 - 1) / 2;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }

double get(const DisplayObject& d, Prop p) {
  switch (p) {
    case Prop::X:
      return d.x;
    case Prop::Y:
      return d.y;
    case Prop::ScaleX:
      return d.scaleX;
    case Prop::ScaleY:
      return d.scaleY;
    case Prop::Scale:
      // One number stands for both axes, so the start is taken from scaleX alone.
      return d.scaleX;
    case Prop::Width:
      return d.width();
    case Prop::Height:
      return d.height();
    case Prop::Alpha:
      return d.alpha;
    case Prop::Rotation:
      return d.rotation;
  }
  return 0;
}

void put(DisplayObject& d, Prop p, double v) {
  switch (p) {
    case Prop::X:
      d.x = v;
      break;
    case Prop::Y:
      d.y = v;
      break;
    case Prop::ScaleX:
      d.scaleX = v;
      break;
    case Prop::ScaleY:
      d.scaleY = v;
      break;
    case Prop::Scale:
      d.setScale(v);
      break;
    case Prop::Width:
      d.setWidth(v);
      break;
    case Prop::Height:
      d.setHeight(v);
      break;
    case Prop::Alpha:
      d.alpha = v;
      break;
    case Prop::Rotation:
      d.rotation = v;
      break;
  }
}

// A point on the bezier path from a through the control points to b.
Point bezierAt(Point a, const std::vector<Point>& controls, Point b, double t) {
  std::vector<Point> pts{a};
  pts.insert(pts.end(), controls.begin(), controls.end());
  pts.push_back(b);
  // Each round blends neighbouring points by t and leaves one fewer, until one remains. From (0,0)
  // through (10,0) to (10,10) at t = 0.5: first (5,0) and (10,5), then (7.5,2.5).
  for (std::size_t n = pts.size() - 1; n > 0; --n)
    for (std::size_t i = 0; i < n; ++i)
      pts[i] = {pts[i].x + (pts[i + 1].x - pts[i].x) * t, pts[i].y + (pts[i + 1].y - pts[i].y) * t};
  return pts[0];
}
}  // namespace

double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return quadIn(t);
    case Ease::QuadOut:
      return quadOut(t);
    case Ease::QuadInOut:
      return inOut<quadIn, quadOut>(t);
    case Ease::ExpoIn:
      return expoIn(t);
    case Ease::ExpoOut:
      return expoOut(t);
    case Ease::ExpoInOut:
      return inOut<expoIn, expoOut>(t);
    case Ease::BounceIn:
      return bounceIn(t);
    case Ease::BounceOut:
      return bounceOut(t);
    case Ease::BounceInOut:
      return inOut<bounceIn, bounceOut>(t);
    case Ease::CircIn:
      return circIn(t);
    case Ease::CircOut:
      return circOut(t);
    case Ease::CircInOut:
      return inOut<circIn, circOut>(t);
  }
  return t;
}

TweenId Tweener::to(const DisplayPtr& target, TweenSpec spec) {
  if (!target) return 0;
  // Without a runtime the start is time 0, so step() must then be given times counted from 0.
  double now = hasRuntime() ? rt().loop().now() : 0;
  Tween t{next_++, target, std::move(spec), now, {}, false, currentOwner()};
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

void Tweener::killTweensOf(const DisplayObject* target) {
  // Killed tweens stop where they are and their onComplete is not called. Blur is switched off
  // here because step() will no longer do it.
  std::erase_if(tweens_, [&](const Tween& t) {
    auto d = t.target.lock();
    if (d.get() == target) d->motionBlur = false;
    return !d || d.get() == target;
  });
}

void Tweener::killOwner(Owner owner) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.owner == owner; });
}

void Tweener::killAll() { tweens_.clear(); }

bool Tweener::active(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

bool Tweener::isTweening(const DisplayObject* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.target.lock().get() == target; });
}

void Tweener::step(double nowMs) {
  struct Done {
    std::function<void()> fn;
    Owner owner;
  };
  std::vector<Done> done;
  std::vector<TweenId> finished;
  for (auto& t : tweens_) {
    auto d = t.target.lock();
    if (!d) {
      finished.push_back(t.id);
      continue;
    }
    // Times are in milliseconds, delay and seconds in seconds. Started at 1000 with delay 0.5 and
    // length 2, a step at 2500 gives 0.5 elapsed and f = 0.25.
    double elapsed = (nowMs - t.startMs) / 1000 - t.spec.delay;
    if (elapsed < 0) continue;
    if (!t.started) {
      t.started = true;
      // Start values are read when the delay has run out, not in to(), so movement made in the
      // meantime is respected. `from` keeps the order of spec.to, as the loop below pairs them by
      // index.
      for (auto& [p, v] : t.spec.to) t.from.emplace_back(p, get(*d, p));
    }
    double f = t.spec.seconds > 0 ? std::min(1.0, elapsed / t.spec.seconds) : 1.0;
    double k = ease(t.spec.easing, f);
    d->motionBlur = t.spec.motionBlur && f < 1;
    double fx = 0, fy = 0, tx = 0, ty = 0;
    bool hasX = false, hasY = false;
    for (std::size_t i = 0; i < t.spec.to.size(); ++i) {
      auto [p, end] = t.spec.to[i];
      double start = t.from[i].second;
      if (p == Prop::X) hasX = true, fx = start, tx = end;
      if (p == Prop::Y) hasY = true, fy = start, ty = end;
      // The last step writes the end value itself, so no rounding from the curve remains.
      put(*d, p, f >= 1 ? end : start + (end - start) * k);
    }
    // The curve replaces the straight-line x and y just written; at f = 1 it is skipped and the
    // exact end stands.
    if (!t.spec.bezier.empty() && f < 1) {
      Point a{hasX ? fx : d->x, hasY ? fy : d->y}, b{hasX ? tx : d->x, hasY ? ty : d->y};
      Point at = bezierAt(a, t.spec.bezier, b, k);
      d->x = at.x;
      d->y = at.y;
    }
    if (f >= 1) {
      finished.push_back(t.id);
      if (t.spec.onComplete) done.push_back({t.spec.onComplete, t.owner});
    }
  }
  // Finished tweens go before the callbacks run, so active() is already false for them inside
  // onComplete.
  std::erase_if(tweens_, [&](const Tween& t) {
    return std::find(finished.begin(), finished.end(), t.id) != finished.end();
  });
  for (auto& c : done) {
    // The callback runs under the owner that was current when to() was called, so tweens it starts
    // belong to that owner too.
    ScopedOwner scope(c.owner);
    c.fn();
  }
}

}  // namespace platform
