#pragma once
// The game's window: an SDL window the stage is stretched to fill exactly,
// drawn by Cairo into a streaming texture.
#include <SDL.h>

#include "platform/display.h"

namespace platform {
class Stage;
}

namespace game {

class Window {
 public:
  // False (with SDL's reason in error()) when no window can be made.
  bool open(const char* title, int width, int height);
  ~Window();

  // Draws the stage at the window's current size and shows it.
  void present(const platform::Stage& stage);
  // A window position (in window units, as mouse events give them) in stage units.
  platform::Point toStage(double wx, double wy) const;
  void setHandCursor(bool hand);
  SDL_Window* sdl() const { return window_; }
  const char* error() const { return SDL_GetError(); }

 private:
  bool fitTexture();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
};

}  // namespace game
