/*
 * Gives each frame from 1 up a script that stops there and puts on the icon of that index; icon 0
 * is skipped.
 */
#include "engine/containermc.h"

namespace engine {

containermc::containermc(std::shared_ptr<const std::vector<platform::Look>> icons)
    : icons_(std::move(icons)) {}

void containermc::init() {
  stop();
  if (!icons_) return;
  for (int k = 1; k < static_cast<int>(icons_->size()); ++k)
    addFrameScript(k, [this, k] {
      stop();
      look = (*icons_)[static_cast<std::size_t>(k)];
    });
}

}  // namespace engine
