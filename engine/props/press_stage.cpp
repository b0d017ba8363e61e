// Buttons with companions, a stage that may follow another on one clip.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/stages.h"
#include "platform/art/faces.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

std::string nameOf(char letter, int k) { return std::string(1, letter) + std::to_string(k); }

class PressStage : public Stage {
 public:
  explicit PressStage(PressRow row) : row_(std::move(row)) {}
  void attach(StageHost& host) override {
    h_ = &host;
    host.script(row_.frame, [this] { enter(); });
  }

 private:
  void enter() {
    h_->stop();
    if (Data::flag(row_.solved)) {
      for (int k = 1; k <= row_.count; ++k)
        if (Clip* b = h_->child<Clip>(nameOf(row_.letter, k))) b->gotoAndStop(row_.pressed);
      return;
    }
    for (int k = 1; k <= row_.count; ++k)
      h_->wire(nameOf(row_.letter, k), "clickFun27", [this, k](Event&) { press(k); });
  }

  void press(int k) {
    // Without its flags the panel is dead: no sound, no movement.
    if (!std::all_of(row_.needs.begin(), row_.needs.end(),
                     [](const std::string& f) { return Data::flag(f); }))
      return;
    h_->playsound("click");
    // A button rests on its last frame; its companion moves on.
    if (Clip* b = h_->child<Clip>(nameOf(row_.letter, k))) b->nextFrame();
    if (Clip* c = h_->child<Clip>(nameOf(row_.companion, k))) c->nextFrame();
    for (int i = 1; i <= row_.count; ++i) {
      Clip* b = h_->child<Clip>(nameOf(row_.letter, i));
      if (!b || b->currentFrame() != row_.pressed) return;
    }
    h_->store(row_.solved);
    for (int i = 1; i <= row_.count; ++i) h_->unwire(nameOf(row_.letter, i), "clickFun27");
    h_->after(row_.delayMs, [this] {
      GameMc* g = h_->game();
      if (!g || row_.scene.empty()) return;
      // The lock goes on into the next scene, for what that scene plays to take over.
      Data::enablefalse(g);
      g->goSceneLocked(row_.scene);
    });
  }

  PressRow row_;
  StageHost* h_ = nullptr;
};

}  // namespace

std::shared_ptr<Stage> pressStage(const PressRow& row) { return std::make_shared<PressStage>(row); }

namespace {

constexpr double kPressH = 44, kCountSide = 40, kCountGap = 8;

// Each button over the counter of its presses, in a row on the clip's face.
FaceControls pressControls(const PressRow& row) {
  return {.count = row.count,
          .cell = {std::max(row.w, kPressH), kPressH + kCountGap + kCountSide},
          .tapped = {std::max(row.w, kPressH), kPressH}};
}

}  // namespace

void fitPresses(PropArt& art, const PressRow& row) { fitOnFace(art, pressControls(row)); }

std::vector<Placement> pressChildren(Library& lib, const std::string& symbol, const PressRow& row,
                                     const PropArt& art) {
  const Look& l = art.look;
  FaceLayout lay = layOnFace(l.picture, l.w, l.h, l.centred, pressControls(row));
  // A button shows whether it is pressed; a companion counts the presses.
  std::string buttonSym = symbol + ".press", companionSym = symbol + ".companion";
  double w = lay.cells.empty() ? row.w : lay.cells.front().w, side = kCountSide * lay.scale;
  Look b =
      pictured(button(w, kPressH, row.caption, {row.caption, "Pressed"}, {.size = 14}), Picture::PushButton);
  lib.add(buttonSym, clipSymbol(b, frames(std::max(1, row.pressed)), {.hand = true}));
  std::vector<std::string> counts{"off"};
  for (int f = 2; f <= row.companionFrames; ++f) counts.push_back(std::to_string(f - 1));
  Look c = pictured(look(LookKind::Dial, side, side, "", true), Picture::Dial);
  c.texts = counts;
  c.fontSize = 14;
  lib.add(companionSym, clipSymbol(c, frames(std::max(1, row.companionFrames))));
  std::vector<Placement> own;
  for (int k = 1; k <= row.count; ++k) {
    Rect cell = lay.cells[static_cast<std::size_t>(k - 1)];
    double x = cell.x + cell.w / 2;
    own.push_back(place(buttonSym, nameOf(row.letter, k), x, cell.y + kPressH / 2, row.frame, row.frame, 3));
    own.push_back(place(companionSym, nameOf(row.companion, k), x, cell.y + cell.h - side / 2, row.frame,
                        row.frame, 3));
  }
  return own;
}

}  // namespace engine
