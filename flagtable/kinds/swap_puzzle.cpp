/*
 * Tiles trade places two at a time until each one touches its own marker. The first press holds a
 * tile, a press on another starts the swap after a short delay, and a timer then fixes the final
 * places and runs the check. moved_ blocks presses from that second press until the swap is over.
 */
#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace flagtable {

namespace {
const platform::Glow kSelectGlow{0xFFFFFF, 2};
constexpr double kSwapDelayMs = 101;
constexpr double kSwapSeconds = 0.3;
constexpr double kSwapDoneMs = 301;
}  // namespace

void SwapPuzzle::first() {
  stop();
  moved_ = false;
  held_ = 0;
  // select_ is not sized here for a solved puzzle; pressTile returns on the solved flag before it
  // indexes it.
  if (Var::get(spec_.solved)) return finished();
  select_.assign(static_cast<std::size_t>(spec_.tiles) + 1, false);
  for (int k = 1; k <= spec_.tiles; ++k) {
    auto* tile = getChildByName("b" + std::to_string(k));
    if (!tile) continue;
    tile->buttonMode = true;
    tile->on(platform::Ev::MouseDown, "swap_press", [this, k](platform::Event&) { pressTile(k); });
  }
}

void SwapPuzzle::pressTile(int k) {
  if (Var::get(spec_.solved) || moved_ || k < 1 || k > spec_.tiles) return;
  auto* tile = getChildByName("b" + std::to_string(k));
  if (!tile) return;
  if (!select_[static_cast<std::size_t>(k)]) {
    select_[static_cast<std::size_t>(k)] = true;
    tile->glow = kSelectGlow;
    if (held_ == 0) {
      held_ = k;
    } else {
      moved_ = true;
      int a = held_;
      later(kSwapDelayMs, [this, a, k] { swap(a, k); });
    }
  } else {
    // Pressing the held tile again lets it go.
    unselect(k);
    held_ = 0;
  }
}

void SwapPuzzle::unselect(int k) {
  select_[static_cast<std::size_t>(k)] = false;
  if (auto* tile = getChildByName("b" + std::to_string(k))) tile->glow.reset();
}

void SwapPuzzle::swap(int a, int b) {
  auto* ta = getChildByName("b" + std::to_string(a));
  auto* tb = getChildByName("b" + std::to_string(b));
  if (!ta || !tb) {
    moved_ = false;
    return;
  }
  platform::Point pa{ta->x, ta->y}, pb{tb->x, tb->y};
  if (platform::hasRuntime()) {
    for (auto [tile, to] : {std::pair{ta, pb}, std::pair{tb, pa}}) {
      platform::TweenSpec spec;
      spec.to = {{platform::Prop::X, to.x}, {platform::Prop::Y, to.y}};
      spec.seconds = kSwapSeconds;
      platform::rt().tweens().to(tile->self(), spec);
    }
  }
  // The tiles are looked up again by name rather than kept as pointers across the delay; pa and pb
  // are copies taken before the tweens moved anything.
  later(kSwapDoneMs, [this, a, b, pa, pb] {
    auto* tileA = getChildByName("b" + std::to_string(a));
    auto* tileB = getChildByName("b" + std::to_string(b));
    // The check reads where the tiles end, whatever frame the tween last drew.
    if (tileA && tileB) {
      if (platform::hasRuntime()) {
        // A tween still running could write over the final places.
        platform::rt().tweens().killTweensOf(tileA);
        platform::rt().tweens().killTweensOf(tileB);
      }
      // With a at x 10 and b at x 90, a ends at 90 and b at 10. Only places change, never names,
      // so check() can still pair b1 with m1.
      tileA->x = pb.x, tileA->y = pb.y;
      tileB->x = pa.x, tileB->y = pa.y;
    }
    unselect(a);
    unselect(b);
    held_ = 0;
    moved_ = false;
    check();
  });
}

bool SwapPuzzle::check() {
  for (int k = 1; k <= spec_.tiles; ++k) {
    auto* tile = getChildByName("b" + std::to_string(k));
    auto* marker = getChildByName("m" + std::to_string(k));
    if (!tile || !marker || !tile->hitTestObject(*marker)) return false;
  }
  // A right layout with the gate unset stays unsolved until check() runs again after a later swap.
  if (!Var::get(spec_.gate)) return false;
  Var::set(spec_.solved, true);
  gotoAndPlay(2);
  return true;
}

void SwapPuzzle::finish() { offer(spec_.reward); }

}  // namespace flagtable
