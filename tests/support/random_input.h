#pragma once
// Random player input for the soak tests: taps and drags on what is shown.
#include <random>
#include <vector>

#include "platform/runtime.h"
#include "platform/stage.h"

namespace testsupport {

// Every drawn object that is seen on the stage, below `root`.
inline std::vector<platform::DisplayObject*> shownObjects(platform::DisplayObject& root) {
  std::vector<platform::DisplayObject*> out, todo{&root};
  while (!todo.empty()) {
    platform::DisplayObject* d = todo.back();
    todo.pop_back();
    if (!d->visible) continue;
    if (d->look.kind != platform::LookKind::None && d->shownOnStage()) out.push_back(d);
    for (auto& c : d->children()) todo.push_back(c.get());
  }
  return out;
}

// One action, then a random pause of up to 600 ms: mostly a tap on a shown
// object, now and then one anywhere, or a drag that sometimes leaves the
// window instead of being released. False when nothing shows.
inline bool randomAction(platform::Runtime& runtime, platform::DisplayObject& root, std::mt19937& rng) {
  using platform::Point;
  auto objects = shownObjects(root);
  if (objects.empty()) return false;
  auto pick = [&] { return objects[rng() % objects.size()]->bounds().centre(); };
  platform::Stage& stage = runtime.stage();
  Point a = pick();
  unsigned kind = rng() % 10;
  if (kind < 3) {
    Point b = pick();
    stage.pointerMove(a.x, a.y);
    stage.pointerDown(a.x, a.y);
    for (int i = 1; i <= 4; ++i) {
      stage.pointerMove(a.x + (b.x - a.x) * i / 4, a.y + (b.y - a.y) * i / 4);
      runtime.advance(platform::kFramePeriodMs);
    }
    if (kind == 0)
      stage.pointerLeave();
    else
      stage.pointerUp(b.x, b.y);
  } else {
    if (kind == 3) a = {static_cast<double>(rng() % 800), static_cast<double>(rng() % 480)};
    stage.pointerMove(a.x, a.y);
    stage.pointerDown(a.x, a.y);
    stage.pointerUp(a.x, a.y);
  }
  runtime.advance(static_cast<double>(rng() % 600));
  return true;
}

}  // namespace testsupport
