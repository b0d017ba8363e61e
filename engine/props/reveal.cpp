// Clips that only show what the flags say: taken-state mirrors and clues
// revealed without animation.
#include <algorithm>

#include "engine/props/kinds.h"

namespace engine {

using namespace platform;

namespace {

class Mirror : public Prop {
 public:
  explicit Mirror(MirrorRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      if (row_.stops)
        stop();
      else
        play();
      visible = Data::flag(row_.flag) != row_.whileUnset;
    });
  }

 private:
  MirrorRow row_;
};

class StillReveal : public Prop {
 public:
  explicit StillReveal(StillRevealRow row) : row_(std::move(row)) {}
  void init() override {
    addFrameScript(1, [this] {
      stop();
      if (std::all_of(row_.needs.begin(), row_.needs.end(),
                      [](const std::string& f) { return Data::flag(f); }))
        gotoAndStop(2);
    });
    addFrameScript(2, [this] {
      stop();
      if (!row_.sets.empty()) store(row_.sets);
    });
  }

 private:
  StillRevealRow row_;
};

}  // namespace

void addMirror(Library& lib, const std::string& symbol, MirrorRow row, PropArt art) {
  art.look.caption.clear();
  addPropSymbol(
      lib, symbol, std::max(1, row.frames), art, [row] { return make<Mirror>(row); }, {}, true);
}

void addStillReveal(Library& lib, const std::string& symbol, StillRevealRow row, PropArt art) {
  addPropSymbol(
      lib, symbol, 2, art, [row] { return make<StillReveal>(row); }, {}, true);
}

}  // namespace engine
