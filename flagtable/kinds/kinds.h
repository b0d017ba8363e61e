#pragma once
// The clip kinds of the flag-table levels. Each reads and sets flags of `Var`
// and reaches the game clip, its ancestor, only through its five calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace flagtable {

class FlagTableGame;

class KindClip : public platform::Clip {
 public:
  // The game clip above this one, or null while it stands elsewhere.
  FlagTableGame* game() const;

 protected:
  void lockInput();
  void unlockInput();
  // Offers a placed child as a pickable item (hidden once taken).
  void offer(const std::string& child);
  // Runs fn after ms while this clip still exists.
  void later(double ms, std::function<void()> fn);
  platform::Clip* clipChild(const std::string& child) const {
    return dynamic_cast<platform::Clip*>(getChildByName(child));
  }
};

// The common template of the animating kinds: frame 2 locks input, the
// next-to-last frame unlocks it, the last frame stops and finishes.
class AnimClip : public KindClip {
 public:
  void init() override;

 protected:
  virtual void first() { stop(); }
  virtual void finish() {}
  void finished();  // jump to the finished state, "end"
};

class ItemHolder : public KindClip {
 public:
  explicit ItemHolder(std::string item) : item_(std::move(item)) {}
  void init() override;

 private:
  std::string item_;
};

struct DialLockSpec {
  std::vector<int> answer;  // the frame each dial b1.. must show
  std::string gate, solved;
  std::string clue;                    // item used up on opening, or ""
  std::string reward;                  // placed child offered on the last frame, or ""
  std::vector<std::string> moreGates;  // further gate flags: every one must be set too
  std::vector<std::string> moreClues;  // further items used up on opening, after `clue`, in order
};

class DialLock : public AnimClip {
 public:
  explicit DialLock(DialLockSpec spec) : spec_(std::move(spec)) {}
  void fun1(int dial);
  void check_fun();
  bool gated() const;  // every gate flag is set
  const std::vector<int>& arr() const { return arr_; }

 protected:
  void first() override;
  void finish() override;

 private:
  DialLockSpec spec_;
  std::vector<int> arr_;  // a placeholder at 0, then the answer
  int leng_ = 0;
};

struct SwapSpec {
  int tiles = 12;
  std::string gate, solved, reward;
};

class SwapPuzzle : public AnimClip {
 public:
  explicit SwapPuzzle(SwapSpec spec) : spec_(std::move(spec)) {}
  void pressTile(int k);
  bool check();  // true when it solved the puzzle
  bool busy() const { return moved_; }
  int held() const { return held_; }

 protected:
  void first() override;
  void finish() override;

 private:
  void swap(int a, int b);
  void unselect(int k);
  SwapSpec spec_;
  std::vector<bool> select_;
  int held_ = 0;
  bool moved_ = false;
};

struct CounterSpec {
  std::vector<int> targets;  // clicks per button mc1..
  std::string gate, solved, reward;
};

class ClickCounter : public AnimClip {
 public:
  explicit ClickCounter(CounterSpec spec) : spec_(std::move(spec)) {}
  void clickButton(int k);
  const std::vector<int>& counts() const { return count_; }

 protected:
  void first() override;
  void finish() override;

 private:
  CounterSpec spec_;
  std::vector<int> count_;
};

class OneShot : public AnimClip {
 public:
  OneShot(std::string played, std::string reward) : played_(std::move(played)), reward_(std::move(reward)) {}

 protected:
  void first() override;
  void finish() override;

 private:
  std::string played_, reward_;
};

// `door1` of an item-set rule: parts prefix1..prefixS shown as they are placed.
class SetReceiver : public AnimClip {
 public:
  SetReceiver(std::string prefix, int size, std::string reward)
      : prefix_(std::move(prefix)), size_(size), reward_(std::move(reward)) {}

 protected:
  void first() override;
  void finish() override;

 private:
  std::string prefix_;
  int size_;
  std::string reward_;
};

class SingleReceiver : public AnimClip {
 public:
  SingleReceiver(std::string flag, std::string reward) : flag_(std::move(flag)), reward_(std::move(reward)) {}

 protected:
  void first() override;
  void finish() override;

 private:
  std::string flag_, reward_;
};

// Opens when its rule is met and ends the level. With a guard flag, a door
// whose flag is already set stands open on entry and ends the level at once.
class ExitDoor : public AnimClip {
 public:
  static constexpr double kGoverDelayMs = 1500;
  explicit ExitDoor(std::string guard = "") : guard_(std::move(guard)) {}

 protected:
  void first() override;
  void finish() override;

 private:
  std::string guard_;
};

// The exit lock: a dial lock whose last frame ends the level, after the exit
// door's delay, instead of offering a reward. Its guard shows that frame again
// on entry, so a lock left before it got there still ends the level.
class EndingDialLock : public DialLock {
 public:
  using DialLock::DialLock;

 protected:
  void finish() override;
};

// A prop that opens once when its click child (named like its opened flag,
// `hit1` ..) is clicked; its last frame offers the reward.
class OpenableProp : public AnimClip {
 public:
  OpenableProp(std::string flag, std::string reward) : flag_(std::move(flag)), reward_(std::move(reward)) {}
  void open();  // the click handler, hitNfun

 protected:
  void first() override;
  void finish() override;

 private:
  std::string flag_, reward_;
};

// A picture of an item in a scene, gone once the item is taken.
class TakenMirror : public KindClip {
 public:
  explicit TakenMirror(std::string item) : item_(std::move(item)) {}
  void init() override;

 private:
  std::string item_;
};

// The walkthrough panel `walk`: a text that scrolls with a thumb on a track.
class WalkPanel : public KindClip {
 public:
  ~WalkPanel() override;
  void init() override;
  void thumbPress();
  void thumbMove();
  void thumbRelease();
  void close();
  double fraction() const { return fraction_; }
  double contentY() const { return contentY_; }

 private:
  void applyScroll();
  double top_ = 0, range_ = 1, bottom_ = 0, fraction_ = 0, contentRange_ = 0, offset_ = 0;
  double contentY_ = 0;
  bool listening_ = false;
};

// Small placed clips without rules of their own.
class TapBack : public KindClip {
 public:
  void init() override;
};
class InvisibleHit : public KindClip {
 public:
  void init() override;
};
class HandCursorClip : public KindClip {
 public:
  void init() override;
};
class HiddenClip : public KindClip {
 public:
  void init() override;
};
class Untouchable : public KindClip {
 public:
  // alphaZero: also invisible (still drawn at alpha 0); stops: stop on frame 1 and on `lastFrame`.
  Untouchable(bool alphaZero, bool stops, int lastFrame = 0)
      : alpha0_(alphaZero), stops_(stops), last_(lastFrame) {}
  void init() override;

 private:
  bool alpha0_, stops_;
  int last_;
};

}  // namespace flagtable
