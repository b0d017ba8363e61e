#include "shell/clips.h"

#include "shell/main.h"

namespace shell {

void Splash::init() {
  addFrameScript(kGateFrame, [this] {
    visible = false;
    Main* main = mainOf(this);
    // Without network the shell holds on its splash for good.
    if (!main || main->netNoticeShowing()) {
      stop();
      return;
    }
    main->gotoAndStop(2);
  });
}

void Wheel::init() {
  for (int f = 2; f <= kFrames; ++f) {
    addFrameScript(f, [this, f] {
      // A turn and a bit, slowing towards the end.
      double t = double(f - 1) / double(kFrames - 1);
      rotation = 400 * (1 - (1 - t) * (1 - t));
      if (f < kFrames) return;
      stop();
      if (Main* main = mainOf(this)) {
        main->spincloseadd();
        main->endspin();
      }
    });
  }
  addFrameScript(1, [this] { rotation = 0; });
}

}  // namespace shell
