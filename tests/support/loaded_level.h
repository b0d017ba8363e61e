#pragma once
// A level loaded fresh as the shell loads it, on a store of its own, for the
// tests that ask its game clip's probe about the whole level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "support/temp_folder.h"

namespace testsupport {

// True when the level's module is built (a partial build leaves some out).
inline bool levelBuilt(int level) {
  return std::filesystem::exists(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-" + std::to_string(level) +
                                 ".so");
}

class LoadedLevel {
 public:
  LoadedLevel(int level, const std::string& tag)
      : runtime_({.headless = true,
                  .virtualClock = true,
                  .overrides = {{"levelFolder", ROOMESCAPE_LEVEL_DIR},
                                {"dataFolder", freshFolder(tag + "-" + std::to_string(level))}}}) {
    auto host = platform::make<platform::Clip>();
    runtime_.stage().setRoot(host);
    runtime_.loader().load(level, *host, [&](platform::DisplayPtr r) { root_ = r.get(); }, {});
    runtime_.advance(100);
  }
  ~LoadedLevel() { runtime_.loader().unload(); }
  LoadedLevel(const LoadedLevel&) = delete;
  LoadedLevel& operator=(const LoadedLevel&) = delete;

  // The game clip's probe; null when the level did not load.
  platform::LevelProbe* probe() const {
    return root_ ? dynamic_cast<platform::LevelProbe*>(root_->getChildByName("gameMc")) : nullptr;
  }
  // The level's game clip "gameMc"; null when the level did not load.
  platform::Clip* game() const {
    return root_ ? dynamic_cast<platform::Clip*>(root_->getChildByName("gameMc")) : nullptr;
  }
  // The game clip sent to `scene`, a moment given to its frame scripts.
  void goTo(const std::string& scene) {
    game()->gotoAndStop(scene);
    runtime_.advance(50);
  }

  // The level's library of symbols; null when the level did not load.
  const platform::Library* library() const {
    auto* clip = dynamic_cast<platform::Clip*>(root_);
    return clip ? clip->library() : nullptr;
  }

 private:
  platform::Runtime runtime_;
  platform::DisplayObject* root_ = nullptr;
};

}  // namespace testsupport
