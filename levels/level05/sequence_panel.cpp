#include <cstdlib>

#include "flagtable/var.h"
#include "levels/level05/level05.h"

namespace level05 {

using flagtable::Var;

void SequencePanel::first() {
  stop();
  restart();
  arr1_.assign(1, 0);
  arr1_.insert(arr1_.end(), spec_.order.begin(), spec_.order.end());
  if (Var::get(spec_.solved)) finished();
  // Solved or not, every button the clip shows now takes presses.
  for (int k = 1; k <= spec_.buttons; ++k) {
    auto* button = getChildByName("mc" + std::to_string(k));
    if (!button) continue;
    button->buttonMode = true;
    button->on(platform::Ev::MouseDown, "press", [this, button](platform::Event&) {
      // The button's number is its name after "mc".
      press(std::atoi(button->name.c_str() + 2));
    });
  }
}

void SequencePanel::restart() {
  count_ = 0;
  arr2_.assign(1, 0);
}

// No wrong press shows at once: every attempt runs to its last press.
void SequencePanel::press(int k) {
  if (auto* button = clipChild("mc" + std::to_string(k))) button->nextFrame();
  arr2_.push_back(k);
  if (++count_ < static_cast<int>(spec_.order.size())) return;
  bool right = arr2_ == arr1_ && Var::get(spec_.gate);
  restart();
  if (!right) return;
  Var::set(spec_.solved, true);
  gotoAndPlay(2);
}

void SequencePanel::finish() { offer(spec_.reward); }

}  // namespace level05
