/*
 * Hides itself on frame 1 when its item's taken flag is set.
 */
#include "flagtable/kinds/kinds.h"
#include "flagtable/var.h"

namespace flagtable {

void TakenMirror::init() {
  addFrameScript(1, [this] {
    if (Var::get(item_ + "_taken")) visible = false;
  });
}

}  // namespace flagtable
