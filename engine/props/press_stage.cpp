// Buttons with companions that follow a kind's own stage on one clip.
#include <algorithm>

#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "platform/symbols.h"

namespace engine {

using namespace platform;

namespace {

class PressStage : public ClipStage {
 public:
  explicit PressStage(PressStageRow row) : row_(std::move(row)) {}

  void place(Library& lib, const std::string& symbol, int frame, std::vector<Placement>& own) const override {
    // A button shows whether it is pressed; a companion counts the presses.
    std::string buttonSym = symbol + ".press", companionSym = symbol + ".companion";
    Look b = pictured(button(row_.w, 40, row_.caption, {row_.caption, "Pressed"}, {.size = 14}),
                      Picture::PushButton);
    lib.add(buttonSym, clipSymbol(b, frames(std::max(1, row_.pressed)), {.hand = true}));
    std::vector<std::string> counts{"off"};
    for (int f = 2; f <= row_.companionFrames; ++f) counts.push_back(std::to_string(f - 1));
    Look c = pictured(look(LookKind::Dial, 40, 40, "", true), Picture::Dial);
    c.texts = counts;
    c.fontSize = 14;
    lib.add(companionSym, clipSymbol(c, frames(std::max(1, row_.companionFrames))));
    double step = row_.w + 24, x0 = -(row_.count - 1) * step / 2;
    for (int k = 1; k <= row_.count; ++k) {
      double x = x0 + (k - 1) * step;
      own.push_back(platform::place(buttonSym, name(row_.letter, k), x, row_.y, frame, INT_MAX, 3));
      own.push_back(
          platform::place(companionSym, name(row_.companion, k), x, row_.y + 48, frame, INT_MAX, 3));
    }
  }

  void enter(Prop& clip) const override {
    if (Data::flag(row_.solved)) {
      for (int k = 1; k <= row_.count; ++k)
        if (Clip* b = clip.child<Clip>(name(row_.letter, k))) b->gotoAndStop(row_.pressed);
      return;
    }
    for (int k = 1; k <= row_.count; ++k)
      clip.wire(name(row_.letter, k), "clickFun27", [this, &clip, k](Event&) { press(clip, k); });
  }

 private:
  static std::string name(char letter, int k) { return std::string(1, letter) + std::to_string(k); }

  void press(Prop& clip, int k) const {
    // Without its flags the panel is dead: no sound, no movement.
    if (!std::all_of(row_.needs.begin(), row_.needs.end(),
                     [](const std::string& f) { return Data::flag(f); }))
      return;
    clip.playsound("click");
    // A button rests on its last frame; its companion moves on.
    if (Clip* b = clip.child<Clip>(name(row_.letter, k))) b->nextFrame();
    if (Clip* c = clip.child<Clip>(name(row_.companion, k))) c->nextFrame();
    for (int i = 1; i <= row_.count; ++i) {
      Clip* b = clip.child<Clip>(name(row_.letter, i));
      if (!b || b->currentFrame() != row_.pressed) return;
    }
    clip.store(row_.solved);
    for (int i = 1; i <= row_.count; ++i) clip.unwire(name(row_.letter, i), "clickFun27");
    clip.after(row_.delayMs, [this, &clip] {
      GameMc* g = clip.game();
      if (!g || row_.scene.empty()) return;
      // The game clip holds the lock into the next scene: this clip leaves the display.
      Data::enablefalse(g);
      g->goScene(row_.scene);
    });
  }

  PressStageRow row_;
};

}  // namespace

StagePtr pressStage(PressStageRow row) { return std::make_shared<PressStage>(std::move(row)); }

}  // namespace engine
