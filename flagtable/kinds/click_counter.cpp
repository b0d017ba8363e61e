/*
 * Opens when each button has been clicked exactly its target number of times and the gate flag is
 * set, then plays on to the reward.
 */
#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

void ClickCounter::first() {
  stop();
  // Slot 0 stays unused, so button mc1 counts in count_[1].
  count_.assign(spec_.targets.size() + 1, 0);
  if (Var::get(spec_.solved)) return finished();
  for (std::size_t k = 1; k <= spec_.targets.size(); ++k) {
    int n = static_cast<int>(k);
    if (auto* b = getChildByName("mc" + std::to_string(n)))
      b->on(platform::Ev::Click, "count", [this, n](platform::Event&) { clickButton(n); });
  }
}

void ClickCounter::clickButton(int k) {
  if (Var::get(spec_.solved) || k < 1 || k >= static_cast<int>(count_.size())) return;
  if (auto* b = clipChild("mc" + std::to_string(k))) b->gotoAndStop(2);
  ++count_[static_cast<std::size_t>(k)];
  // Targets 2 and 1 need counts of exactly 2 and 1; a third click on mc1 no longer matches.
  for (std::size_t i = 1; i < count_.size(); ++i)
    if (count_[i] != spec_.targets[i - 1]) return;
  if (!Var::get(spec_.gate)) return;
  Var::set(spec_.solved, true);
  gotoAndPlay(2);
}

void ClickCounter::finish() { offer(spec_.reward); }

}  // namespace flagtable
