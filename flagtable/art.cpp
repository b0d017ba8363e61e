#include "flagtable/art.h"

#include "flagtable/game.h"
#include "platform/display.h"

namespace flagtable {

using platform::Look;
using platform::LookKind;

Look look(LookKind kind, double w, double h, std::string caption, bool centred) {
  Look l;
  l.kind = kind;
  l.w = w;
  l.h = h;
  l.caption = std::move(caption);
  l.centred = centred;
  return l;
}

Look clueLook(double w, double h, std::vector<std::string> lines, std::string caption) {
  Look l = look(LookKind::Clue, w, h, std::move(caption));
  l.texts = std::move(lines);
  return l;
}

void addShape(platform::Library& lib, const std::string& name, Look l) {
  platform::Symbol s;
  s.make = [] { return platform::make<platform::DisplayObject>(); };
  s.look = std::move(l);
  lib.add(name, std::move(s));
}

void addText(platform::Library& lib, const std::string& name, Look l, std::string text, bool centred) {
  platform::Symbol s;
  s.make = [text, centred] {
    auto t = platform::make<platform::TextField>();
    t->text = text;
    t->centredText = centred;
    return std::static_pointer_cast<platform::DisplayObject>(t);
  };
  l.caption = text;
  s.look = std::move(l);
  lib.add(name, std::move(s));
}

void addClip(platform::Library& lib, const std::string& name, std::function<platform::DisplayPtr()> make,
             platform::Timeline timeline, Look l, bool stopped) {
  platform::Symbol s;
  s.make = std::move(make);
  s.timeline = std::move(timeline);
  s.look = std::move(l);
  s.stopped = stopped;
  lib.add(name, std::move(s));
}

void addItem(platform::Library& lib, const std::string& name, const std::string& caption) {
  addClip(
      lib, name, [] { return platform::make<Item>(); }, {}, look(LookKind::Item, 64, 64, caption, true));
}

void addDial(platform::Library& lib, const std::string& name, int frames, double size) {
  Look l = look(LookKind::Dial, size, size, "", true);
  for (int k = 1; k <= frames; ++k) l.texts.push_back(std::to_string(k));
  platform::Timeline t;
  t.totalFrames = frames;
  addClip(lib, name, nullptr, t, l);
}

void addSwitch(platform::Library& lib, const std::string& name, const std::string& caption, double w,
               double h) {
  platform::Timeline t;
  t.totalFrames = 2;
  addClip(lib, name, nullptr, t, look(LookKind::Switch, w, h, caption, true));
}

platform::Timeline animTimeline(int frames, std::vector<platform::Placement> placements) {
  platform::Timeline t;
  t.totalFrames = frames;
  t.labels[frames] = "end";
  t.placements = std::move(placements);
  return t;
}

platform::Placement place(std::string symbol, std::string name, double x, double y, int from, int to,
                          int depth) {
  platform::Placement p;
  p.symbol = std::move(symbol);
  p.name = std::move(name);
  p.x = x;
  p.y = y;
  p.from = from;
  p.to = to;
  p.depth = depth;
  return p;
}

}  // namespace flagtable
