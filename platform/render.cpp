#include "platform/render.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/stage.h"

namespace platform {

namespace {

bool usable(double scale) { return std::isfinite(scale) && std::abs(scale) > 1e-9; }

// Whether everything the subtree draws stays inside its bounds, so an alpha
// group can be limited to them instead of covering the whole surface.
bool sizedTree(const DisplayObject& d) {
  if (!d.visible) return true;
  if (art::drawsUnbounded(d)) return false;
  for (auto& c : d.children())
    if (!sizedTree(*c)) return false;
  return true;
}

// A dialog on the screen dims everything drawn before it; one parked off
// the screen (its middle outside what is drawn) dims nothing.
void dimBehind(cairo_t* cr, const DisplayObject& d) {
  if (d.look.kind != LookKind::Panel || d.look.variant != art::kDialogPanel) return;
  Rect box = art::lookBox(d.look);
  double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  cairo_user_to_device(cr, &cx, &cy);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double l, t, r, b;
  cairo_clip_extents(cr, &l, &t, &r, &b);
  if (cx >= l && cx <= r && cy >= t && cy <= b) {
    art::setColour(cr, art::palette::kShadow, 0.45);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

bool placeable(const DisplayObject& d) {
  return std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.rotation) && usable(d.scaleX) &&
         usable(d.scaleY);
}

void placeOn(cairo_t* cr, const DisplayObject& d) {
  cairo_translate(cr, d.x, d.y);
  if (d.rotation != 0) cairo_rotate(cr, d.rotation * std::numbers::pi / 180);
  if (d.scaleX != 1 || d.scaleY != 1) cairo_scale(cr, d.scaleX, d.scaleY);
}

// The glow of `d`, in its parent's space, as faint as `d` is.
void drawGlow(cairo_t* cr, const DisplayObject& d, double alpha) {
  if (!d.glow || !placeable(d)) return;
  cairo_save(cr);
  placeOn(cr, d);
  if (alpha < 1) cairo_push_group(cr);
  art::glow(cr, d, *d.glow);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

// `glowOwn`: the object is drawn on its own, so it draws its glow; a child's
// glow is drawn by its parent before any of the children, under their
// writing as well as under the child itself.
void drawTree(cairo_t* cr, const DisplayObject& d, bool force, bool glowOwn) {
  double alpha = force ? 1 : std::min(1.0, d.alpha);
  if (!force && (!d.visible || !(alpha > 0))) return;
  if (!placeable(d)) return;
  if (glowOwn) drawGlow(cr, d, alpha);
  cairo_save(cr);
  placeOn(cr, d);
  if (d.scrollRect) {
    const Rect& s = *d.scrollRect;
    cairo_translate(cr, -s.x, -s.y);
    cairo_rectangle(cr, s.x, s.y, s.w, s.h);
    cairo_clip(cr);
  }
  if (!force) dimBehind(cr, d);
  // An alpha group is as large as the clip: keep that to the object's own area.
  bool group = alpha < 1;
  if (group) {
    if (!d.scrollRect && sizedTree(d)) {
      // Margin for glow and stroke widths that reach past the bounds.
      Rect b = d.localBounds();
      cairo_rectangle(cr, b.x - 24, b.y - 24, b.w + 48, b.h + 48);
      cairo_clip(cr);
    }
    cairo_push_group(cr);
  }
  // A motion-blurred object draws as itself: a still frame reads better than a smear.
  art::drawOwn(cr, d);
  for (auto& c : d.children())
    if (c->glow && c->visible && c->alpha > 0) drawGlow(cr, *c, std::min(1.0, c->alpha));
  for (auto& c : d.children()) drawTree(cr, *c, false, false);
  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

// A hot spot shows its name, and that it can be tapped, only under the pointer:
// the pictured one it belongs to, else the bare tap area itself.
void markHovered(cairo_t* cr, const Stage& stage) {
  const DisplayObject* d = nullptr;
  for (const DisplayObject* o = stage.hovered(); o; o = o->parent())
    if (o->look.kind == LookKind::HotSpot && (!d || art::pictureDrawing(o->look.picture))) {
      d = o;
      if (art::pictureDrawing(o->look.picture)) break;
    }
  if (!d || !d->shownOnStage()) return;
  std::vector<Rect> writing;
  if (!d->look.caption.empty())
    for (auto& c : stage.children())
      for (Rect w : art::writingOn(*c)) writing.push_back(w);
  art::hoverMark(cr, art::stageBox(*d), d->look.caption, {0, 0, kStageWidth, kStageHeight}, writing);
}

}  // namespace

void renderObject(cairo_t* cr, const DisplayObject& obj, bool force) { drawTree(cr, obj, force, true); }

void render(cairo_t* cr, const Stage& stage, double scaleX, double scaleY) {
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE)
    art::startFrame(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  cairo_save(cr);
  art::setColour(cr, kBackdrop);
  cairo_paint(cr);
  if (usable(scaleX) && usable(scaleY)) {
    cairo_scale(cr, scaleX, scaleY);
    for (auto& c : stage.children()) drawTree(cr, *c, false, true);
    markHovered(cr, stage);
  }
  cairo_restore(cr);
  art::endFrame();
}

cairo_surface_t* stageSurface(const Stage& stage, double scale) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(kStageWidth * scale)),
                                 static_cast<int>(std::lround(kStageHeight * scale)));
  cairo_t* cr = cairo_create(surface);
  render(cr, stage, scale, scale);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

bool writePng(const Stage& stage, const std::string& path) {
  cairo_surface_t* surface = stageSurface(stage);
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace platform
