// Ready-drawn looks. Stroking and filling Cairo paths costs far more than
// copying pixels, and most looks stay the same from frame to frame, so each
// is drawn once per size and state into its own image and copied after that.
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/art.h"
#include "platform/clip.h"

namespace platform::art {

namespace {

constexpr int kMaxSide = 1024;            // larger looks are drawn directly
constexpr std::size_t kMaxBytes = 64 << 20;  // past this the cache starts again
constexpr unsigned kKeepFrames = 90;      // a look unseen this long is dropped
constexpr double kGlowPad = 14;           // device pixels the glow reaches past the look

struct Sprite {
  cairo_surface_t* image = nullptr;
  int dx = 0, dy = 0;  // image corner from the object's origin, device pixels
  int w = 0, h = 0;
  unsigned lastUsed = 0;
};

struct Cache {
  std::unordered_map<std::string, Sprite> sprites;
  std::size_t bytes = 0;
  unsigned frame = 0;
  ~Cache() { clear(); }
  void clear() {
    for (auto& [key, s] : sprites) cairo_surface_destroy(s.image);
    sprites.clear();
    bytes = 0;
  }
};

Cache& cache() {
  static Cache c;
  return c;
}

template <class T>
void put(std::string& key, const T& v) {
  key.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void put(std::string& key, const std::string& s) {
  put(key, s.size());
  key += s;
}

// Plain rectangles are as quick to fill as to copy; text fields change as they
// are typed into and unsized text has no box to draw into.
bool cacheable(const DisplayObject& obj) {
  const Look& l = obj.look;
  if (l.kind == LookKind::None || dynamic_cast<const TextField*>(&obj)) return false;
  if (l.kind == LookKind::Shape && l.variant != 1 && !obj.glow) return false;
  return l.w > 0 && l.h > 0;
}

std::string keyOf(const DisplayObject& obj, const cairo_matrix_t& m) {
  const Look& l = obj.look;
  std::string key;
  key.reserve(96 + l.caption.size());
  put(key, l.kind);
  put(key, l.w);
  put(key, l.h);
  put(key, l.centred);
  put(key, l.fill);
  put(key, l.ink);
  put(key, l.variant);
  put(key, l.fontSize);
  put(key, l.caption);
  put(key, l.texts.size());
  for (auto& t : l.texts) put(key, t);
  put(key, l.swatches.size());
  for (Colour c : l.swatches) put(key, c);
  if (auto* clip = dynamic_cast<const Clip*>(&obj)) {
    put(key, clip->currentFrame());
    put(key, clip->totalFrames());
  }
  put(key, obj.glow.has_value());
  if (obj.glow) {
    put(key, obj.glow->colour);
    put(key, obj.glow->strength);
  }
  put(key, m.xx);
  put(key, m.yy);
  return key;
}

void drawDirect(cairo_t* cr, const DisplayObject& obj) {
  if (obj.glow) glow(cr, obj, *obj.glow);
  draw(cr, obj);
}

}  // namespace

void drawOwn(cairo_t* cr, const DisplayObject& obj) {
  if (!cacheable(obj)) {
    drawDirect(cr, obj);
    return;
  }
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Turned or mirrored looks are drawn directly: a spinning wheel would only churn the cache.
  if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) {
    drawDirect(cr, obj);
    return;
  }
  Rect box = lookBox(obj.look);
  double pad = obj.glow ? kGlowPad : 2;
  double left = std::floor(box.x * m.xx - pad), top = std::floor(box.y * m.yy - pad);
  double w = std::ceil(box.w * m.xx + 2 * pad) + 1, h = std::ceil(box.h * m.yy + 2 * pad) + 1;
  if (w > kMaxSide || h > kMaxSide) {
    drawDirect(cr, obj);
    return;
  }

  Cache& c = cache();
  std::string key = keyOf(obj, m);
  auto it = c.sprites.find(key);
  if (it == c.sprites.end()) {
    Sprite s;
    s.dx = static_cast<int>(left);
    s.dy = static_cast<int>(top);
    s.w = static_cast<int>(w);
    s.h = static_cast<int>(h);
    s.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.w, s.h);
    cairo_t* sc = cairo_create(s.image);
    cairo_translate(sc, -left, -top);
    cairo_scale(sc, m.xx, m.yy);
    drawDirect(sc, obj);
    cairo_destroy(sc);
    std::size_t bytes = std::size_t(s.w) * std::size_t(s.h) * 4;
    if (c.bytes + bytes > kMaxBytes) c.clear();
    c.bytes += bytes;
    it = c.sprites.emplace(std::move(key), s).first;
  }
  Sprite& s = it->second;
  s.lastUsed = c.frame;
  // Whole device pixels: a copy that lands between pixels would blur the art.
  double ox = std::round(m.x0) + s.dx, oy = std::round(m.y0) + s.dy;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, s.image, ox, oy);
  cairo_rectangle(cr, ox, oy, s.w, s.h);
  cairo_fill(cr);
  cairo_restore(cr);
}

void endFrame() {
  Cache& c = cache();
  if (++c.frame % kKeepFrames != 0) return;
  for (auto it = c.sprites.begin(); it != c.sprites.end();) {
    if (c.frame - it->second.lastUsed > kKeepFrames) {
      c.bytes -= std::size_t(it->second.w) * std::size_t(it->second.h) * 4;
      cairo_surface_destroy(it->second.image);
      it = c.sprites.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::art
