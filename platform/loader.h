#pragma once
// Loads a level module by number from the level folder and unloads it with
// everything it started. Loading completes on a later turn of the loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

// The one C entry point a level module exports: it makes the level's root.
// It runs on every entry into the level, in a module mapped once, so whatever
// a run of the level changes is made anew by it, never left in the module's
// statics from an earlier entry.
using LevelEntry = void (*)(DisplayPtr* root);
constexpr const char* kLevelEntry = "roomescape_level_root";

#define ROOMESCAPE_LEVEL(makeRoot)                                              \
  extern "C" __attribute__((visibility("default"))) void roomescape_level_root( \
      ::platform::DisplayPtr* root) {                                           \
    *root = makeRoot();                                                         \
  }

class Loader {
 public:
  using Done = std::function<void(DisplayPtr root)>;
  using Failed = std::function<void(const std::string& why)>;

  Loader(std::string folder, std::string extension)
      : folder_(std::move(folder)), ext_(std::move(extension)) {}
  ~Loader();

  // Loads "level-" + n + extension. The root is added to `container` before
  // `done` runs. A number outside 1..30, a missing file, a file that is not a
  // whole module (cut short, a damaged header) or a broken module reaches
  // `failed`, never a crash. A load in flight is replaced by a new one.
  void load(int level, DisplayObject& container, Done done, Failed failed);
  // Ends the level's timers, tweens, listeners (on the whole stage) and sounds,
  // and takes its root off the display. The module stays mapped for the next entry.
  void unload();
  int loaded() const { return level_; }  // 0: none
  DisplayObject* root() const { return root_.get(); }
  std::string fileFor(int level) const;

 private:
  std::string folder_, ext_;
  int level_ = 0;
  DisplayPtr root_;
  std::uint64_t ticket_ = 0;  // a newer load or an unload cancels an older completion
};

}  // namespace platform
