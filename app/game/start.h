#pragma once
#include "platform/display.h"

namespace game {
// The application's root: the shell's main clip.
platform::DisplayPtr makeGame();
}  // namespace game
