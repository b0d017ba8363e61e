/*
 * Each press turns one dial a frame forward and, once every gate flag is set, also compares all
 * dials with the answer. A match uses up the clue items, sets the solved flag and plays the
 * opening, whose last frame offers the reward.
 */
#include "flagtable/game.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

void DialLock::first() {
  stop();
  arr_.assign(1, 0);
  // Answer 3, 1 gives arr_ 0, 3, 1 and leng_ 2, so dial b1 is compared with arr_[1].
  arr_.insert(arr_.end(), spec_.answer.begin(), spec_.answer.end());
  leng_ = static_cast<int>(arr_.size()) - 1;
  if (Var::get(spec_.solved)) return finished();
  for (int k = 1; k <= leng_; ++k) {
    auto* dial = getChildByName("b" + std::to_string(k));
    if (!dial) continue;
    dial->buttonMode = true;
    dial->on(platform::Ev::MouseDown, "fun1", [this, k](platform::Event&) { fun1(k); });
  }
}

void DialLock::fun1(int k) {
  if (Var::get(spec_.solved)) return;
  // The dial's own frames decide where it ends: it does not wrap.
  if (auto* dial = clipChild("b" + std::to_string(k))) dial->nextFrame();
  // Dials turn even while a gate flag is unset; only the check waits.
  if (gated()) check_fun();
}

bool DialLock::gated() const {
  if (!Var::get(spec_.gate)) return false;
  for (auto& g : spec_.moreGates)
    if (!Var::get(g)) return false;
  return true;
}

void DialLock::check_fun() {
  for (int k = 1; k <= leng_; ++k) {
    auto* dial = clipChild("b" + std::to_string(k));
    if (!dial || dial->currentFrame() != arr_[static_cast<std::size_t>(k)]) return;
  }
  if (auto* g = game()) {
    if (!spec_.clue.empty()) g->remove_inv_item(spec_.clue);
    for (auto& clue : spec_.moreClues) g->remove_inv_item(clue);
  }
  Var::set(spec_.solved, true);
  gotoAndPlay(2);
}

void DialLock::finish() { offer(spec_.reward); }

}  // namespace flagtable
