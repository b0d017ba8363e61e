// Plain text, plain shapes and text fields.
#include <cairo.h>

#include <algorithm>

#include "platform/art.h"
#include "platform/stage.h"

namespace platform::art {

// A label that lacks a width or a height gets a box at the origin with whatever size it has, and
// shrinking is turned off for it.
void drawLabel(const Context& c) {
  bool sized = c.look.w > 0 && c.look.h > 0;
  Rect box = sized ? c.box : Rect{0, 0, c.look.w, c.look.h};
  text(c.cr, c.frameText(), box,
       {.size = c.look.fontSize,
        .ink = c.look.ink,
        .align = c.look.centred ? Align::Centre : Align::Left,
        .middle = c.look.centred,
        .shrink = sized});
}

// Variant 1 is an ellipse, every other value a rectangle; cacheable() in sprites.cpp tests the
// same number, so the two must change together.
void drawShape(const Context& c) {
  if (c.box.empty()) return;
  if (c.look.variant == 1)
    ellipse(c.cr, c.box);
  else
    cairo_rectangle(c.cr, c.box.x, c.box.y, c.box.w, c.box.h);
  setColour(c.cr, c.look.fill);
  cairo_fill(c.cr);
}

void drawTextField(cairo_t* cr, const TextField& f) {
  const Look& look = f.look;
  Rect box = lookBox(look);
  bool sized = !box.empty();
  Stage* stage = f.stage();
  bool focused = f.editable && stage && stage->focus() == &f;
  cairo_save(cr);
  double pad = 0;
  if (f.editable && sized) {
    // An editable field shows where to tap; the focused one is a white box with a caret.
    pad = 5;
    // The path is inset by 1 so that the thin outline, 0.75 to either side, stays within the box;
    // the fill keeps the path for the stroke.
    roundedRect(cr, inset(box, 1), 4);
    setColour(cr, focused ? 0xFFFDF6 : palette::kParchment, focused ? 1 : 0.6);
    cairo_fill_preserve(cr);
    setColour(cr, focused ? palette::kAccent : palette::kInk, focused ? 1 : 0.5);
    cairo_set_line_width(cr, focused ? 2.5 : 1.5);
    cairo_stroke(cr);
  }
  if (look.variant == kPlatedField && sized && !f.text.empty()) {
    // Half the height is added at each end for the round caps: 100 of text in a 200 by 30 box
    // gives a plate 130 wide, starting 35 in.
    double w = std::min(box.w, textWidth(cr, f.text, look.fontSize, false) + box.h);
    roundedRect(cr, {box.x + (box.w - w) / 2, box.y, w, box.h}, box.h / 2);
    setColour(cr, palette::kShadow, 0.75);
    cairo_fill(cr);
  }
  Rect inner = sized ? inset(box, pad) : box;
  // Replaces the padded box, keeping the text clear of the plate's round ends.
  if (look.variant == kPlatedField) inner = {box.x + box.h / 2, box.y, box.w - box.h, box.h};
  Align align = f.centredText ? Align::Centre : Align::Left;
  text(cr, f.text, inner,
       {.size = look.fontSize,
        .ink = look.ink,
        .align = align,
        .middle = sized || f.centredText,
        .shrink = sized && f.fitText});
  if (focused) {
    double w = f.text.empty() ? 0 : textWidth(cr, f.text, look.fontSize, false);
    // Centred text 60 wide in a box from 5 to 195 ends at 130; empty text puts the caret at the
    // middle.
    double cx = align == Align::Centre ? inner.x + inner.w / 2 + w / 2 : inner.x + w;
    double h = look.fontSize * 1.1;
    double top = inner.y + (inner.h - h) / 2;
    setColour(cr, look.ink);
    cairo_rectangle(cr, cx + 1, top, 1.5, h);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace platform::art
