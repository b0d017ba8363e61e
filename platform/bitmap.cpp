/*
 * Draws display objects or the whole stage into a Cairo ARGB image that the bitmap alone owns, and
 * reads pixels back from it. Drawing an object composes two matrices, from its parent's space to
 * global and from global into the requested space, then hands over to the renderer. Cairo stores
 * colour premultiplied by alpha, so readers go through pixel(), which undoes that. A bitmap
 * without a surface is the empty state: drawing on it does nothing and its pixels read as 0.
 */
#include "platform/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/render.h"
#include "platform/stage.h"

namespace platform {

namespace {

// Large enough for any stage area at a generous zoom, small enough that a
// runaway bound never asks for gigabytes.
constexpr int kMaxSide = 4096;

// The step from an object's local space to its parent's, as the display tree maps points.
void applyOwn(cairo_matrix_t& m, const DisplayObject& d) {
  // Each Cairo call takes effect on points before the ones made earlier, so a point is scrolled,
  // scaled, turned and then moved. With scaleX 2, rotation 90 and x 5, the point (10, 0) becomes
  // (20, 0), (0, 20) and finally (5, 20).
  cairo_matrix_translate(&m, d.x, d.y);
  if (d.rotation != 0) cairo_matrix_rotate(&m, d.rotation * std::numbers::pi / 180);
  cairo_matrix_scale(&m, d.scaleX, d.scaleY);
  if (d.scrollRect) cairo_matrix_translate(&m, -d.scrollRect->x, -d.scrollRect->y);
}

// Local space of `d` to global space; like localToGlobal, the topmost object's
// own placement is not part of it.
cairo_matrix_t toGlobal(const DisplayObject* d) {
  std::vector<const DisplayObject*> chain;
  for (; d && d->parent(); d = d->parent()) chain.push_back(d);
  cairo_matrix_t m;
  cairo_matrix_init_identity(&m);
  // The chain was gathered from the object upwards, so it is walked backwards to apply the
  // outermost placement first. A null object leaves the identity.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) applyOwn(m, **it);
  return m;
}

// Divides each channel by alpha, rounding to nearest: 0x80400000 has alpha 128 and red 64, and (64
// * 255 + 64) / 128 gives red 128. The cap stops a channel larger than its alpha from spilling
// into the next one.
std::uint32_t unpremultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  std::uint32_t out = a << 24;
  for (int shift : {16, 8, 0}) {
    std::uint32_t c = (p >> shift) & 0xFF;
    out |= std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
  }
  return out;
}

// Rounds the edges, not the size: x 0.5 with width 10 ends at 10.5, so 11 pixels from 0 are
// needed.
Rect pixelArea(Rect r) {
  double l = std::floor(r.x), t = std::floor(r.y);
  return {l, t, std::ceil(r.x + r.w) - l, std::ceil(r.y + r.h) - t};
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
  // Negative sizes become 0, and a zero side leaves the bitmap empty.
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  if (width > 0 && height > 0) surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

Bitmap::~Bitmap() {
  if (surface_) cairo_surface_destroy(surface_);
}

Bitmap::Bitmap(Bitmap&& other) noexcept : surface_(other.surface_) { other.surface_ = nullptr; }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  // Without this test, moving a bitmap onto itself would destroy the surface it goes on holding.
  if (this != &other) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = other.surface_;
    other.surface_ = nullptr;
  }
  return *this;
}

Bitmap Bitmap::readPng(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // On failure Cairo returns an error surface, not null, and that too has to be destroyed.
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return {};
  }
  // An opaque PNG loads as RGB24, whose spare byte says nothing: make it ARGB.
  Bitmap out(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
  if (!out.empty()) {
    cairo_t* cr = cairo_create(out.surface_);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out.surface_);
  }
  cairo_surface_destroy(png);
  return out;
}

