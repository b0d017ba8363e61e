/*
 * Shows the parts already placed, from the flags fireRule sets, and goes to the finished state
 * when the whole set is in.
 */
#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

void SetReceiver::first() {
  stop();
  bool all = true;
  for (int k = 1; k <= size_; ++k) {
    std::string part = prefix_ + std::to_string(k);
    bool used = Var::get(part + "_hitted");
    if (auto* p = getChildByName(part)) p->visible = used;
    all = all && used;
  }
  if (all) finished();
}

void SetReceiver::finish() { offer(reward_); }

}  // namespace flagtable
