/*
 * Registers a level's symbols in the platform library: shapes, texts, items, dials, switches and
 * whole dial locks. The small helpers funnel into addShape, addText and addClip, which wrap a look
 * as a library symbol under a given name. A dial lock is built on top of them: its face is laid
 * out first, then its dial symbol and name plate are registered, and their placements go into the
 * timeline of the lock's clip. The lock's answer sets the number of dials, the layout and the
 * recorded code alike.
 */
#include "flagtable/art.h"

#include <algorithm>

#include "flagtable/game.h"
#include "platform/answers.h"
#include "platform/art/faces.h"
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
  return platform::pictured(look(LookKind::Item, kItemSize, kItemSize, caption, true), picture);
}

void addItem(platform::Library& lib, const std::string& name, const std::string& caption,
             platform::Picture picture) {
  addItem(lib, name, itemLook(caption, picture));
}

void addItem(platform::Library& lib, const std::string& name, Look l) {
  addClip(
      lib, name, [] { return platform::make<Item>(); }, {}, std::move(l));
}

// One text per frame, "1" up to `frames`, so the numbers keep step with the timeline. No factory
// is passed: the dial has no class of its own here.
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

// The label "end" sits on the last frame, so it moves with the length: 12 frames put it on frame
// 12.
platform::Timeline animTimeline(int frames, std::vector<platform::Placement> placements) {
  platform::Timeline t = platform::frames(frames, std::move(placements));
  t.labels[frames] = "end";
  return t;
}

// Registers the plate's shape and also returns its placement, which the caller must add to a
// timeline for the plate to appear. The shape is named after `symbol`, so each lock needs its own
// symbol name.
platform::Placement namePlate(platform::Library& lib, const std::string& symbol, const std::string& caption,
                              double w) {
  Look l = look(LookKind::Label, w - 20, 24, caption, true);
  l.fontSize = 15;
  addShape(lib, symbol + "_plate", l);
  return place(symbol + "_plate", "plate", w / 2, 16, 1, INT_MAX, 4);
}

namespace {
constexpr double kDial = 56, kDialRow = 76;
// Never below 1, even for an empty answer, because dialRows divides by it.
int dialsPerRow(const DialLockArt& art) {
  int n = static_cast<int>(art.spec.answer.size());
  return art.perRow > 0 ? std::max(1, std::min(art.perRow, n)) : std::max(1, n);
}
// Rounds up: 5 dials at 2 per row give (5 + 1) / 2 = 3 rows.
int dialRows(const DialLockArt& art) {
  int n = static_cast<int>(art.spec.answer.size()), per = dialsPerRow(art);
  return std::max(1, (n + per - 1) / per);
}
// The dials on the lock's face, in rows of at most `perRow`; the lock grows when they would not fit.
platform::FaceLayout dialLayout(const DialLockArt& art) {
  double w = art.w > 0 ? art.w : 100.0 * dialsPerRow(art);
  // The default height grows by one row pitch per extra row: 3 rows ask for 240 + 76 * 2 = 392.
  double h = art.h > 0 ? art.h : 240 + kDialRow * (dialRows(art) - 1);
  return platform::layOnFace(art.picture, w, h, false,
                             {.count = static_cast<int>(art.spec.answer.size()),
                              .cell = {kDial, kDial},
                              .perRow = art.perRow,
                              .gap = 4});
}
}  // namespace

platform::Point dialLockSize(const DialLockArt& art) {
  platform::FaceLayout lay = dialLayout(art);
  return {lay.w, lay.h};
}

void addDialLock(platform::Library& lib, const DialLockArt& art) {
  const auto& answer = art.spec.answer;
  int positions = art.dialFrames;
  // With no dial length given, each dial runs 3 positions past the largest digit: answer 2, 5, 1
  // gives 8. An empty answer is skipped, as it has no largest element to read.
  if (positions == 0 && !answer.empty()) positions = *std::max_element(answer.begin(), answer.end()) + 3;
  platform::FaceLayout lay = dialLayout(art);
  double w = lay.w, h = lay.h;
  std::string dial = art.symbol + "_dial";
  // Scaled like the layout's cells, so a dial fits the cell it stands in.
  addDial(lib, dial, positions, kDial * lay.scale);
  std::vector<platform::Placement> parts = art.extra;
  // The children are named "b1", "b2" and so on in answer order.
  for (std::size_t k = 0; k < answer.size(); ++k) {
    platform::Point c = lay.cells[k].centre();
    parts.push_back(place(dial, "b" + std::to_string(k + 1), c.x, c.y, 1, 1));
  }
  // The dials are placed for frame 1 and the reward for the last frame. A reward "key" needs a
  // library symbol "keyItem" and becomes the child "key".
  if (!art.spec.reward.empty())
    parts.push_back(place(art.spec.reward + "Item", art.spec.reward, w / 2, h - 70, art.frames, art.frames));
  parts.push_back(namePlate(lib, art.symbol, art.caption, w));
  platform::Look l = platform::pictured(look(LookKind::Box, w, h), art.picture);
  if (art.fill) l.fill = art.fill;
  if (platform::paintsOwnControls(art.picture)) l.variant = platform::kBareFace;
  // A custom `make` replaces DialLock and is not handed the spec here, yet the dials and the
  // recorded answer still follow it.
  addClip(lib, art.symbol, art.make ? art.make : maker<DialLock>(art.spec), animTimeline(art.frames, parts),
          l);
  platform::setAnswer(lib, art.symbol, platform::codeText(answer));
}

void addDialLocks(platform::Library& lib, const std::vector<DialLockArt>& locks) {
  for (const DialLockArt& lock : locks) addDialLock(lib, lock);
}

}  // namespace flagtable
