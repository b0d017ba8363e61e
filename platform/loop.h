#pragma once
// One thread, one queue: frame ticks, timers, posted tasks and service events
// all run from here, one at a time, in the order of their due time.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace platform {

// Who started a timer, tween, listener or sound: 0 is the application, a level
// module gets its own number so that unloading it can end all it started.
using Owner = int;
constexpr Owner kAppOwner = 0;

constexpr int kFrameRate = 24;
constexpr double kFramePeriodMs = 1000.0 / kFrameRate;

using TimerId = std::uint64_t;

class Loop {
 public:
  using Task = std::function<void()>;

  // A virtual loop's clock only moves through advance(); a real one follows the wall clock.
  explicit Loop(bool virtualClock);

  double now() const;  // milliseconds since the loop was made
  bool isVirtual() const { return virtual_; }

  TimerId setTimeout(double ms, Task task);   // 0 ms: the next turn of the loop
  TimerId setInterval(double ms, Task task);  // repeats every ms (at least one tick's worth of 1 ms)
  void clear(TimerId id);
  bool active(TimerId id) const { return timers_.count(id) != 0; }
  void post(Task task) { setTimeout(0, std::move(task)); }
  void clearOwner(Owner owner);

  // The per-frame tick; the loop calls it every frame period.
  void setFrameHandler(Task tick) { frame_ = std::move(tick); }

  // Virtual clock: run everything due up to now + ms, then stand at that time.
  void advance(double ms);
  // Real clock: run everything due by now. Returns the number of tasks run.
  int runDue();
  // Time of the next due task (frame ticks included).
  double nextDue() const;
  std::uint64_t frames() const { return frameCount_; }

  Owner currentOwner() const { return owner_; }
  void setOwner(Owner o) { owner_ = o; }
  // Runs code on behalf of an owner: what it starts belongs to that owner.
  class OwnerScope {
   public:
    OwnerScope(Loop& loop, Owner owner) : loop_(loop), saved_(loop.owner_) { loop.owner_ = owner; }
    ~OwnerScope() { loop_.owner_ = saved_; }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

   private:
    Loop& loop_;
    Owner saved_;
  };

 private:
  struct Timer {
    Task task;
    double interval = -1;  // < 0: one shot
    Owner owner = kAppOwner;
  };
  using Key = std::pair<double, std::uint64_t>;  // due time, order of arrival
  bool runNext(double until);
  double nextFrameTime() const { return static_cast<double>(frameCount_ + 1) * kFramePeriodMs; }
  void schedule(TimerId id, double due);

  bool virtual_;
  double virtualNow_ = 0;
  std::int64_t startNs_ = 0;
  std::uint64_t seq_ = 0;
  TimerId nextId_ = 1;
  std::map<Key, TimerId> queue_;
  std::map<TimerId, Timer> timers_;
  std::map<TimerId, Key> keys_;
  Task frame_;
  std::uint64_t frameCount_ = 0;
  std::uint64_t frameSeq_ = 0;
  Owner owner_ = kAppOwner;
};

}  // namespace platform
