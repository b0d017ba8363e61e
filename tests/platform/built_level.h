#pragma once
// A built level module loaded onto a headless stage, for the tests that go
// through its scenes.
#include <filesystem>
#include <string>

#include "platform/clip.h"
#include "platform/loader.h"
#include "tests/platform/drawing.h"

namespace drawing {

class BuiltLevel : public Headless, public ::testing::WithParamInterface<int> {
 protected:
  platform::Loader loader{ROOMESCAPE_LEVEL_DIR, ".so"};

  static bool built(int level) {
    return std::filesystem::exists(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-" + std::to_string(level) +
                                   ".so");
  }
  // Loads `level` under the stage's root and lets it start: its game clip "gameMc", or nullptr.
  platform::Clip* loadGame(int level) {
    auto host = platform::make<platform::Clip>();
    root->addChild(host);
    platform::DisplayObject* levelRoot = nullptr;
    loader.load(level, *host, [&](platform::DisplayPtr r) { levelRoot = r.get(); }, {});
    runtime.advance(100);
    return levelRoot ? dynamic_cast<platform::Clip*>(levelRoot->getChildByName("gameMc")) : nullptr;
  }
};

}  // namespace drawing
