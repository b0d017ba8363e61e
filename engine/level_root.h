#pragma once
// The outermost clip of a level module: it holds the game clip as "gameMc"
// and hides the shell's loading animation once it is on the display.
#include <memory>

#include "platform/clip.h"

namespace engine {

class LevelRoot : public platform::Clip {
 public:
  explicit LevelRoot(std::shared_ptr<platform::Library> lib) : lib_(std::move(lib)) {}
  void init() override;
  platform::DisplayObject* theParent = nullptr;

 private:
  void onAdded();
  std::shared_ptr<platform::Library> lib_;  // the level's symbols live as long as its root
};

// The root of a level whose library holds "GameMc"; `url` and `name` are the
// root's Game_url and Game_Name.
platform::DisplayPtr makeLevelRoot(std::shared_ptr<platform::Library> lib, const std::string& url = "",
                                   const std::string& name = "");

}  // namespace engine
