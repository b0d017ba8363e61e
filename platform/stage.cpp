/*
 * Turns pointer positions into events on a tree of display objects and advances that tree by one
 * frame per tick. Each pointer call stores the position first, then hit-tests, refreshes the hover
 * chain and dispatches to the object found, or notifies the stage itself when there is none.
 * Hover, press and drag are held as weak pointers, so they do not keep an object alive, while
 * focus is a raw pointer that has to be cleared explicitly.
 */
#include "platform/stage.h"

#include <algorithm>

#include "platform/clip.h"
#include "platform/runtime.h"

namespace platform {

// The overlay is only created here; setRoot puts it into the tree.
Stage::Stage() : overlay_(make<DisplayObject>()) {
  name = "stage";
  overlay_->name = "overlay";
}

void Stage::setRoot(DisplayPtr root) {
  if (root_) removeChild(root_.get());
  // Children are searched from last to first, so the overlay is taken out and added again after
  // the root to stay on top.
  removeChild(overlay_.get());
  root_ = std::move(root);
  if (root_) addChild(root_);
  addChild(overlay_);
}

// Walks front to back. `hits` is the topmost drawn object under the point,
// ignoring input switches; `target` is the one a press reaches.
namespace {
struct Probe {
  double x, y;
  const DisplayObject* skip;
  bool input;  // honour mouseEnabled / mouseChildren
};

bool ownHit(const DisplayObject& d, double x, double y) {
  if (d.look.kind == LookKind::None) {
    if (!dynamic_cast<const TextField*>(&d)) return false;
  }
  Point p = d.globalToLocal({x, y});
  // A centred look of 100 by 40 spans -50 to 50 and -20 to 20 in local coordinates; otherwise it
  // starts at 0, 0.
  Rect r = d.look.centred ? Rect{-d.look.w / 2, -d.look.h / 2, d.look.w, d.look.h}
                          : Rect{0, 0, d.look.w, d.look.h};
  return r.contains(p.x, p.y);
}

// Returns the deepest object hit in d's subtree, or null.
DisplayObject* find(DisplayObject& d, const Probe& pr) {
  // An invisible or skipped object hides its whole subtree from the search.
  if (!d.visible || &d == pr.skip) return nullptr;
  // Outside the scroll window nothing counts, even where a child extends past it.
  if (d.scrollRect) {
    Point p = d.globalToLocal({pr.x, pr.y});
    Rect view{d.scrollRect->x, d.scrollRect->y, d.scrollRect->w, d.scrollRect->h};
    if (!view.contains(p.x, p.y)) return nullptr;
  }
  auto& kids = d.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* hit = find(**it, pr)) {
      // With mouseChildren off the parent answers for its child. If its own input is off too, null
      // lets the search go on to whatever lies behind.
      if (pr.input && !d.mouseChildren) return d.mouseEnabled ? &d : nullptr;
      return hit;
    }
  }
  if (ownHit(d, pr.x, pr.y)) {
    if (pr.input && !d.mouseEnabled) return nullptr;
    return &d;
  }
  return nullptr;
}
}  // namespace

DisplayObject* Stage::hitTarget(double px, double py) const {
  Probe probe{px, py, nullptr, true};
  auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (it->get() != overlay_.get()) {
      if (DisplayObject* hit = find(**it, probe)) return hit;
      continue;
    }
    // A modal panel takes every press, also where it draws nothing.
    auto& panels = overlay_->children();
    for (auto p = panels.rbegin(); p != panels.rend(); ++p) {
      if (!(*p)->visible) continue;
      if (DisplayObject* hit = find(**p, probe)) return hit;
      if ((*p)->modal) return p->get();
    }
  }
  return nullptr;
}

DisplayObject* Stage::objectUnder(double px, double py, const DisplayObject* skip) const {
  auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* hit = find(**it, {px, py, skip, false})) return hit;
  return nullptr;
}

// The position outlives pointerLeave, so the empty chain is what tells that the pointer has gone.
DisplayObject* Stage::hovered() const {
  // Asked afresh: since the last move a view may have opened over the object.
  return hoverChain_.empty() ? nullptr : hitTarget(pointer_.x, pointer_.y);
}

bool Stage::handCursor() const {
  for (auto& w : hoverChain_)
    if (auto d = w.lock())
      if (d->buttonMode) return true;
  return false;
}

