/*
 * Moves items from the scene into the inventory strip, scrolls the strip and closes the gap when
 * an item leaves. A press runs taken_fun(), inv_fun() starts the flight, and inv_fun1() lands the
 * item and wires it for use. invArr keeps held items from index 1, oldest first, while on screen
 * the newest stands leftmost. An item's vx and vy are its resting place; the strip's vx is its
 * scroll target and pos the eased position.
 */
#include <algorithm>

#include "flagtable/game.h"
#include "flagtable/var.h"
#include "platform/runtime.h"
#include "platform/tween.h"

namespace flagtable {

using platform::Ev;
using platform::Prop;
using platform::rt;

namespace {
constexpr double kSlot = 100;
constexpr double kNewestX = 75;
constexpr double kIconSize = 50;
constexpr int kVisibleSlots = 6;

const platform::Glow kArrowGlow{0xFFFFFF, 3};

void tweenTo(Item* item, double seconds) {
  if (!platform::hasRuntime()) {
    item->x = item->vx;
    item->y = item->vy;
    return;
  }
  platform::TweenSpec spec;
  spec.to = {{Prop::X, item->vx}, {Prop::Y, item->vy}};
  spec.seconds = seconds;
  rt().tweens().to(item->self(), spec);
}
}  // namespace

void FlagTableGame::add_list_fun(platform::DisplayObject* d) {
  auto* item = dynamic_cast<Item*>(d);
  if (!item) return;
  if (Var::get(item->name + "_taken")) {
    item->visible = false;
    return;
  }
  item->buttonMode = true;
  // Weak, because the item holds this handler, and a strong pointer to itself would keep it from
  // being freed.
  std::weak_ptr<platform::DisplayObject> w = item->weak_from_this();
  item->on(Ev::MouseDown, "taken_fun", [this, w](platform::Event&) {
    if (auto keep = w.lock()) taken_fun(static_cast<Item*>(keep.get()));
  });
}

void FlagTableGame::taken_fun(Item* item) {
  playSound("click");
  after(50, [this] { playSound("collect"); });
  std::string flag = item->name + "_taken";
  if (Var::get(flag)) return;
  item->off(Ev::MouseDown, "taken_fun");
  Var::set(flag, true);
  inv_fun(item);
}

void FlagTableGame::inv_fun(Item* item) {
  platform::DisplayObject* inv = invMc();
  if (!inv || !invMc1) return;
  mouse_disable_fun();
  // The strip jumps home, target and position together, before its coordinates are read below;
  // otherwise the landing point would be off by the scroll.
  invMc1->vx = 0;
  invMc1->pos = 0;
  invMc1->apply();
  platform::Point start = item->localToGlobal({0, 0});
  platform::Point end = invMc1->localToGlobal({kNewestX, 0});
  for (std::size_t i = 1; i < invArr.size(); ++i) {
    Item* older = invArr[i].get();
    older->vx += kSlot;
    tweenTo(older, 0.3);
  }
  auto keep = item->self();
  platform::Point at = inv->globalToLocal(start);
  platform::Point to = inv->globalToLocal(end);
  inv->addChild(keep);
  item->x = at.x;
  item->y = at.y;
  item->vx = to.x;
  item->vy = to.y;
  if (platform::hasRuntime()) {
    platform::TweenSpec fly;
    fly.to = {{Prop::X, to.x},
              {Prop::Y, to.y},
              {Prop::Width, kIconSize},
              {Prop::Height, kIconSize},
              {Prop::Alpha, 0.5}};
    fly.seconds = 0.3;
    fly.easing = platform::Ease::CircIn;
    fly.motionBlur = true;
    rt().tweens().to(keep, fly);
  }
  std::weak_ptr<platform::DisplayObject> w = keep;
  // Just past the 0.3 s flight; the mouse stays disabled until the landing.
  after(301, [this, w] {
    if (auto k = w.lock()) inv_fun1(static_cast<Item*>(k.get()));
  });
}

void FlagTableGame::inv_fun1(Item* item) {
  if (!invMc1) return;
  // The flight ends on the clock, not on the last tween step: a step still due
  // must not drag the landed item back towards strip-frame coordinates.
  if (platform::hasRuntime()) rt().tweens().killTweensOf(item);
  item->motionBlur = false;
  item->alpha = 1;
  mouse_enable_fun();
  auto keep = std::static_pointer_cast<Item>(item->self());
  invMc1->addChild(keep);
  // Set after addChild(), since the position is now measured inside the strip and no longer in the
  // clip around it.
  item->x = item->vx = kNewestX;
  item->y = item->vy = 0;
  item->setWidth(kIconSize);
  item->setHeight(kIconSize);
  invArr.push_back(keep);
  item->buttonMode = true;
  item->on(Ev::RollOver, "inv_over", [](platform::Event&) {});
  item->on(Ev::RollOut, "inv_out", [](platform::Event&) {});
  std::weak_ptr<platform::DisplayObject> w = keep;
  item->on(Ev::MouseDown, "press_fun", [this, w](platform::Event&) {
    if (auto k = w.lock()) press_fun(static_cast<Item*>(k.get()));
  });
}

void FlagTableGame::over_fun(platform::DisplayObject* arrow, int dir) {
  if (gameEnd || moved) return;
  arrow->glow = kArrowGlow;
  speed = 10.0 * dir;
  moved = true;
}

void FlagTableGame::out_fun(platform::DisplayObject* arrow) {
  if (!moved) return;
  arrow->glow.reset();
  moved = false;
}

void FlagTableGame::eve_fun() {
  watchLock();
  if (gameEnd || !invMc1) return;
  if (moved) {
    invMc1->vx += speed;
    if (invMc1->vx >= 0) invMc1->vx = 0;
    int n = static_cast<int>(invArr.size()) - 1;
    // Nine items give a limit of -300; with six or fewer it is 0 and the strip cannot scroll.
    double limit = -std::max(0, n - kVisibleSlots) * kSlot;
    if (invMc1->vx <= limit) invMc1->vx = limit;
  }
  // Each call covers a fifth of the gap left: a distance of 100 becomes 80, then 64.
  invMc1->pos += (invMc1->vx - invMc1->pos) * 0.2;
  invMc1->apply();
}

void FlagTableGame::re_arrange_fun(Item* item) {
  auto it = std::find_if(invArr.begin() + 1, invArr.end(), [&](auto& p) { return p.get() == item; });
  if (it == invArr.end()) return;
  std::size_t i = static_cast<std::size_t>(it - invArr.begin());
  // Holds the item until the method ends, so its address is still its own when it is compared
  // below.
  auto keep = *it;
  item->off(Ev::RollOver, "inv_over");
  item->off(Ev::RollOut, "inv_out");
  item->off(Ev::MouseDown, "press_fun");
  item->stopDrag();
  if (item->parent()) item->parent()->removeChild(item);
  invArr.erase(it);
  // Items picked up earlier stand to the right of the gap. With three at 275, 175 and 75, removing
  // the middle one brings the first to 175. The test j >= 1 also stops the unsigned index before
  // slot 0.
  for (std::size_t j = i - 1; j >= 1; --j) {
    Item* older = invArr[j].get();
    older->vx -= kSlot;
    if (older->parent() == invMc1) tweenTo(older, 0.5);
  }
  if (tempMc.get() == item) tempMc = nullptr;
  if (curMc.get() == item) curMc = nullptr;
  if (zomMc.get() == item) zomMc = nullptr;
  after(501, [this] { re_arrange_fun2(); });
}

// eve_fun() applies the scroll limit only while an arrow is hovered, so the strip is moved here:
// at -300 with nine items, it goes to -200, the limit for eight.
void FlagTableGame::re_arrange_fun2() {
  if (!invMc1) return;
  // One slot back, but never past the home position.
  if (invMc1->vx < 0) invMc1->vx = std::min(0.0, invMc1->vx + kSlot);
}

void FlagTableGame::remove_inv_item(const std::string& id) {
  if (!invMc1) return;
  // Child 0 is the strip's own art. The loop ends at the first match, as the removal changes the
  // child list.
  for (std::size_t i = 1; i < invMc1->numChildren(); ++i) {
    auto* item = dynamic_cast<Item*>(invMc1->getChildAt(i));
    if (item && item->name == id) {
      re_arrange_fun(item);
      return;
    }
  }
}

}  // namespace flagtable
