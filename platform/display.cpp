/*
 * Runs the tree of drawn objects: geometry, child lists, listeners and dragging. Parents hold
 * their children through shared pointers while each child points back with a plain one, so every
 * change to a child list must keep the two in step. Coordinates pass from one object to another by
 * climbing the parent links, and reaching the Stage at the top is what counts as being on stage.
 * Adding or removing a child there sends an announcement down its subtree, and input events travel
 * the other way, up through the parents. Handlers may change the tree while they run, so the code
 * holds copies and shared pointers across those calls.
 */
#include "platform/display.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime.h"
#include "platform/stage.h"

namespace platform {

// An empty rectangle adds nothing, so a union can start from a default Rect without pulling the
// result towards the origin.
Rect Rect::united(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
  return {l, t, r - l, b - t};
}

const std::string& Event::targetName() const {
  static const std::string none;
  return target ? target->name : none;
}

DisplayObject::DisplayObject() : owner(currentOwner()) {}

// A child may outlive its parent if someone else holds a pointer to it; clearing the link keeps it
// from pointing at a destroyed object.
DisplayObject::~DisplayObject() {
  for (auto& c : children_) c->parent_ = nullptr;
}

Rect DisplayObject::localBounds() const {
  // A scrolled panel measures as the view it shows, in content units.
  if (scrollRect) return *scrollRect;
  Rect r;
  if (look.w > 0 && look.h > 0)
    r = look.centred ? Rect{-look.w / 2, -look.h / 2, look.w, look.h} : Rect{0, 0, look.w, look.h};
  for (auto& c : children_) {
    // Hidden children do not count, so showing or hiding one changes the measured width and height
    // of its ancestors.
    if (!c->visible) continue;
    r = r.united(c->boundsIn(this));
  }
  return r;
}

double DisplayObject::width() const { return localBounds().w * std::abs(scaleX); }
double DisplayObject::height() const { return localBounds().h * std::abs(scaleY); }
void DisplayObject::setWidth(double w) {
  // The base is measured before this object's own scale: content 50 wide set to 100 gives scaleX
  // 2, whatever the scale was. With nothing to measure the scale stays as it is, which avoids
  // dividing by zero.
  double base = localBounds().w;
  if (base > 0) scaleX = w / base;
}
void DisplayObject::setHeight(double h) {
  double base = localBounds().h;
  if (base > 0) scaleY = h / base;
}

// Maps a point of this object's space into its parent's.
static Point toParent(const DisplayObject& d, Point p) {
  // The scroll offset is in content units, so it comes off before scaling; then follow rotation
  // and the move to x, y. fromParent must undo these steps in exactly the reverse order.
  if (d.scrollRect) {
    p.x -= d.scrollRect->x;
    p.y -= d.scrollRect->y;
  }
  double sx = p.x * d.scaleX, sy = p.y * d.scaleY;
  if (d.rotation != 0) {
    double a = d.rotation * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    return {d.x + sx * c - sy * s, d.y + sx * s + sy * c};
  }
  return {d.x + sx, d.y + sy};
}

static Point fromParent(const DisplayObject& d, Point p) {
  double px = p.x - d.x, py = p.y - d.y;
  if (d.rotation != 0) {
    double a = -d.rotation * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    double rx = px * c - py * s, ry = px * s + py * c;
    px = rx;
    py = ry;
  }
  // A zero scale has no inverse, so that axis collapses to 0 instead of dividing by zero.
  Point r{d.scaleX != 0 ? px / d.scaleX : 0, d.scaleY != 0 ? py / d.scaleY : 0};
  if (d.scrollRect) {
    r.x += d.scrollRect->x;
    r.y += d.scrollRect->y;
  }
  return r;
}

Point DisplayObject::localToGlobal(Point p) const {
  // The walk stops below the root, so the root's own position and scale are never applied: global
  // means the root's inner space.
  for (const DisplayObject* d = this; d && d->parent_; d = d->parent_) p = toParent(*d, p);
  return p;
}

Point DisplayObject::globalToLocal(Point p) const {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* d = this; d && d->parent_; d = d->parent_) chain.push_back(d);
  // The chain was gathered from this object upwards, so it is undone from the outermost ancestor
  // inwards.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = fromParent(**it, p);
  return p;
}

