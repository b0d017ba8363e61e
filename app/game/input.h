#pragma once
// Window events to the runtime: one pointer (mouse or the first finger) in
// stage units, keys, typed text and the application's focus.
#include <SDL.h>

#include <optional>
#include <utility>

namespace game {

class Window;

class Input {
 public:
  // SDL starts with text input on; it stays off until a field takes focus.
  explicit Input(Window& window) : window_(window) { SDL_StopTextInput(); }

  void handle(const SDL_Event& e);
  bool quit() const { return quit_; }
  // True once after anything that needs the window drawn again at once.
  bool takeRedraw() { return std::exchange(redraw_, false); }
  // Cursor and on-screen keyboard follow the stage: call after each turn.
  void follow();

 private:
  void key(const SDL_KeyboardEvent& k);
  void window(const SDL_WindowEvent& w);

  Window& window_;
  std::optional<SDL_FingerID> finger_;
  bool typing_ = false;
  bool quit_ = false;
  bool redraw_ = false;
};

}  // namespace game
