// Ready-drawn looks. Stroking and filling Cairo paths costs far more than
// copying pixels, and most looks stay the same from frame to frame, so each
// is drawn once per size and state into its own image and copied after that.
//
// What the screen shows (shown on this frame or the one before) is always
// held: a screen of many looks costs a copy per look, however many there are.
// Beyond that, the images are held within a budget in bytes of a few screens
// at the size being drawn: when room is needed, the looks that left the
// screen longest ago go first, and a look nobody has shown for a while goes
// on its own.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/art.h"
#include "platform/clip.h"
#include "platform/stage.h"

namespace platform::art {

namespace {

constexpr std::size_t kScreens = 3;       // the budget, in screens' worth of pixels
constexpr unsigned kKeepFrames = 90;      // a look unseen this long is dropped
constexpr double kLargeArea = 128 * 128;  // device pixels from which a plain look is drawn directly

struct Sprite {
  cairo_surface_t* image = nullptr;
  int dx = 0, dy = 0;  // image corner from the object's origin, device pixels
  int w = 0, h = 0;
  unsigned lastUsed = 0;
  Owner owner = kAppOwner;  // who made the object last drawn with it
  std::size_t bytes() const { return std::size_t(w) * std::size_t(h) * 4; }
};

struct Seen {
  unsigned frame = 0;
  Owner owner = kAppOwner;
};

struct Cache {
  std::unordered_map<std::string, Sprite> sprites;
  std::unordered_map<std::string, Seen> seen;  // turned looks drawn once, by when
  std::size_t bytes = 0;
  std::size_t made = 0;
  std::size_t share = kScreens * 800 * 480 * 4;  // what the looks off the screen may take
  double devicePerStage = 1;                     // device pixels per stage unit on this screen
  unsigned frame = 1;
  unsigned spent = 0;  // a frame on which no look off the screen was left to give up
  ~Cache() { clear(); }
  void clear() {
    for (auto& [key, s] : sprites) cairo_surface_destroy(s.image);
    sprites.clear();
    seen.clear();
    bytes = 0;
  }
  void erase(std::unordered_map<std::string, Sprite>::iterator it) {
    bytes -= it->second.bytes();
    cairo_surface_destroy(it->second.image);
    sprites.erase(it);
  }
  bool onScreen(const Sprite& s) const { return s.lastUsed + 1 >= frame; }
  // Gives up looks off the screen, longest gone first, until `wanted` more
  // bytes fit in the share or none is left. Nothing leaves the screen while a
  // frame is drawn, so once none is left the rest of the frame asks no more.
  void makeRoom(std::size_t wanted) {
    if (bytes + wanted <= share || spent == frame) return;
    std::vector<std::pair<unsigned, const std::string*>> gone;
    for (auto& [key, s] : sprites)
      if (!onScreen(s)) gone.emplace_back(s.lastUsed, &key);
    std::sort(gone.begin(), gone.end());
    for (auto& [when, key] : gone) {
      if (bytes + wanted <= share) break;
      erase(sprites.find(*key));
    }
    if (bytes + wanted > share) spent = frame;
  }
  std::size_t shownBytes() const {
    std::size_t n = 0;
    for (auto& [key, s] : sprites)
      if (onScreen(s)) n += s.bytes();
    return n;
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

// Text fields change as they are typed into and unsized text has no box to
// draw into.
bool cacheable(const DisplayObject& obj) {
  const Look& l = obj.look;
  if (l.kind == LookKind::None || dynamic_cast<const TextField*>(&obj)) return false;
  // A plain rectangle costs less to draw than to copy; a picture does not.
  if (l.kind == LookKind::Shape && l.variant != 1 && l.picture == Picture::None) return false;
  return l.w > 0 && l.h > 0;
}

// A frame with nothing written in it fills and strokes about as fast as its
// image would copy: held, a large one would only take the room of a look that
// is dear to draw.
bool plain(const DisplayObject& obj) {
  const Look& l = obj.look;
  return l.kind == LookKind::Panel && l.picture == Picture::None && l.caption.empty() && l.texts.empty();
}

std::string keyOf(const DisplayObject& obj, const cairo_matrix_t& m) {
  const Look& l = obj.look;
  std::string key;
  key.reserve(96 + l.caption.size());
  put(key, l.kind);
  put(key, l.picture);
  put(key, l.w);
  put(key, l.h);
  put(key, l.centred);
  put(key, l.fill);
  put(key, l.ink);
  put(key, l.variant);
  put(key, l.fontSize);
  if (l.kind == LookKind::Room) put(key, l.setting);
  put(key, l.caption);
  put(key, l.texts.size());
  for (auto& t : l.texts) put(key, t);
  put(key, l.swatches.size());
  for (Colour c : l.swatches) put(key, c);
  if (auto* clip = dynamic_cast<const Clip*>(&obj)) {
    put(key, clip->currentFrame());
    put(key, clip->totalFrames());
  }
  put(key, m.xx);
  put(key, m.yx);
  put(key, m.xy);
  put(key, m.yy);
  return key;
}

// The glow is not the look's: the renderer draws it under the object and its siblings.
void drawDirect(cairo_t* cr, const DisplayObject& obj) { draw(cr, obj); }

}  // namespace

void drawOwn(cairo_t* cr, const DisplayObject& obj) {
  if (!cacheable(obj)) {
    drawDirect(cr, obj);
    return;
  }
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The look's box on the device, turned and scaled but not yet moved.
  Rect box = lookBox(obj.look);
  double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
  for (Point p : {Point{box.x, box.y}, Point{box.x + box.w, box.y}, Point{box.x, box.y + box.h},
                  Point{box.x + box.w, box.y + box.h}}) {
    double dx = m.xx * p.x + m.xy * p.y, dy = m.yx * p.x + m.yy * p.y;
    l = std::min(l, dx), t = std::min(t, dy), r = std::max(r, dx), b = std::max(b, dy);
  }
  double pad = 2;
  double left = std::floor(l - pad), top = std::floor(t - pad);
  double w = std::ceil(r - l + 2 * pad) + 1, h = std::ceil(b - t + 2 * pad) + 1;
  // A look that would take more than half the budget at once (larger than a
  // screen and its margins) is drawn as it is.
  if (!(w * h * 4 <= cache().share / 2) || (w * h >= kLargeArea && plain(obj))) {
    drawDirect(cr, obj);
    return;
  }

  Cache& c = cache();
  std::string key = keyOf(obj, m);
  auto it = c.sprites.find(key);
  bool turned = m.xy != 0 || m.yx != 0 || m.xx < 0 || m.yy < 0;
  if (it == c.sprites.end() && turned) {
    // A turned look is kept only once it is seen twice at the same angle:
    // a spinning wheel would fill the cache with angles never shown again.
    auto [seen, fresh] = c.seen.try_emplace(key);
    seen->second = {c.frame, obj.owner};
    if (fresh) {
      drawDirect(cr, obj);
      return;
    }
  }
  if (it == c.sprites.end()) {
    Sprite s;
    s.owner = obj.owner;
    s.dx = static_cast<int>(left);
    s.dy = static_cast<int>(top);
    s.w = static_cast<int>(w);
    s.h = static_cast<int>(h);
    std::size_t bytes = std::size_t(s.w) * std::size_t(s.h) * 4;
    c.makeRoom(bytes);
    s.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.w, s.h);
    cairo_t* sc = cairo_create(s.image);
    cairo_translate(sc, -left, -top);
    cairo_matrix_t linear = m;
    linear.x0 = linear.y0 = 0;
    cairo_transform(sc, &linear);
    drawDirect(sc, obj);
    cairo_destroy(sc);
    c.bytes += bytes;
    ++c.made;
    it = c.sprites.emplace(std::move(key), s).first;
  }
  Sprite& s = it->second;
  s.lastUsed = c.frame;
  s.owner = obj.owner;
  // Whole device pixels: a copy that lands between pixels would blur the art.
  double ox = std::round(m.x0) + s.dx, oy = std::round(m.y0) + s.dy;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, s.image, ox, oy);
  cairo_rectangle(cr, ox, oy, s.w, s.h);
  cairo_fill(cr);
  cairo_restore(cr);
}

void startFrame(int width, int height) {
  if (width <= 0 || height <= 0) return;
  Cache& c = cache();
  // A smaller window: the looks drawn for the larger one are of no more use
  // once off the screen.
  c.share = kScreens * std::size_t(width) * std::size_t(height) * 4;
  c.devicePerStage = double(width) / kStageWidth;
  c.makeRoom(0);
}

double stageLength(cairo_t* cr, double length) {
  double ux = 1, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  double unit = std::hypot(ux, uy);
  return unit > 0 ? length * cache().devicePerStage / unit : length;
}

void endFrame() {
  Cache& c = cache();
  ++c.frame;
  c.makeRoom(0);  // the looks of the frame before last have left the screen
  if (c.frame % kKeepFrames != 0) return;
  for (auto it = c.sprites.begin(); it != c.sprites.end();) {
    auto next = std::next(it);
    if (c.frame - it->second.lastUsed > kKeepFrames) c.erase(it);
    it = next;
  }
  std::erase_if(c.seen, [&](const auto& e) { return c.frame - e.second.frame > kKeepFrames; });
}

void dropLooksOf(Owner owner) {
  Cache& c = cache();
  for (auto it = c.sprites.begin(); it != c.sprites.end();) {
    auto next = std::next(it);
    if (it->second.owner == owner) c.erase(it);
    it = next;
  }
  std::erase_if(c.seen, [&](const auto& e) { return e.second.owner == owner; });
}

LookCache lookCache() {
  const Cache& c = cache();
  return {.bytes = c.bytes,
          .budget = std::max(c.share, c.shownBytes()),
          .looks = c.sprites.size(),
          .made = c.made};
}

std::size_t cachedLooksOf(Owner owner) {
  const Cache& c = cache();
  auto of = [&](const auto& e) { return e.second.owner == owner; };
  return static_cast<std::size_t>(std::count_if(c.sprites.begin(), c.sprites.end(), of) +
                                  std::count_if(c.seen.begin(), c.seen.end(), of));
}

}  // namespace platform::art
