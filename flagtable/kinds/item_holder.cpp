/*
 * Stops on frame 1 and offers its one named child as an item.
 */
#include "flagtable/kinds/kinds.h"

namespace flagtable {

void ItemHolder::init() {
  addFrameScript(1, [this] {
    stop();
    offer(item_);
  });
}

}  // namespace flagtable