// Maps all four corners and boxes them, since rotation moves the extremes: a 10 by 20 box turned
// 90 degrees measures 20 by 10. The direct parent needs one step; another space is reached through
// global coordinates, and null leaves the result global.
Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Rect local = localBounds();
  if (local.empty()) return {};
  Point corners[4] = {{local.x, local.y},
                      {local.x + local.w, local.y},
                      {local.x, local.y + local.h},
                      {local.x + local.w, local.y + local.h}};
  double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
  for (Point c : corners) {
    Point g = space == parent_ ? toParent(*this, c) : localToGlobal(c);
    if (space && space != parent_) g = space->globalToLocal(g);
    l = std::min(l, g.x);
    t = std::min(t, g.y);
    r = std::max(r, g.x);
    b = std::max(b, g.y);
  }
  return {l, t, r - l, b - t};
}

Rect DisplayObject::bounds() const {
  // Without this check a root would pass null as the space, match its own null parent, and have
  // its own transform applied.
  if (!parent_) return localBounds();
  return boundsIn(nullptr);
}

bool DisplayObject::shownOnStage() const {
  if (!onStage()) return false;
  for (const DisplayObject* d = this; d; d = d->parent_)
    if (!d->visible || d->alpha <= 0) return false;
  return true;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* d = this;
  while (d->parent_) d = d->parent_;
  return const_cast<Stage*>(dynamic_cast<const Stage*>(d));
}

void DisplayObject::setParent(DisplayObject* p) { parent_ = p; }

// Tells this object first, then its children. The parent link must still be in place on removal,
// because stage() climbs it to find the Stage that has to forget this object.
void DisplayObject::announce(Ev type) {
  auto keep = self();
  if (type == Ev::RemovedFromStage)
    if (Stage* s = stage()) s->forget(this);
  if (type == Ev::AddedToStage) onAddedToStage();
  Event e{type, this, this};
  notify(e);
  // Handlers may rearrange the children, so a copy is walked and those no longer here are skipped.
  auto kids = children_;
  for (auto& c : kids)
    if (c->parent_ == this) c->announce(type);
}

DisplayObject* DisplayObject::addChild(DisplayPtr child) {
  return addChildAt(std::move(child), children_.size());
}

DisplayObject* DisplayObject::addChildAt(DisplayPtr child, std::size_t index) {
  // Refuses an object that is this one or one of its ancestors, which would close the tree into a
  // loop.
  if (!child || child.get() == this || child->contains(this)) return nullptr;
  DisplayObject* raw = child.get();
  if (raw->parent_ == this) {
    setChildIndex(raw, index);
    return raw;
  }
  // Leaving the old parent can run handlers, so the index is clamped only afterwards, against the
  // list as it then stands.
  if (raw->parent_) raw->parent_->removeChild(raw);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), child);
  raw->parent_ = this;
  if (onStage()) raw->announce(Ev::AddedToStage);
  return raw;
}

DisplayPtr DisplayObject::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  DisplayPtr keep = *it;
  bool wasOn = onStage();
  if (wasOn) keep->announce(Ev::RemovedFromStage);
  // A listener may have moved it already.
  it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it != children_.end()) {
    children_.erase(it);
    keep->parent_ = nullptr;
  }
  return keep;
}

void DisplayObject::removeChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

