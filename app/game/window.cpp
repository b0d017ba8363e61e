#include "app/game/window.h"

#include <cairo.h>

#include "platform/render.h"
#include "platform/stage.h"

namespace game {

bool Window::open(const char* title, int width, int height) {
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return false;
  // Every pixel is drawn by Cairo, so the GPU would only copy one finished
  // image: the software renderer does that as well, without loading a GL
  // driver (the largest part of start-up time and of resident memory).
  // SDL_RENDER_DRIVER still picks another.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked && SDL_strcasecmp(asked, "software") != 0)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    // Straight into the window's own framebuffer: an accelerated one in
    // between would bring the GL driver back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return false;
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return fitTexture();
}

Window::~Window() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (window_) SDL_DestroyWindow(window_);
}

// One texture pixel per screen pixel, so the art is drawn sharp at any size.
bool Window::fitTexture() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return texture_ != nullptr;
  if (texture_ && w == textureW_ && h == textureH_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  textureW_ = w;
  textureH_ = h;
  return texture_ != nullptr;
}

void Window::present(const platform::Stage& stage) {
  if (!fitTexture()) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  // SDL's ARGB8888 is Cairo's native-endian ARGB32: the texture is the surface.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, textureW_, textureH_, pitch);
  cairo_t* cr = cairo_create(surface);
  // Both axes stretched on their own: the stage fills the window, no bars.
  platform::render(cr, stage, textureW_ / platform::kStageWidth, textureH_ / platform::kStageHeight);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  SDL_UnlockTexture(texture_);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

platform::Point Window::toStage(double wx, double wy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {wx, wy};
  return {wx * platform::kStageWidth / w, wy * platform::kStageHeight / h};
}

void Window::setHandCursor(bool hand) {
  if (hand == handShown_) return;
  handShown_ = hand;
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

}  // namespace game
