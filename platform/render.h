#pragma once
// Draws the display tree with Cairo: into the window's surface, a PNG for the
// driver's screenshots, or an off-screen bitmap (platform/bitmap.h).
#include <string>

#include "platform/look.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;
class Stage;

// What shows where nothing is drawn.
constexpr Colour kBackdrop = 0x1E1611;

// The whole stage, root then overlay, scaled by (scaleX, scaleY) from stage
// units to the surface's pixels.
void render(cairo_t* cr, const Stage& stage, double scaleX = 1, double scaleY = 1);
// One object and its subtree, drawn in its parent's space as set up on `cr`.
// `force` draws it even when it is hidden itself (its children still hide).
void renderObject(cairo_t* cr, const DisplayObject& obj, bool force = false);
// Exactly what the window shows, `scale` times the stage's design size, on a
// new image surface that the caller destroys.
cairo_surface_t* stageSurface(const Stage& stage, double scale = 1);
// Exactly what the window shows, at the stage's design size. False when the
// file cannot be written.
bool writePng(const Stage& stage, const std::string& path);

}  // namespace platform