DisplayObject* DisplayObject::getChildByName(const std::string& n) const {
  for (auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

DisplayObject* DisplayObject::at(const std::string& path) const {
  const DisplayObject* d = this;
  std::size_t from = 0;
  while (d) {
    std::size_t dot = path.find('.', from);
    d = d->getChildByName(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return const_cast<DisplayObject*>(d);
}

int DisplayObject::getChildIndex(const DisplayObject* c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 gives
// B, A, C.
void DisplayObject::setChildIndex(DisplayObject* c, std::size_t index) {
  int at = getChildIndex(c);
  if (at < 0) return;
  DisplayPtr keep = children_[static_cast<std::size_t>(at)];
  children_.erase(children_.begin() + at);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), keep);
}

bool DisplayObject::contains(const DisplayObject* d) const {
  for (; d; d = d->parent_)
    if (d == this) return true;
  return false;
}

// One handler per type and key: registering again replaces the handler and its owner but keeps its
// place in the calling order.
void DisplayObject::on(Ev type, const std::string& key, Handler h) {
  for (auto& l : listeners_)
    if (l.type == type && l.key == key) {
      l.handler = std::move(h);
      l.owner = currentOwner();
      return;
    }
  listeners_.push_back({type, key, std::move(h), currentOwner()});
}

void DisplayObject::off(Ev type, const std::string& key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::hasListener(Ev type, const std::string& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::listensFor(Ev type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; });
}

void DisplayObject::removeListenersOf(Owner o) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.owner == o; });
  for (auto& c : children_) c->removeListenersOf(o);
}

void DisplayObject::notify(Event& e) {
  if (listeners_.empty()) return;
  auto keep = self();
  e.currentTarget = this;
  // Copy: a handler may add or remove listeners, or remove this object.
  struct Call {
    std::string key;
    Handler h;
    Owner owner;
  };
  std::vector<Call> calls;
  for (auto& l : listeners_)
    if (l.type == e.type) calls.push_back({l.key, l.handler, l.owner});
  for (auto& c : calls) {
    if (!hasListener(e.type, c.key)) continue;  // removed by an earlier handler
    ScopedOwner scope(c.owner);
    c.h(e);
  }
}

static bool bubbles(Ev t) {
  return t == Ev::MouseDown || t == Ev::MouseUp || t == Ev::Click || t == Ev::MouseMove;
}

// The path is fixed before any handler runs, so an object removed on the way up still hears the
// event. Stopping is checked between objects, so the other handlers on the same object still run.
void DisplayObject::dispatch(Ev type, double sx, double sy) {
  std::vector<DisplayPtr> path;
  for (DisplayObject* d = this; d; d = bubbles(type) ? d->parent_ : nullptr) path.push_back(d->self());
  Event e{type, this, this, sx, sy};
  for (auto& d : path) {
    d->notify(e);
    if (e.stopped) break;
  }
}

void DisplayObject::startDrag(bool lockCentre, std::optional<Rect> limits) {
  Stage* s = stage();
  if (!s) return;
  s->dragged_ = weak_from_this();
  s->dragLimits_ = limits;
  Point here = parent_ ? parent_->globalToLocal(s->pointer_) : s->pointer_;
  // Keeps the grabbed spot under the pointer: an object at x 100 grabbed at 90 keeps an offset of
  // 10. Both are in the parent's space, where x and y live.
  s->dragOffset_ = lockCentre ? Point{0, 0} : Point{x - here.x, y - here.y};
  if (lockCentre) s->moveDragged();
}

void DisplayObject::stopDrag() {
  if (Stage* s = stage())
    if (s->dragged_.lock().get() == this) s->dragged_.reset();
}

DisplayObject* DisplayObject::dropTarget() const {
  Stage* s = stage();
  return s ? s->objectUnder(s->pointer_.x, s->pointer_.y, this) : nullptr;
}

DisplayPtr makeShape(const std::string& name, Look look, double x, double y) {
  auto d = make<DisplayObject>();
  d->name = name;
  d->look = std::move(look);
  d->x = x;
  d->y = y;
  return d;
}

// With maxChars 5 and "abc" present, typing "defg" leaves "abcde"; a limit of 0 or less means
// none. Length is counted in bytes, and Change goes out once per call, even if nothing fitted.
void TextField::type(const std::string& chars) {
  for (char c : chars) {
    if (maxChars > 0 && static_cast<int>(text.size()) >= maxChars) break;
    text.push_back(c);
  }
  dispatch(Ev::Change);
}

}  // namespace platform
