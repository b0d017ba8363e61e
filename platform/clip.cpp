#include "platform/clip.h"

#include <algorithm>

#include "platform/runtime.h"

namespace platform {

int Timeline::frameOf(const std::string& label) const {
  for (auto& [frame, l] : labels)
    if (l == label) return frame;
  return 0;
}

bool Fields::getBool(const std::string& key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  return fallback;
}

double Fields::getNum(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* d = std::get_if<double>(&it->second)) return *d;
  return fallback;
}

std::string Fields::getStr(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

Clip::Clip() = default;
Clip::~Clip() = default;

std::string Clip::currentLabel() const {
  auto& labels = timeline_.labels;
  auto it = labels.upper_bound(frame_);
  if (it == labels.begin()) return "";
  return std::prev(it)->second;
}

std::string Clip::currentFrameLabel() const {
  auto it = timeline_.labels.find(frame_);
  return it == timeline_.labels.end() ? "" : it->second;
}

int Clip::resolve(const std::string& label) const {
  int f = timeline_.frameOf(label);
  if (f == 0) trace("clip " + name + ": no label \"" + label + "\"");
  return f;
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  enter(frame);
}
void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  enter(frame);
}
void Clip::gotoAndStop(const std::string& label) {
  playing_ = false;
  if (int f = resolve(label)) enter(f);
}
void Clip::gotoAndPlay(const std::string& label) {
  playing_ = true;
  if (int f = resolve(label)) enter(f);
}
void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) enter(frame_ + 1);
}
void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) enter(frame_ - 1);
}

void Clip::addFrameScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

void Clip::addFrameScript(const std::string& label, std::function<void()> script) {
  if (int f = timeline_.frameOf(label))
    scripts_[f] = std::move(script);
  else
    trace("clip " + name + ": script for missing label \"" + label + "\"");
}

void Clip::start() {
  if (frame_ == 0) enter(1);
}

void Clip::advanceFrame() {
  if (!playing_ || frame_ == 0 || totalFrames() <= 1) return;
  enter(frame_ < totalFrames() ? frame_ + 1 : 1);
}

// Children that the timeline placed sit in table order of depth; a placement
// goes before the first placed child that lies deeper than it, and children
// added by scripts stay on top.
void Clip::enter(int frame) {
  frame = std::clamp(frame, 1, std::max(1, totalFrames()));
  if (frame == frame_) return;
  // Frame scripts that send each other back and forth (a state that play
  // never makes, such as a stored record with both of a pair set) would
  // recurse until the stack ran out: the clip stays on the frame it reached.
  constexpr int kMostNested = 32;
  if (nested_ >= kMostNested) {
    trace("clip " + name + ": frame scripts jump back and forth; it stays on frame " +
          std::to_string(frame_));
    return;
  }
  unsigned entry = ++entry_;
  auto keep = self();  // outlives the count below
  struct Nesting {
    int& n;
    explicit Nesting(int& count) : n(++count) {}
    ~Nesting() { --n; }
  } nesting(nested_);
  frame_ = frame;

  const auto& placements = timeline_.placements;
  // Off with the children this frame does not have. A placed child that a
  // script took elsewhere stays taken while the frames still span it.
  for (std::size_t i = 0; i < placed_.size();) {
    auto [index, weak] = placed_[i];
    const Placement& p = placements[static_cast<std::size_t>(index)];
    if (frame >= p.from && frame <= p.to) {
      ++i;
      continue;
    }
    placed_.erase(placed_.begin() + static_cast<long>(i));
    auto child = weak.lock();
    if (child && child->parent() == this) removeChild(child.get());
    if (entry != entry_) return;
  }
  auto isPlaced = [&](const DisplayObject* c) {
    return std::any_of(placed_.begin(), placed_.end(), [&](auto& pc) { return pc.second.lock().get() == c; });
  };
  // On with the children it has and the previous frame did not.
  for (std::size_t index = 0; index < placements.size(); ++index) {
    const Placement& p = placements[index];
    if (frame < p.from || frame > p.to) continue;
    bool present = std::any_of(placed_.begin(), placed_.end(),
                               [&](auto& pc) { return pc.first == static_cast<int>(index); });
    if (present) continue;
    DisplayPtr made = library_ ? library_->make(p.symbol) : nullptr;
    if (!made) {
      trace("clip " + name + ": no symbol \"" + p.symbol + "\"");
      continue;
    }
    made->name = p.name;
    made->x = p.x;
    made->y = p.y;
    if (p.w > 0) made->setWidth(p.w);
    if (p.h > 0) made->setHeight(p.h);
    // Before the first placed child that lies deeper; children added by
    // scripts stay above the timeline's.
    std::size_t at = numChildren();
    for (auto& [otherIndex, weak] : placed_) {
      auto other = weak.lock();
      if (other && placements[static_cast<std::size_t>(otherIndex)].depth > p.depth) {
        int i = getChildIndex(other.get());
        if (i >= 0) at = std::min(at, static_cast<std::size_t>(i));
      }
    }
    if (at == numChildren()) {
      for (std::size_t i = 0; i < numChildren(); ++i)
        if (!isPlaced(getChildAt(i))) {
          at = i;
          break;
        }
    }
    placed_.emplace_back(static_cast<int>(index), made);
    addChildAt(made, at);
    if (entry != entry_) return;
    if (auto* clip = dynamic_cast<Clip*>(made.get())) {
      clip->start();
      if (entry != entry_) return;
    }
  }
  auto script = scripts_.find(frame);
  if (script != scripts_.end()) {
    auto run = script->second;  // the script may replace itself
    run();
  }
}

const Symbol* Library::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

DisplayPtr Library::make(const std::string& name) {
  const Symbol* s = find(name);
  if (!s) return nullptr;
  DisplayPtr d = s->make ? s->make() : std::make_shared<Clip>();
  if (!d) return nullptr;
  d->symbol = name;
  if (d->look.kind == LookKind::None) d->look = s->look;
  if (auto* clip = dynamic_cast<Clip*>(d.get())) {
    if (clip->timeline_.placements.empty() && clip->timeline_.totalFrames <= 1 &&
        clip->timeline_.labels.empty())
      clip->timeline_ = s->timeline;
    clip->library_ = this;
    if (s->stopped) clip->playing_ = false;
    clip->init();
  }
  return d;
}

DisplayPtr Library::create(const std::string& name) {
  DisplayPtr d = make(name);
  if (!d) {
    trace("library: no symbol \"" + name + "\"");
    return nullptr;
  }
  if (auto* clip = dynamic_cast<Clip*>(d.get())) clip->start();
  return d;
}

std::string Library::noted(const std::string& key) const {
  auto it = notes_.find(key);
  return it == notes_.end() ? "" : it->second;
}

std::vector<std::string> Library::names() const {
  std::vector<std::string> out;
  for (auto& [n, s] : symbols_) out.push_back(n);
  return out;
}

}  // namespace platform
