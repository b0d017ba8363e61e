/*
 * Builds the plain data that display objects are later made from: looks, symbols that pair a look
 * with a factory, and placements gathered into timelines. Most looks go through faced(), which
 * settles origin and text size between a builder's defaults and the caller's Face; the builder
 * then adds fill, variant or swatches. The symbol builders take a finished look and store a
 * lambda, and no object exists until that lambda runs. Nothing here keeps state between calls.
 */
#include "platform/symbols.h"

#include "platform/art.h"
#include "platform/display.h"

namespace platform {

namespace {

// The builder's own origin and size unless the caller's face says otherwise.
Look faced(LookKind kind, double w, double h, std::string caption, bool centred, double size, Face face,
           std::vector<std::string> texts = {}) {
  // An unset origin and an explicit false differ: value_or() falls back only when nothing was
  // given, so centred = false puts even a panel by its top-left corner. A size of zero or less
  // means the builder's own.
  Look l = look(kind, w, h, std::move(caption), face.centred.value_or(centred));
  l.fontSize = face.size > 0 ? face.size : size;
  l.texts = std::move(texts);
  return l;
}

}  // namespace

Look look(LookKind kind, double w, double h, std::string caption, bool centred) {
  Look l;
  l.kind = kind;
  l.w = w;
  l.h = h;
  l.caption = std::move(caption);
  l.centred = centred;
  return l;
}

Look panel(double w, double h, std::string caption, std::vector<std::string> texts, Face face) {
  Look l = faced(LookKind::Panel, w, h, std::move(caption), true, 18, face, std::move(texts));
  l.fill = art::palette::kParchment;
  return l;
}

Look dialog(double w, double h, std::string caption, std::vector<std::string> texts, Face face) {
  Look l = panel(w, h, std::move(caption), std::move(texts), face);
  l.variant = art::kDialogPanel;
  return l;
}

Look room(double w, double h, std::string caption, Face face) {
  return faced(LookKind::Room, w, h, std::move(caption), false, 16, face);
}

Look button(double w, double h, std::string caption, std::vector<std::string> texts, Face face) {
  Look l = faced(LookKind::Button, w, h, std::move(caption), true, 18, face, std::move(texts));
  l.fill = art::palette::kGold;
  return l;
}

Look label(double w, double h, std::string text, double size) {
  return faced(LookKind::Label, w, h, std::move(text), true, size, {});
}

Look hotspot(double w, double h, std::string caption, Face face) {
  return faced(LookKind::HotSpot, w, h, std::move(caption), true, 14, face);
}

Look arrow(double w, double h, int direction, std::string caption, Face face) {
  Look l = faced(LookKind::Arrow, w, h, std::move(caption), true, 12, face);
  l.variant = direction;
  return l;
}

Look shape(double w, double h, Colour fill, bool ellipse, Face face) {
  Look l = faced(LookKind::Shape, w, h, "", true, Look{}.fontSize, face);
  l.fill = fill;
  // What variant holds depends on the kind: here 1 for an ellipse, in arrow() the direction, in
  // item() the emblem.
  l.variant = ellipse ? 1 : 0;
  return l;
}

Look clue(double w, double h, std::string caption, std::vector<std::string> lines,
          std::vector<Colour> swatches, Face face) {
  Look l = faced(LookKind::Clue, w, h, std::move(caption), true, 15, face, std::move(lines));
  l.swatches = std::move(swatches);
  return l;
}

Look item(std::string caption, Colour colour, int emblem, double size, Face face) {
  // `size` is the icon's side, used for width and height; the caption's type stays at 12 unless
  // face.size changes it.
  Look l = faced(LookKind::Item, size, size, std::move(caption), true, 12, face);
  l.swatches = {colour};
  l.variant = emblem;
  return l;
}

Look field(double w, double h, double size, Colour ink) {
  Look l = look(LookKind::None, w, h, "", true);
  l.fontSize = size;
  l.ink = ink;
  return l;
}

Symbol shapeSymbol(Look look, ShapeOpts o) {
  Symbol s;
  s.look = std::move(look);
  // The options are captured by value because the factory runs after this call has returned.
  s.make = [o] {
    auto d = make<DisplayObject>();
    if (o.hidden) d->visible = false;
    if (o.hand) d->buttonMode = true;
    return d;
  };
  return s;
}

Symbol buttonSymbol(double w, double h, const std::string& caption) {
  return shapeSymbol(button(w, h, caption), {.hand = true});
}

Symbol clipSymbol(Look look, Timeline t, ClipOpts o) {
  Symbol s;
  s.look = std::move(look);
  s.timeline = std::move(t);
  s.stopped = !o.playing;
  // With neither flag the caller's factory is handed on unwrapped, even when empty. The wrapper
  // below is never empty, so it has to make the plain Clip itself.
  if (!o.hidden && !o.hand) {
    s.make = std::move(o.make);
    return s;
  }
  s.make = [make = std::move(o.make), hidden = o.hidden, hand = o.hand]() -> DisplayPtr {
    // Only what is asked is set: a class may hide itself or take the hand on its own.
    DisplayPtr d = make ? make() : platform::make<Clip>();
    // A factory may return null; that is passed on untouched.
    if (d && hidden) d->visible = false;
    if (d && hand) d->buttonMode = true;
    return d;
  };
  return s;
}

Symbol textSymbol(Look look, TextOpts o) {
  Symbol s;
  s.look = std::move(look);
  // An empty text leaves the caption the look came with.
  if (!o.text.empty()) s.look.caption = o.text;
  s.make = [o] {
    auto t = make<TextField>();
    t->text = o.text;
    t->centredText = o.centred;
    t->fitText = o.fit;
    t->mouseEnabled = o.mouse;
    return t;
  };
  return s;
}

Placement place(std::string symbol, std::string name, double x, double y, int from, int to, int depth) {
  Placement p;
  p.symbol = std::move(symbol);
  p.name = std::move(name);
  p.x = x;
  p.y = y;
  p.from = from;
  p.to = to;
  p.depth = depth;
  return p;
}

Timeline frames(int total, std::vector<Placement> placements) {
  Timeline t;
  t.totalFrames = total;
  t.placements = std::move(placements);
  return t;
}

}  // namespace platform
