/*
 * Stands on frame 1, or shows its finished state when its flag is already set.
 */
#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

void SingleReceiver::first() {
  stop();
  if (Var::get(flag_)) finished();
}

void SingleReceiver::finish() { offer(reward_); }

}  // namespace flagtable