bool Bitmap::writePng(const std::string& path) const {
  return surface_ && cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Bitmap Bitmap::of(const DisplayObject& obj, const DisplayObject* space, Rect area) {
  Rect px = pixelArea(area);
  Bitmap out(static_cast<int>(px.w), static_cast<int>(px.h));
  if (!out.empty()) out.draw(obj, space, {px.x, px.y});
  return out;
}

Bitmap Bitmap::of(const DisplayObject& obj, const DisplayObject* space) {
  return of(obj, space, obj.boundsIn(space));
}

void Bitmap::draw(const DisplayObject& obj, const DisplayObject* space, Point origin) {
  if (!surface_) return;
  cairo_matrix_t into;  // global to the space's local units
  cairo_matrix_init_identity(&into);
  if (space) {
    into = toGlobal(space);
    if (cairo_matrix_invert(&into) != CAIRO_STATUS_SUCCESS) return;
  }
  // The renderer applies the object's own placement, so only the parent's matrix is supplied.
  cairo_matrix_t from = toGlobal(obj.parent());
  if (!obj.parent()) {
    // A tree's top object is not moved by its own placement (as its bounds say).
    cairo_matrix_t own;
    cairo_matrix_init_identity(&own);
    applyOwn(own, obj);
    if (cairo_matrix_invert(&own) != CAIRO_STATUS_SUCCESS) return;
    // Cancels the placement the renderer will apply.
    from = own;
  }
  cairo_t* cr = cairo_create(surface_);
  // Points pass through these in reverse: parent to global, global to space, then the shift that
  // brings the origin to pixel (0, 0).
  cairo_translate(cr, -origin.x, -origin.y);
  cairo_transform(cr, &into);
  cairo_transform(cr, &from);
  renderObject(cr, obj, true);
  cairo_destroy(cr);
  // Pending drawing must reach memory before pixel() reads the data directly.
  cairo_surface_flush(surface_);
}

void Bitmap::drawStage(const Stage& stage) {
  drawStage(stage, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
}

void Bitmap::drawStage(const Stage& stage, int w, int h) {
  if (width() != w || height() != h) *this = Bitmap(w, h);
  if (!surface_) return;
  cairo_t* cr = cairo_create(surface_);
  // Scaled by the actual size, so a request cut to kMaxSide still shows the whole stage.
  render(cr, stage, width() / kStageWidth, height() / kStageHeight);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
}

int Bitmap::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
int Bitmap::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

void Bitmap::fill(std::uint32_t argb) {
  if (!surface_) return;
  cairo_t* cr = cairo_create(surface_);
  // Replaces pixels instead of blending, so filling with 0 erases.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
}

std::uint32_t Bitmap::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  // The stride counts bytes, so the row is found before the cast to 32-bit pixels.
  const unsigned char* row =
      cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  return unpremultiply(reinterpret_cast<const std::uint32_t*>(row)[x]);
}

Rect Bitmap::boundsOf(Colour rgb, int tolerance) const {
  // Starts inside out; r stays -1 if nothing matches.
  int l = width(), t = height(), r = -1, b = -1;
  auto near = [&](std::uint32_t p) {
    for (int shift : {16, 8, 0})
      if (std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > tolerance) return false;
    return true;
  };
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) {
      std::uint32_t p = pixel(x, y);
      if ((p >> 24) == 0 || !near(p)) continue;
      l = std::min(l, x);
      t = std::min(t, y);
      r = std::max(r, x);
      b = std::max(b, y);
    }
  if (r < 0) return {};
  // Both ends are included: columns 3 to 7 make a width of 5.
  return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
}

bool pixelsOverlap(const DisplayObject& a, const DisplayObject& b, int alphaThreshold) {
  Rect ra = a.bounds(), rb = b.bounds();
  if (!ra.intersects(rb)) return false;
  double l = std::max(ra.x, rb.x), t = std::max(ra.y, rb.y);
  Rect common{l, t, std::min(ra.x + ra.w, rb.x + rb.w) - l, std::min(ra.y + ra.h, rb.y + rb.h) - t};
  if (common.empty()) return false;
  Rect px = pixelArea(common);
  // Both images cover the same area, so equal coordinates mean the same stage pixel.
  Bitmap pa = Bitmap::of(a, nullptr, px), pb = Bitmap::of(b, nullptr, px);
  // A threshold of 0 would count fully transparent pixels as drawn.
  alphaThreshold = std::clamp(alphaThreshold, 1, 255);
  for (int y = 0; y < pa.height(); ++y)
    for (int x = 0; x < pa.width(); ++x)
      if (pa.alphaAt(x, y) >= alphaThreshold && pb.alphaAt(x, y) >= alphaThreshold) return true;
  return false;
}

}  // namespace platform
