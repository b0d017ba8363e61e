#include "flagtable/art.h"

#include "flagtable/game.h"
#include "platform/display.h"

namespace flagtable {

using platform::Look;
using platform::LookKind;

void addShape(platform::Library& lib, const std::string& name, Look l) {
  lib.add(name, platform::shapeSymbol(std::move(l)));
}

void addText(platform::Library& lib, const std::string& name, Look l, std::string text, bool centred) {
  lib.add(name,
          platform::textSymbol(std::move(l), {.text = std::move(text), .centred = centred, .mouse = true}));
}

void addClip(platform::Library& lib, const std::string& name, std::function<platform::DisplayPtr()> make,
             platform::Timeline timeline, Look l, bool stopped) {
  lib.add(name, platform::clipSymbol(std::move(l), std::move(timeline),
                                     {.playing = !stopped, .make = std::move(make)}));
}

Look itemLook(const std::string& caption, platform::Picture picture) {
  return platform::pictured(look(LookKind::Item, 64, 64, caption, true), picture);
}

void addItem(platform::Library& lib, const std::string& name, const std::string& caption,
             platform::Picture picture) {
  addItem(lib, name, itemLook(caption, picture));
}

void addItem(platform::Library& lib, const std::string& name, Look l) {
  addClip(
      lib, name, [] { return platform::make<Item>(); }, {}, std::move(l));
}

void addDial(platform::Library& lib, const std::string& name, int frames, double size) {
  Look l = look(LookKind::Dial, size, size, "", true);
  for (int k = 1; k <= frames; ++k) l.texts.push_back(std::to_string(k));
  addClip(lib, name, nullptr, platform::frames(frames), l);
}

void addSwitch(platform::Library& lib, const std::string& name, const std::string& caption, double w,
               double h) {
  addClip(lib, name, nullptr, platform::frames(2), look(LookKind::Switch, w, h, caption, true));
}

platform::Timeline animTimeline(int frames, std::vector<platform::Placement> placements) {
  platform::Timeline t = platform::frames(frames, std::move(placements));
  t.labels[frames] = "end";
  return t;
}

}  // namespace flagtable
