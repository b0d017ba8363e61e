// Clips that only show what the flags say: taken-state mirrors and clues
// revealed without animation.
#include <algorithm>

#include "engine/props/kinds.h"
#include "platform/symbols.h"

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
      bool shows = Data::flag(row_.flag) != row_.whileUnset;
      if (row_.child.empty())
        visible = shows;
      else if (DisplayObject* c = getChildByName(row_.child))
        c->visible = shows;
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
      if (!row_.sets.empty()) mark(row_.sets, row_.stored);
    });
  }

 private:
  StillRevealRow row_;
};

class ClickThrough : public Prop {
 public:
  explicit ClickThrough(double shown) { alpha = shown; }
  void init() override {
    // Frame 1 does not stop it: the clip plays on, as a timeline clip does.
    addFrameScript(1, [this] {
      mouseEnabled = false;
      mouseChildren = false;
      play();
    });
  }
};

}  // namespace

void addMirror(Library& lib, const std::string& symbol, MirrorRow row, PropArt art) {
  art.look.caption.clear();
  std::vector<Placement> own;
  if (!row.child.empty()) {
    // The picture moves into the child; the clip keeps only its size and
    // draws nothing, nor takes a tap, once the child has gone.
    std::string picture = symbol + "." + row.child;
    lib.add(picture, stillShape(art.look));
    own.push_back(place(picture, row.child, 0, 0, 1, INT_MAX, 1));
    Look frame;
    frame.w = art.look.w;
    frame.h = art.look.h;
    frame.centred = art.look.centred;
    art.look = frame;
  }
  int frames = std::max(1, row.frames);
  addPropSymbol(
      lib, symbol, frames, art, [row] { return make<Mirror>(row); }, std::move(own), true);
}

void addStillReveal(Library& lib, const std::string& symbol, StillRevealRow row, PropArt art) {
  addPropSymbol(
      lib, symbol, 2, art, [row] { return make<StillReveal>(row); }, {}, true);
}

void addClickThrough(Library& lib, const std::string& symbol, PropArt art, int total, double alpha) {
  addPropSymbol(
      lib, symbol, total, art, [alpha] { return make<ClickThrough>(alpha); }, {}, true);
}

}  // namespace engine
