#include "levels/level03/rotation.h"

#include "flagtable/var.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace level03 {

using flagtable::Var;

void RotationPuzzle::first() {
  stop();
  board_.reset();
  if (Var::get(solved_)) return finished();
  for (int n = 1; n <= RotationBoard::kBlocks; ++n) {
    auto* button = getChildByName("c" + std::to_string(n));
    if (!button) continue;
    button->buttonMode = true;
    button->on(platform::Ev::MouseDown, "clickFunc", [this, n](platform::Event&) { clickFunc(n); });
  }
}

void RotationPuzzle::clickFunc(int n) {
  // Input opens again 301 ms after the solving press while the opening still
  // plays; a press then must not turn the finished board or replay the opening.
  if (Var::get(solved_)) return;
  lockInput();
  for (auto [tile, to] : board_.turn(n)) {
    auto* t = getChildByName("b" + std::to_string(tile));
    // Anchors never move, so a tile always slides onto its new place exactly.
    auto* a = getChildByName("a" + std::to_string(to));
    if (!t || !a) continue;
    if (platform::hasRuntime()) {
      platform::TweenSpec spec;
      spec.to = {{platform::Prop::X, a->x}, {platform::Prop::Y, a->y}};
      spec.seconds = kSlideSeconds;
      platform::rt().tweens().to(t->self(), spec);
    } else {
      t->x = a->x, t->y = a->y;
    }
  }
  checkFunc();
  later(kUnlockMs, [this] { unlockInput(); });
}

bool RotationPuzzle::checkFunc() {
  if (!board_.solved()) return false;
  Var::set(solved_, true);
  gotoAndPlay(2);
  return true;
}

void RotationPuzzle::finish() { offer(reward_); }

}  // namespace level03
