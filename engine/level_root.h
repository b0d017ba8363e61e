#pragma once
// The outermost clip of a level module: it holds the game clip as "gameMc"
// on both its frames and hides the shell's loading animation once it is on
// the display. Frame 1 is the whole game; frame 2, where play again sends
// the lean form, sends the game clip back to its title, or, for a root made
// with `newGame`, holds a game clip of its own that starts on its title.
#include <memory>

#include "platform/clip.h"

namespace engine {

class LevelRoot : public platform::Clip {
 public:
  LevelRoot(std::shared_ptr<platform::Library> lib, bool newGame) : lib_(std::move(lib)), newGame_(newGame) {}
  void init() override;
  // Play again: frame 2 keeps the game clip and sends it to its title.
  void playAgain();
  platform::DisplayObject* theParent = nullptr;

 private:
  void onAdded();
  void gameToTitle();
  std::shared_ptr<platform::Library> lib_;  // the level's symbols live as long as its root
  bool newGame_ = false;
};

// The root of a level whose library holds "GameMc"; `url` and `name` are the
// root's Game_url and Game_Name. With `newGame` frame 2 holds a new "gameMc".
// Made on every entry into the level, it starts the flag table afresh.
platform::DisplayPtr makeLevelRoot(std::shared_ptr<platform::Library> lib, const std::string& url = "",
                                   const std::string& name = "", bool newGame = false);

}  // namespace engine
