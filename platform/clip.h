#pragma once
// Timeline clips: numbered frames from 1, labels, frame scripts, and a
// timeline definition saying which child instances live on which frames.
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display.h"

namespace platform {

// One child instance of a timeline: made from `symbol`, named `name`, present
// on frames from..to. A size of 0 keeps the symbol's own size.
struct Placement {
  std::string symbol;
  std::string name;
  double x = 0, y = 0;
  int from = 1, to = INT_MAX;
  double w = 0, h = 0;
  int depth = 0;  // back to front; equal depths keep the table order
};

struct Timeline {
  int totalFrames = 1;
  std::map<int, std::string> labels;
  std::vector<Placement> placements;
  int frameOf(const std::string& label) const;  // 0 when absent
};

// Named values a clip's code reaches by composed names ("placed" + n).
class Fields {
 public:
  using Value = std::variant<bool, double, std::string>;
  void set(const std::string& key, Value v) { values_[key] = std::move(v); }
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  bool getBool(const std::string& key, bool fallback = false) const;
  double getNum(const std::string& key, double fallback = 0) const;
  std::string getStr(const std::string& key, const std::string& fallback = "") const;
  const std::map<std::string, Value>& all() const { return values_; }

 private:
  std::map<std::string, Value> values_;
};

class Library;

class Clip : public DisplayObject {
 public:
  Clip();
  ~Clip() override;

  int currentFrame() const { return frame_; }
  int totalFrames() const { return timeline_.totalFrames; }
  std::string currentLabel() const;       // this frame's label or the nearest one before it
  std::string currentFrameLabel() const;  // this frame's own label, else ""
  bool isPlaying() const { return playing_; }

  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void nextFrame();
  void prevFrame();

  // A script runs once each time its frame is entered, after its children exist.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(const std::string& label, std::function<void()> script);

  void setTimeline(Timeline t) { timeline_ = std::move(t); }
  const Timeline& timeline() const { return timeline_; }
  Library* library() const { return library_; }

  Fields fields;

  // Enter frame 1: the library does this once the clip is made.
  void start();
  // Runs once the library has given the clip its timeline, before frame 1:
  // the place for a class to wire its frame scripts.
  virtual void init() {}
  void setLibrary(Library* lib) { library_ = lib; }
  void advanceFrame() override;

 private:
  friend class Library;
  void enter(int frame);
  int resolve(const std::string& label) const;

  Timeline timeline_;
  Library* library_ = nullptr;
  std::map<int, std::function<void()>> scripts_;
  std::vector<std::pair<int, std::weak_ptr<DisplayObject>>> placed_;  // placement index -> child
  int frame_ = 0;
  bool playing_ = true;
  unsigned entry_ = 0;  // bumped by every jump, so an abandoned entry stops
  int nested_ = 0;      // entries under way, one inside another's frame script
};

// The symbols of one module: a factory for the class plus its timeline and look.
struct Symbol {
  std::function<std::shared_ptr<DisplayObject>()> make;  // empty: a plain Clip
  Timeline timeline;
  Look look;
  bool stopped = false;  // stop on frame 1 instead of playing
};

class Library {
 public:
  void add(const std::string& name, Symbol s) { symbols_[name] = std::move(s); }
  bool has(const std::string& name) const { return symbols_.count(name) != 0; }
  const Symbol* find(const std::string& name) const;
  // Makes an instance: its class, timeline, look, then its frame 1 entered.
  std::shared_ptr<DisplayObject> create(const std::string& name);
  // The same without entering frame 1 (timeline placements start it once placed).
  std::shared_ptr<DisplayObject> make(const std::string& name);
  template <class T>
  std::shared_ptr<T> createAs(const std::string& name) {
    return std::dynamic_pointer_cast<T>(create(name));
  }
  std::vector<std::string> names() const;
  // What a game notes beside its symbols as it adds them (by a key of its
  // own, e.g. a symbol's name), read back while it runs: it goes with the
  // library, never into a later one.
  void note(const std::string& key, std::string value) { notes_[key] = std::move(value); }
  std::string noted(const std::string& key) const;  // "" when nothing is noted

 private:
  std::map<std::string, Symbol> symbols_;
  std::map<std::string, std::string> notes_;
};

}  // namespace platform
