/*
 * Small clips whose whole behaviour is set up in init as frame scripts, with no flags read or set.
 */
#include "flagtable/kinds/kinds.h"

namespace flagtable {

void TapBack::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    // Frame 2 shows for a quarter second, then the clip falls back to frame 1.
    later(250, [this] { gotoAndStop(1); });
  });
}

void InvisibleHit::init() {
  addFrameScript(1, [this] { alpha = 0; });
}

void HandCursorClip::init() {
  addFrameScript(1, [this] {
    stop();
    buttonMode = true;
  });
}

void HiddenClip::init() {
  addFrameScript(1, [this] { visible = false; });
}

void Untouchable::init() {
  addFrameScript(1, [this] {
    mouseEnabled = false;
    mouseChildren = false;
    if (alpha0_) alpha = 0;
    if (stops_) stop();
  });
  // Frame 1 needs no second script, as the one above already stops there.
  if (stops_ && last_ > 1) addFrameScript(last_, [this] { stop(); });
}

}  // namespace flagtable
