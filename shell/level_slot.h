#pragma once
// Where the level host gets its level from: the runtime's loader in the game;
// tests put a level of their own in its place.
#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

namespace shell {

class LevelSlot {
 public:
  using Done = std::function<void(platform::DisplayPtr root)>;
  using Failed = std::function<void(const std::string& why)>;
  virtual ~LevelSlot() = default;
  // Completes on a later turn: the root is in `container` before `done` runs.
  virtual void load(int level, platform::DisplayObject& container, Done done, Failed failed) = 0;
  // Ends everything the level started; a load in flight never completes.
  virtual void unload() = 0;
  virtual platform::DisplayObject* root() const = 0;
};

// The runtime's movie loader.
std::unique_ptr<LevelSlot> loaderSlot();

}  // namespace shell
