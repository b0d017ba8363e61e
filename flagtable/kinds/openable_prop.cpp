#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

void OpenableProp::first() {
  stop();
  if (Var::get(flag_)) return finished();
  if (auto* hit = getChildByName(flag_)) {
    hit->buttonMode = true;
    hit->on(platform::Ev::Click, "open", [this](platform::Event&) { open(); });
  }
}

// Sets its flag and opens; no sound of its own.
void OpenableProp::open() {
  if (auto* hit = getChildByName(flag_)) hit->off(platform::Ev::Click, "open");
  if (Var::get(flag_)) return;
  Var::set(flag_, true);
  gotoAndPlay(2);
}

void OpenableProp::finish() { offer(reward_); }

}  // namespace flagtable
