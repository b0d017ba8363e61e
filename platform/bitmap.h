#pragma once
// Off-screen drawing: one object (or the whole stage) into an ARGB image, the
// pixels read back, and the pixel-exact overlap test built on them.
#include <cstdint>
#include <string>

#include "platform/display.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class Stage;

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);  // fully transparent
  ~Bitmap();
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // An empty bitmap when the file is missing or not a PNG.
  static Bitmap readPng(const std::string& path);
  bool writePng(const std::string& path) const;

  // `obj` as it appears in the coordinates of `space` (null: the stage), with
  // the area's top-left corner at pixel (0, 0), one pixel per unit. The object
  // is drawn even when it is hidden or transparent itself; hidden children stay hidden.
  static Bitmap of(const DisplayObject& obj, const DisplayObject* space, Rect area);
  // The same over the object's bounds in `space`, rounded out to whole pixels.
  static Bitmap of(const DisplayObject& obj, const DisplayObject* space = nullptr);
  // Draws onto this bitmap, pixel (0, 0) showing `origin` of `space`.
  void draw(const DisplayObject& obj, const DisplayObject* space = nullptr, Point origin = {});
  // The screen at the design size, as writePng saves it; or at a window's
  // size, stretched on each axis to fill it exactly as the window shows it.
  void drawStage(const Stage& stage);
  void drawStage(const Stage& stage, int width, int height);

  int width() const;
  int height() const;
  bool empty() const { return surface_ == nullptr; }
  void fill(std::uint32_t argb);

  // 0xAARRGGBB, not premultiplied; 0 outside the bitmap.
  std::uint32_t pixel(int x, int y) const;
  Colour colourAt(int x, int y) const { return pixel(x, y) & 0xFFFFFF; }
  int alphaAt(int x, int y) const { return static_cast<int>(pixel(x, y) >> 24); }
  bool opaqueAt(int x, int y, int threshold = 1) const { return alphaAt(x, y) >= threshold; }
  // The smallest rectangle of pixels (in pixel coordinates) holding every
  // non-transparent pixel of colour `rgb`, each channel within `tolerance`;
  // an empty Rect when there is none.
  Rect boundsOf(Colour rgb, int tolerance = 0) const;

 private:
  explicit Bitmap(cairo_surface_t* surface) : surface_(surface) {}
  cairo_surface_t* surface_ = nullptr;
};

// True when some pixel of the stage has both objects drawn on it with an
// alpha of at least `alphaThreshold` (1..255). Bounds that meet are not enough.
bool pixelsOverlap(const DisplayObject& a, const DisplayObject& b, int alphaThreshold = 1);

}  // namespace platform
