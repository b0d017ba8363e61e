#include "flagtable/game.h"
#include "flagtable/kinds/kinds.h"

namespace flagtable {

// The door has no guard on frame 1: it stands closed on every visit.
void ExitDoor::finish() {
  if (auto* g = game()) g->gover_later(kGoverDelayMs);
}

}  // namespace flagtable
