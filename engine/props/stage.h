#pragma once
// Stages of one clip: kinds that follow one another on a single timeline.
// Each stage owns a stretch of frames; the scripts it sets outside that
// stretch are dropped, so a stage whose guard skips to its rest frame lands on
// the first frame of the stage after it.
#include <climits>
#include <memory>
#include <vector>

#include "engine/props/prop.h"

namespace engine {

class StageHost;

// The frame scripts and state of one kind, run on the clip that hosts it.
class Stage {
 public:
  virtual ~Stage() = default;
  virtual void attach(StageHost& host) = 0;
};

class StageHost : public Prop {
 public:
  struct Entry {
    std::shared_ptr<Stage> stage;
    int from = 1, to = INT_MAX;  // the frames this stage owns
  };
  explicit StageHost(std::vector<Entry> stages) : stages_(std::move(stages)) {}
  void init() override {
    for (auto& e : stages_) {
      from_ = e.from;
      to_ = e.to;
      e.stage->attach(*this);
    }
  }
  // A frame script of the stage being attached, kept only inside its frames.
  void script(int frame, std::function<void()> fn) {
    if (frame >= from_ && frame <= to_) addFrameScript(frame, std::move(fn));
  }
  void lockBetween(int from, int release) {
    script(from, [this] { lockOn(); });
    script(release, [this] { lockOff(); });
  }

 private:
  std::vector<Entry> stages_;
  int from_ = 1, to_ = INT_MAX;
};

// One kind as the only stage of its clip.
template <class S, class Row>
std::shared_ptr<platform::DisplayObject> soleStage(const Row& row) {
  return platform::make<StageHost>(std::vector<StageHost::Entry>{{std::make_shared<S>(row)}});
}

}  // namespace engine
