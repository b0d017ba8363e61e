#include "flagtable/art.h"

#include <algorithm>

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

void addItem(platform::Library& lib, const std::string& name, const std::string& caption,
             platform::Picture picture) {
  addClip(
      lib, name, [] { return platform::make<Item>(); }, {},
      platform::pictured(look(LookKind::Item, 64, 64, caption, true), picture));
}

void addDial(platform::Library& lib, const std::string& name, int frames, double size) {
  Look l = platform::pictured(look(LookKind::Dial, size, size, "", true), platform::Picture::Dial);
  for (int k = 1; k <= frames; ++k) l.texts.push_back(std::to_string(k));
  addClip(lib, name, nullptr, platform::frames(frames), l);
}

void addSwitch(platform::Library& lib, const std::string& name, const std::string& caption, double w,
               double h) {
  addClip(lib, name, nullptr, platform::frames(2),
          platform::pictured(look(LookKind::Switch, w, h, caption, true), platform::Picture::PushButton));
}

platform::Timeline animTimeline(int frames, std::vector<platform::Placement> placements) {
  platform::Timeline t = platform::frames(frames, std::move(placements));
  t.labels[frames] = "end";
  return t;
}

platform::Placement namePlate(platform::Library& lib, const std::string& symbol, const std::string& caption,
                              double w) {
  Look l = look(LookKind::Label, w - 20, 24, caption, true);
  l.fontSize = 15;
  addShape(lib, symbol + "_plate", l);
  return place(symbol + "_plate", "plate", w / 2, 16, 1, INT_MAX, 4);
}

void addDialLock(platform::Library& lib, const DialLockArt& art) {
  const auto& answer = art.spec.answer;
  auto dials = static_cast<double>(answer.size());
  int positions = art.dialFrames;
  if (positions == 0 && !answer.empty()) positions = *std::max_element(answer.begin(), answer.end()) + 3;
  std::string dial = art.symbol + "_dial";
  addDial(lib, dial, positions);
  double w = art.w > 0 ? art.w : 100 * dials;
  constexpr double kStep = 84;
  double first = w / 2 - kStep * (dials - 1) / 2;
  std::vector<platform::Placement> parts;
  for (std::size_t k = 0; k < answer.size(); ++k)
    parts.push_back(
        place(dial, "b" + std::to_string(k + 1), first + kStep * static_cast<double>(k), 90, 1, 1));
  if (!art.spec.reward.empty())
    parts.push_back(place(art.spec.reward + "Item", art.spec.reward, w / 2, 170, art.frames, art.frames));
  parts.push_back(namePlate(lib, art.symbol, art.caption, w));
  platform::Look l = platform::pictured(look(LookKind::Box, w, 240), art.picture);
  if (art.fill) l.fill = art.fill;
  addClip(lib, art.symbol, maker<DialLock>(art.spec), animTimeline(art.frames, parts), l);
}

}  // namespace flagtable
