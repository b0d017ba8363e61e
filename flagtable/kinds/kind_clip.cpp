/*
 * Gives the clip kinds their way to the game clip, found by walking up the parents, and the shared
 * animation template. Without a game clip above, locking, unlocking and offering do nothing.
 */
#include "flagtable/game.h"
#include "flagtable/kinds/kinds.h"
#include "platform/runtime.h"

namespace flagtable {

FlagTableGame* KindClip::game() const {
  for (platform::DisplayObject* p = parent(); p; p = p->parent())
    if (auto* g = dynamic_cast<FlagTableGame*>(p)) return g;
  return nullptr;
}

void KindClip::lockInput() {
  if (auto* g = game()) g->mouse_disable_fun(this);
}

void KindClip::unlockInput() {
  if (auto* g = game()) g->mouse_enable_fun();
}

void KindClip::offer(const std::string& child) {
  if (child.empty()) return;
  auto* g = game();
  auto* item = getChildByName(child);
  if (g && item) g->add_list_fun(item);
}

void KindClip::later(double ms, std::function<void()> fn) {
  if (!platform::hasRuntime()) return;
  std::weak_ptr<platform::DisplayObject> self = weak_from_this();
  platform::rt().loop().setTimeout(ms, [self, fn = std::move(fn)] {
    // The callers' functions capture a bare this, so they may run only while the clip is held
    // alive here.
    if (auto keep = self.lock()) fn();
  });
}

void AnimClip::init() {
  int last = totalFrames();
  addFrameScript(1, [this] { first(); });
  // A clip of one or two frames gets only first(); with 10 frames, scripts also go on 2, 9 and 10.
  if (last < 3) return;
  addFrameScript(2, [this] { lockInput(); });
  addFrameScript(last - 1, [this] { unlockInput(); });
  addFrameScript(last, [this] {
    stop();
    finish();
  });
}

void AnimClip::finished() {
  if (timeline().frameOf("end"))
    gotoAndStop("end");
  else
    gotoAndStop(totalFrames());
}

}  // namespace flagtable
