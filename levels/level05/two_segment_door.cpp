#include "flagtable/game.h"
#include "levels/level05/level05.h"

namespace level05 {

void TwoSegmentDoor::init() {
  int start = timeline().frameOf("start"), last = totalFrames();
  addFrameScript(1, [this] { stop(); });
  if (start < 3 || last < start + 3) return;
  // The jump takes this clip off the stage while its own script runs; nothing
  // of it is touched after the jump.
  addFrameScript(start - 1, [this] {
    stop();
    if (auto* g = game()) g->gotoAndStop(room_);
  });
  addFrameScript(start + 1, [this] { lockInput(); });
  addFrameScript(last - 1, [this] { unlockInput(); });
  addFrameScript(last, [this] {
    stop();
    if (auto* g = game()) g->gover_later(kGoverDelayMs);
  });
}

}  // namespace level05
