#include "flagtable/game.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

// Without a guard the door stands closed on every visit.
void ExitDoor::first() {
  if (!guard_.empty() && Var::get(guard_)) return finished();
  stop();
}

void ExitDoor::finish() {
  if (auto* g = game()) g->gover_later(kGoverDelayMs);
}

}  // namespace flagtable
