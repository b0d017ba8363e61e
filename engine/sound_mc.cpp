/*
 * Runs the sound panel, whose buttons flip the flags in Data and whose slider sets Data::volumse.
 * setUp wires the children once for each stay on the stage, whether the frame script or the adding
 * gets there first, then applies the music flag through Soundinit and hides the panel. After that
 * a stage handler polls the knob on every frame and passes a changed volume to the playing
 * channel.
 */
#include "engine/sound_mc.h"

#include <cmath>

#include "engine/data.h"
#include "engine/symbols.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace engine {

using namespace platform;

// Gives null when the slider or its "mc" child is missing, so callers test the result.
DisplayObject* soundMc::knob() const {
  DisplayObject* slider = getChildByName("volumeslider");
  return slider ? slider->getChildByName("mc") : nullptr;
}

std::string soundMc::key() const {
  return "soundMc@" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void soundMc::init() {
  stop();
  // Placed by a timeline, the panel is on the display before its children exist.
  addFrameScript(1, [this] {
    stop();
    if (onStage()) setUp();
  });
}

void soundMc::onAddedToStage() {
  // Before frame 1 the children are not there yet, and the frame script does the set-up instead.
  if (currentFrame() >= 1) setUp();
}

void soundMc::setBoth(const std::string& button, const std::string& indicator, int frame) {
  // Button and indicator share one frame number, 1 for on and 2 for off; a missing child is passed
  // over.
  for (auto& n : {button, indicator})
    if (auto* c = child<Clip>(n)) c->gotoAndStop(frame);
}

void soundMc::setUp() {
  if (ready_) return;
  ready_ = true;
  dragging = false;
  DisplayObject* k = knob();
  // Read before the knob is moved further down: this x becomes volume 0, and 200 px to its right
  // volume 1.
  if (k) bounds = Rect{k->x, k->y, kSlider, 0};
  for (auto& [n, fn] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"bgsoundBtn", [this] { bgcontrol(); }}, {"effectsoundBtn", [this] { effectcontrol(); }}})
    if (DisplayObject* b = getChildByName(n)) {
      b->buttonMode = true;
      b->on(Ev::Click, "toggle", [fn](Event&) { fn(); });
    }
  Stage* s = stage();
  if (s) {
    s->on(Ev::EnterFrame, key(), [this](Event&) { checkSlider(); });
    s->on(Ev::MouseUp, key(), [this](Event&) {
      if (!dragging) return;
      dragging = false;
      if (DisplayObject* kk = knob()) kk->stopDrag();
    });
  }
  if (k) {
    k->buttonMode = true;
    k->on(Ev::MouseDown, "drag", [this](Event&) {
      dragging = true;
      if (DisplayObject* kk = knob()) kk->startDrag(false, bounds);
    });
    // A stored volume of 0.25 puts the knob 50 px right of the zero point.
    k->x = bounds.x + Data::volumse * kSlider;
  }
  if (DisplayObject* c = getChildByName("_closeBtn")) {
    c->buttonMode = true;
    c->on(Ev::Click, "close", [this](Event&) { visible = false; });
  }
  on(Ev::RemovedFromStage, "soundMc", [this](Event& e) {
    // Only the panel's own removal undoes the set-up; an event aimed at another object leaves the
    // stage handlers in place.
    if (e.target != this) return;
    // Cleared so that adding the panel again wires it to the stage again.
    ready_ = false;
    if (Stage* st = stage()) {
      st->off(Ev::EnterFrame, key());
      st->off(Ev::MouseUp, key());
    }
  });
  Soundinit();
  visible = false;
}

void soundMc::Soundinit() {
  Sound& s = rt().sound();
  // The old channel goes first, so calling this twice does not leave two music loops running.
  if (mySoundChanel) s.stop(mySoundChanel);
  mySoundChanel = 0;
  if (Data::bgsoundon) {
    mySoundChanel = s.play("soundBg", Data::volumse, -1);
    setBoth("bgsoundBtn", "musicMc", 1);
  } else {
    s.stopAll();
    setBoth("bgsoundBtn", "musicMc", 2);
  }
}

void soundMc::bgcontrol() {
  Data::bgsoundon = !Data::bgsoundon;
  Soundinit();
}

void soundMc::effectcontrol() {
  Data::effctsound = !Data::effctsound;
  setBoth("effectsoundBtn", "effectMc", Data::effctsound ? 1 : 2);
}

void soundMc::checkSlider() {
  DisplayObject* k = knob();
  if (!k) return;
  // Rounds to a whole pixel: an offset of 49.6 becomes 50 and the volume 0.25. num1 keeps the last
  // pixel, so a knob at rest costs no volume call.
  double offset = std::floor(k->x - bounds.x + 0.5);
  if (offset == num1) return;
  num1 = offset;
  Data::volumse = offset / kSlider;
  if (mySoundChanel) rt().sound().setVolume(mySoundChanel, Data::volumse);
}

void addSoundPanel(Library& lib) {
  lib.add("soundMc.toggle", clipSymbol(button(120, 36, "", {"On", "Off"}, kButtonFace), frames(2)));
  lib.add("soundMc.lamp", clipSymbol(label(80, 30, "", 14), frames(2)));
  lib.add("soundMc.knob", shapeSymbol(shape(18, 30, 0xE3B23C), {.hand = true}));
  // The knob starts at -100, so its 200 px of travel end at 100, inside the 220 px track.
  lib.add("soundMc.slider",
          clipSymbol(shape(220, 8, 0x5C3A1E), frames(1, {place("soundMc.knob", "mc", -100, 0)})));
  lib.add("soundMc.close", handButton(90, 34, "Close"));
  Timeline parts = frames(
      1, {place("soundMc.toggle", "bgsoundBtn", -80, -60), place("soundMc.lamp", "musicMc", 80, -60),
          place("soundMc.toggle", "effectsoundBtn", -80, -10), place("soundMc.lamp", "effectMc", 80, -10),
          place("soundMc.slider", "volumeslider", 0, 50), place("soundMc.close", "_closeBtn", 0, 100)});
  lib.add("soundMc", clipSymbol(panel(320, 260, "Sound", {}, kPanelFace), parts,
                                {.make = [] { return make<soundMc>(); }}));
}

}  // namespace engine
