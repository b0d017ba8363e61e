#pragma once
// The shell's clips with behaviour of their own.
#include "platform/clip.h"

namespace shell {

// The splash animation; its last frame is the network gate.
class Splash : public platform::Clip {
 public:
  static constexpr int kGateFrame = 111;
  void init() override;
};

// The daily-spin wheel: rests on frame 1, spins from frame 2 and stops on
// frame 11, where it hands the result to the shell.
class Wheel : public platform::Clip {
 public:
  static constexpr int kFrames = 11;
  void init() override;
};

}  // namespace shell
