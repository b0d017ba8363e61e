#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

// Frame 1 does not stop: an animation not yet played runs at once.
void OneShot::first() {
  if (Var::get(played_)) return finished();
  play();
}

void OneShot::finish() {
  Var::set(played_, true);
  offer(reward_);
}

}  // namespace flagtable
