/*
 * Connects the level host to the runtime's loader by forwarding load, unload and root unchanged.
 * The slot keeps no state of its own; the loader is looked up on each call.
 */
#include "shell/level_slot.h"

#include "platform/loader.h"
#include "platform/runtime.h"

namespace shell {

namespace {

class LoaderSlot : public LevelSlot {
 public:
  void load(int level, platform::DisplayObject& container, Done done, Failed failed) override {
    platform::rt().loader().load(level, container, std::move(done), std::move(failed));
  }
  void unload() override { platform::rt().loader().unload(); }
  platform::DisplayObject* root() const override { return platform::rt().loader().root(); }
};

}  // namespace

std::unique_ptr<LevelSlot> loaderSlot() { return std::make_unique<LoaderSlot>(); }

}  // namespace shell
