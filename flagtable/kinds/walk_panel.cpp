/*
 * Scrolls a long text by dragging a thumb along a track. Frame 1 measures the parts and hooks up
 * the thumb. A press adds move and release listeners to the stage, each move turns the thumb's
 * place into a fraction and then into a content offset, and the release takes the listeners off
 * again.
 */
#include <algorithm>

#include "flagtable/kinds/kinds.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace flagtable {

using platform::Ev;

namespace {
constexpr double kClosedX = -700;
}

WalkPanel::~WalkPanel() = default;

void WalkPanel::init() {
  addFrameScript(1, [this] {
    stop();
    auto* track = getChildByName("track");
    auto* content = getChildByName("content");
    auto* window = getChildByName("window");
    auto* thumb = getChildByName("thumb");
    if (!track || !content || !window || !thumb) return;
    top_ = track->y;
    // At least 1, because thumbMove divides by it.
    range_ = std::max(1.0, track->height());
    bottom_ = top_ + range_;
    fraction_ = 0;
    // Content 900 high in a window of 300 can scroll 600; content shorter than the window gives 0
    // and stays put.
    contentRange_ = std::max(0.0, content->height() - window->height());
    contentY_ = window->y;
    applyScroll();
    thumb->buttonMode = true;
    thumb->on(Ev::MouseDown, "walk_thumb", [this](platform::Event&) { thumbPress(); });
    if (auto* close = getChildByName("closeBtn"))
      close->on(Ev::Click, "walk_close", [this](platform::Event&) { this->close(); });
  });
  // A panel taken away mid-drag must not leave its stage listeners behind.
  on(Ev::RemovedFromStage, "walk_removed", [this](platform::Event&) { thumbRelease(); });
}

// The window masks the content: the content keeps the window's place and the
// window looks at it `fraction` of the way down.
void WalkPanel::applyScroll() {
  auto* content = getChildByName("content");
  auto* window = getChildByName("window");
  if (!content || !window) return;
  content->x = window->x;
  content->y = window->y;
  // At fraction 0.5 of a 600 range, contentY_ lies 300 above the window, so the rect starts 300
  // down the content.
  content->scrollRect = platform::Rect{0, window->y - contentY_, window->width(), window->height()};
}

void WalkPanel::thumbPress() {
  auto* thumb = getChildByName("thumb");
  if (!thumb || !platform::hasRuntime()) return;
  auto& st = platform::rt().stage();
  // Keeps the grab point: pressed at 120 with the thumb at 100, a move to 150 puts the thumb at
  // 130.
  offset_ = globalToLocal(st.pointer()).y - thumb->y;
  // The stage listens, not the thumb, so the drag goes on when the pointer leaves the thumb.
  st.on(Ev::MouseMove, "walk_move", [this](platform::Event&) { thumbMove(); });
  st.on(Ev::MouseUp, "walk_up", [this](platform::Event&) { thumbRelease(); });
  listening_ = true;
}

void WalkPanel::thumbMove() {
  auto* thumb = getChildByName("thumb");
  auto* track = getChildByName("track");
  auto* window = getChildByName("window");
  if (!thumb || !track || !window || !platform::hasRuntime()) return;
  double pointerY = globalToLocal(platform::rt().stage().pointer()).y - offset_;
  thumb->y = std::clamp(pointerY, top_, bottom_);
  fraction_ = (thumb->y - track->y) / range_;
  contentY_ = window->y - fraction_ * contentRange_;
  applyScroll();
}

void WalkPanel::thumbRelease() {
  // Runs on mouse up and on removal from the stage; listening_ turns a second call into a no-op.
  if (!listening_ || !platform::hasRuntime()) return;
  auto& st = platform::rt().stage();
  st.off(Ev::MouseMove, "walk_move");
  st.off(Ev::MouseUp, "walk_up");
  listening_ = false;
}

void WalkPanel::close() {
  if (!platform::hasRuntime()) {
    x = kClosedX;
    return;
  }
  platform::TweenSpec spec;
  spec.to = {{platform::Prop::X, kClosedX}};
  spec.seconds = 0.5;
  platform::rt().tweens().to(self(), spec);
}

}  // namespace flagtable
