/*
 * Ends the level, after the exit door's delay, when the lock's last frame is reached.
 */
#include "flagtable/game.h"
#include "flagtable/kinds/kinds.h"

namespace flagtable {

void EndingDialLock::finish() {
  if (auto* g = game()) g->gover_later(ExitDoor::kGoverDelayMs);
}

}  // namespace flagtable
