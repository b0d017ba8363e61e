/*
 * Keeps a pending timer in three maps that change together: its task by id, its id by due time,
 * and its queue key by id. advance() and runDue() both drain work through runNext(), which picks
 * the earlier of the first timer and the next frame tick. Frame ticks are never queued; their time
 * follows from the frame count.
 */
#include "platform/loop.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace platform {
namespace {
std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

Loop::Loop(bool virtualClock) : virtual_(virtualClock), startNs_(steadyNs()) {}

double Loop::now() const {
  if (virtual_) return virtualNow_;
  return static_cast<double>(steadyNs() - startNs_) / 1e6;
}

void Loop::schedule(TimerId id, double due) {
  // The sequence number keeps keys unique, so timers due at the same moment both stay queued and
  // run in the order they were scheduled.
  Key key{due, seq_++};
  queue_[key] = id;
  keys_[id] = key;
}

TimerId Loop::setTimeout(double ms, Task task) {
  TimerId id = nextId_++;
  timers_[id] = Timer{std::move(task), -1, owner_};
  schedule(id, now() + std::max(0.0, ms));
  return id;
}

TimerId Loop::setInterval(double ms, Task task) {
  TimerId id = nextId_++;
  double every = std::max(1.0, ms);
  timers_[id] = Timer{std::move(task), every, owner_};
  schedule(id, now() + every);
  return id;
}

void Loop::clear(TimerId id) {
  auto k = keys_.find(id);
  if (k != keys_.end()) {
    queue_.erase(k->second);
    keys_.erase(k);
  }
  timers_.erase(id);
}

void Loop::clearOwner(Owner owner) {
  // clear() erases from timers_, so the ids are gathered before the first removal.
  std::vector<TimerId> doomed;
  for (auto& [id, t] : timers_)
    if (t.owner == owner) doomed.push_back(id);
  for (TimerId id : doomed) clear(id);
}

double Loop::nextDue() const {
  double next = nextFrameTime();
  if (!queue_.empty()) next = std::min(next, queue_.begin()->first.first);
  return next;
}

// Runs the earliest task due by `until`; false when none is.
bool Loop::runNext(double until) {
  double frameAt = nextFrameTime();
  // On a tie the timer runs before the frame tick.
  bool timerFirst = !queue_.empty() && queue_.begin()->first.first <= frameAt;
  if (timerFirst) {
    auto it = queue_.begin();
    double due = it->first.first;
    if (due > until) return false;
    TimerId id = it->second;
    queue_.erase(it);
    keys_.erase(id);
    // During a task now() reads its due time: a 5 ms timeout set by a task due at 20 falls at 25.
    if (virtual_) virtualNow_ = std::max(virtualNow_, due);
    auto t = timers_.find(id);
    if (t == timers_.end()) return true;
    Task task = t->second.task;  // the task may clear its own timer
    Owner owner = t->second.owner;
    // Counted from the due time, not now(), so lateness does not add up: a 10 ms interval reached
    // late at 35 runs for 10, 20 and 30.
    if (t->second.interval >= 0)
      schedule(id, due + t->second.interval);
    else
      timers_.erase(t);
    OwnerScope scope(*this, owner);
    task();
    return true;
  }
  if (frameAt > until) return false;
  if (virtual_) virtualNow_ = std::max(virtualNow_, frameAt);
  ++frameCount_;
  if (frame_) frame_();
  return true;
}

void Loop::advance(double ms) {
  double target = virtualNow_ + std::max(0.0, ms);
  while (runNext(target)) {
  }
  virtualNow_ = target;
}

int Loop::runDue() {
  int ran = 0;
  double until = now();
  // Bounded, so that a task that keeps posting 0 ms work cannot starve input.
  while (ran < 10000 && runNext(until)) ++ran;
  // A real clock that fell far behind (a stall) skips the frames it missed.
  if (!virtual_ && until - nextFrameTime() > 10 * kFramePeriodMs)
    frameCount_ = static_cast<std::uint64_t>(until / kFramePeriodMs);
  return ran;
}

}  // namespace platform
