#pragma once
// Tweens of display properties over time on the loop's clock, stepped once a
// frame. A tween holds its target weakly: a removed object just ends it.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display.h"

namespace platform {

enum class Prop { X, Y, ScaleX, ScaleY, Scale, Width, Height, Alpha, Rotation };

enum class Ease {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  ExpoIn,
  ExpoOut,
  ExpoInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  CircIn,
  CircOut,
  CircInOut,
};

double ease(Ease e, double t);  // t in 0..1

struct TweenSpec {
  std::vector<std::pair<Prop, double>> to;  // end values
  double seconds = 0.5;
  Ease easing = Ease::ExpoOut;
  double delay = 0;           // seconds before it starts
  std::vector<Point> bezier;  // control points for x/y, in the parent's space
  bool motionBlur = false;    // drawn as a short trail while it moves
  std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

class Tweener {
 public:
  TweenId to(const DisplayPtr& target, TweenSpec spec);
  void killTweensOf(const DisplayObject* target);
  void killOwner(Owner owner);
  void killAll();
  bool active(TweenId id) const;
  bool isTweening(const DisplayObject* target) const;
  std::size_t count() const { return tweens_.size(); }
  // Moves every tween to time `nowMs`; completions run after all have moved.
  void step(double nowMs);

 private:
  struct Tween {
    TweenId id;
    std::weak_ptr<DisplayObject> target;
    TweenSpec spec;
    double startMs;
    std::vector<std::pair<Prop, double>> from;
    bool started = false;
    Owner owner;
  };
  std::vector<Tween> tweens_;
  TweenId next_ = 1;
};

}  // namespace platform