// Moving from B to C inside the same parent A sends RollOut to B and RollOver to C, and nothing to
// A. Leaving runs from the innermost object outwards, entering from the outermost inwards.
void Stage::updateHover(DisplayObject* now) {
  std::vector<DisplayPtr> chain;
  for (DisplayObject* d = now; d && d != this; d = d->parent()) chain.push_back(d->self());
  std::vector<DisplayPtr> old;
  for (auto& w : hoverChain_)
    if (auto d = w.lock()) old.push_back(d);
  auto has = [](const std::vector<DisplayPtr>& v, const DisplayPtr& d) {
    return std::find(v.begin(), v.end(), d) != v.end();
  };
  // The new chain is stored before any dispatch, so listeners already see the current hover state.
  hoverChain_.clear();
  for (auto& d : chain) hoverChain_.push_back(d);
  for (auto& d : old)
    if (!has(chain, d)) d->dispatch(Ev::RollOut, pointer_.x, pointer_.y);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!has(old, *it)) (*it)->dispatch(Ev::RollOver, pointer_.x, pointer_.y);
}

void Stage::moveDragged() {
  auto d = dragged_.lock();
  if (!d) return;
  DisplayObject* p = d->parent();
  Point here = p ? p->globalToLocal(pointer_) : pointer_;
  double nx = here.x + dragOffset_.x, ny = here.y + dragOffset_.y;
  if (dragLimits_) {
    // With limits x = 10 and w = 100, a wanted x of 130 becomes 110.
    nx = std::clamp(nx, dragLimits_->x, dragLimits_->x + dragLimits_->w);
    ny = std::clamp(ny, dragLimits_->y, dragLimits_->y + dragLimits_->h);
  }
  d->x = nx;
  d->y = ny;
}

void Stage::pointerMove(double px, double py) {
  pointer_ = {px, py};
  moveDragged();
  DisplayObject* target = hitTarget(px, py);
  updateHover(target);
  if (target)
    target->dispatch(Ev::MouseMove, px, py);
  else {
    Event e{Ev::MouseMove, this, this, px, py};
    notify(e);
  }
}

void Stage::pointerDown(double px, double py) {
  pointer_ = {px, py};
  DisplayObject* target = hitTarget(px, py);
  updateHover(target);
  pressed_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
  if (target)
    target->dispatch(Ev::MouseDown, px, py);
  else {
    Event e{Ev::MouseDown, this, this, px, py};
    notify(e);
  }
}

void Stage::pointerUp(double px, double py) {
  pointer_ = {px, py};
  moveDragged();
  DisplayObject* target = hitTarget(px, py);
  // The lock keeps the pressed object alive through MouseUp, whose listeners may remove it; the
  // onStage test then withholds the click.
  auto pressed = pressed_.lock();
  pressed_.reset();
  if (target)
    target->dispatch(Ev::MouseUp, px, py);
  else {
    Event e{Ev::MouseUp, this, this, px, py};
    notify(e);
  }
  // A click needs press and release on the same object.
  if (target && pressed && pressed.get() == target && target->onStage()) target->dispatch(Ev::Click, px, py);
  if (TextField* f = dynamic_cast<TextField*>(target); f && f->editable) focus_ = f;
}

void Stage::pointerLeave() {
  updateHover(nullptr);
  Event e{Ev::MouseLeave, this, this, pointer_.x, pointer_.y};
  notify(e);
}

void Stage::tick() {
  std::vector<DisplayPtr> all;
  std::vector<DisplayObject*> todo{this};
  while (!todo.empty()) {
    DisplayObject* d = todo.back();
    todo.pop_back();
    all.push_back(d->self());
    auto& kids = d->children();
    // Pushed in reverse so that the first child is popped first: parents come before children,
    // siblings in order.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(it->get());
  }
  // The list owns its objects, so listeners may change the tree; removed ones are skipped, added
  // ones wait for the next tick.
  for (auto& d : all) {
    if (!d->onStage()) continue;
    Event e{Ev::EnterFrame, d.get(), d.get()};
    d->notify(e);
  }
  for (auto& d : all) {
    if (!d->onStage()) continue;
    // Frame scripts act for whoever made the clip: a level's timers stay the level's.
    ScopedOwner scope(d->owner);
    d->advanceFrame();
  }
}

void Stage::forget(DisplayObject* gone) {
  if (focus_ && gone->contains(focus_)) focus_ = nullptr;
  if (auto d = dragged_.lock(); d && gone->contains(d.get())) dragged_.reset();
}

}  // namespace platform

namespace platform {
// Sends no RollOut, unlike pointerLeave, and keeps the last pointer position.
void Stage::resetPointer() {
  hoverChain_.clear();
  pressed_.reset();
  dragged_.reset();
  dragLimits_.reset();
  focus_ = nullptr;
}
}  // namespace platform
