#pragma once
// The pause overlay: frame 1 idle (draws and takes nothing), frame 2 over
// the whole game with its resume button `MC`.
#include "platform/clip.h"

namespace engine {

class PauseMc : public platform::Clip {
 public:
  void init() override;
  void resetpause();
};

}  // namespace engine
