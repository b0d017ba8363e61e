/*
 * Draws a track and a thumb and reads the thumb's y as a fraction of the free height. A press on
 * the thumb starts a drag, each frame of it reports a changed fraction through onChange, and the
 * release ends it with a last report.
 */
#include "engine/scrollbar.h"

#include <algorithm>

#include "platform/art.h"
#include "platform/stage.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

ScrollBar::ScrollBar(double height, double width, double thumb) : height_(height), thumbH_(thumb) {
  addChild(makeShape("track", shape(width, height, art::palette::kWoodDark, false, {.centred = false})));
  auto th = makeShape("thumb", shape(width, thumb, art::palette::kGold, false, {.centred = false}));
  th->buttonMode = true;
  thumb_ = addChild(th);
}

std::string ScrollBar::key() const {
  // The address keeps the keys of two living bars apart, so one bar's off() on the shared stage
  // leaves the other's handler.
  return "scrollbar@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

// With the default sizes the range is 430 - 48 = 382, so y 191 gives 0.5. A thumb as tall as its
// track gives 0 instead of a division by zero.
double ScrollBar::fraction() const { return range() > 0 ? std::clamp(thumb_->y / range(), 0.0, 1.0) : 0; }

void ScrollBar::setFraction(double f) {
  thumb_->y = std::clamp(f, 0.0, 1.0) * range();
  // Remembered as already reported, so the next report() stays quiet.
  last_ = fraction();
}

void ScrollBar::report() {
  double f = fraction();
  if (f == last_) return;
  last_ = f;
  if (onChange) onChange(f);
}

void ScrollBar::onAddedToStage() {
  Stage* s = stage();
  if (!s) return;
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  thumb_->on(Ev::MouseDown, "scroll", [this, weak](Event&) {
    if (weak.expired()) return;
    dragging_ = true;
    thumb_->startDrag(false, Rect{0, 0, 0, range()});
  });
  // Heard on the stage because the pointer may have left the thumb by the time it is released.
  s->on(Ev::MouseUp, key(), [this, weak](Event&) {
    if (weak.expired() || !dragging_) return;
    dragging_ = false;
    thumb_->stopDrag();
    report();
  });
  on(Ev::EnterFrame, "scroll", [this](Event&) {
    if (dragging_) report();
  });
  on(Ev::RemovedFromStage, "scroll", [this](Event&) {
    if (Stage* st = stage()) st->off(Ev::MouseUp, key());
    dragging_ = false;
  });
}

}  // namespace engine
