#pragma once
// A player's tap in tests: press and release at the centre of `d`, then
// `after` ms of play.
#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace testsupport {

// False when something else (or nothing) would take the press. Judged before
// the press: the tap may take `d` and what it hit off the stage.
inline bool tapCentre(platform::Runtime& rt, platform::DisplayObject* d, double after) {
  if (!d || !d->shownOnStage()) return false;
  auto c = d->bounds().centre();
  platform::DisplayObject* hit = rt.stage().hitTarget(c.x, c.y);
  bool reached = hit && d->contains(hit);
  rt.stage().pointerMove(c.x, c.y);
  rt.stage().pointerDown(c.x, c.y);
  rt.stage().pointerUp(c.x, c.y);
  rt.advance(after);
  return reached;
}

}  // namespace testsupport
