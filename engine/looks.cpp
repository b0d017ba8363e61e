/*
 * Builds plain Look, Symbol and Placement values for the engine and the levels to put in their
 * libraries. The look makers set a kind, a size and a few defaults, and leave the other fields as
 * Look has them. The symbol makers wrap such a look with a factory or a timeline, and `put` says
 * where and on which frames a symbol stands. Nothing here keeps state between calls.
 */
#include "engine/looks.h"

#include "platform/art.h"

namespace engine::looks {

using namespace platform;

// Unlike most looks here, a panel is centred only when the caller asks for it.
Look panel(double w, double h, const std::string& caption, std::vector<std::string> texts, bool centred) {
  Look l;
  l.kind = LookKind::Panel;
  l.w = w;
  l.h = h;
  l.centred = centred;
  l.caption = caption;
  l.texts = std::move(texts);
  l.fill = art::palette::kParchment;
  l.fontSize = 16;
  return l;
}

Look room(double w, double h, const std::string& caption) {
  Look l;
  l.kind = LookKind::Room;
  l.w = w;
  l.h = h;
  l.caption = caption;
  l.fontSize = 16;
  return l;
}

Look button(double w, double h, const std::string& caption, std::vector<std::string> texts) {
  Look l;
  l.kind = LookKind::Button;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.caption = caption;
  l.texts = std::move(texts);
  l.fill = art::palette::kGold;
  l.fontSize = 15;
  return l;
}

Look label(double w, double h, const std::string& text, double size) {
  Look l;
  l.kind = LookKind::Label;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.caption = text;
  l.fontSize = size;
  return l;
}

Look hotspot(double w, double h, const std::string& caption) {
  Look l;
  l.kind = LookKind::HotSpot;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.caption = caption;
  l.fontSize = 14;
  return l;
}

Look arrow(double w, double h, int direction, const std::string& caption) {
  Look l;
  l.kind = LookKind::Arrow;
  l.w = w;
  l.h = h;
  l.centred = true;
  // The direction travels in `variant`, a field whose meaning depends on the kind: a shape keeps
  // its ellipse switch there and an item its emblem.
  l.variant = direction;
  l.caption = caption;
  l.fontSize = 12;
  return l;
}

Look shape(double w, double h, Colour fill, bool ellipse) {
  Look l;
  l.kind = LookKind::Shape;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.fill = fill;
  l.variant = ellipse ? 1 : 0;
  return l;
}

Look clue(double w, double h, const std::string& caption, std::vector<std::string> lines,
          std::vector<Colour> swatches) {
  Look l;
  l.kind = LookKind::Clue;
  l.w = w;
  l.h = h;
  l.centred = true;
  l.caption = caption;
  l.texts = std::move(lines);
  l.swatches = std::move(swatches);
  l.fontSize = 15;
  return l;
}

Look item(const std::string& caption, Colour colour, int emblem, double size) {
  Look l;
  l.kind = LookKind::Item;
  l.w = size;
  l.h = size;
  l.centred = true;
  l.caption = caption;
  // An item's colour goes in as its single swatch, not as the fill.
  l.swatches = {colour};
  l.variant = emblem;
  l.fontSize = 12;
  return l;
}

// Turns frame ranges into one text per frame, frame f at index f - 1. A total of 5 with the span 2
// to 3 "a" gives "", "a", "a", "", "".
std::vector<std::string> spans(int total, const std::vector<Span>& parts) {
  std::vector<std::string> out(static_cast<std::size_t>(total > 0 ? total : 0));
  // Parts are written in order, so a later one wins where two overlap. Frames below 1 or past the
  // total are dropped, and a total of zero or less gives an empty list.
  for (auto& p : parts)
    for (int f = p.from; f <= p.to && f <= total; ++f)
      if (f >= 1) out[static_cast<std::size_t>(f - 1)] = p.text;
  return out;
}

Symbol shapeSymbol(Look look, bool hand) {
  Symbol s;
  s.look = std::move(look);
  // `hand` is captured by value because the factory runs after this call has returned.
  s.make = [hand] {
    auto d = make<DisplayObject>();
    d->buttonMode = hand;
    return d;
  };
  return s;
}

Symbol textSymbol(double w, double h, double size, bool centred, Colour ink) {
  Symbol s;
  // The library gives a look-less object the symbol's look: the field's size and ink live there.
  s.look.w = w;
  s.look.h = h;
  s.look.centred = true;
  s.look.fontSize = size;
  s.look.ink = ink;
  s.make = [centred] {
    auto t = make<TextField>();
    t->centredText = centred;
    // The field takes no pointer events, so text laid over a button does not catch its presses.
    t->mouseEnabled = false;
    return t;
  };
  return s;
}

Symbol clipSymbol(Look look, Timeline t, bool stopped) {
  Symbol s;
  s.look = std::move(look);
  s.timeline = std::move(t);
  s.stopped = stopped;
  return s;
}

Placement put(const std::string& symbol, const std::string& name, double x, double y, int from, int to,
              int depth) {
  Placement p;
  p.symbol = symbol;
  p.name = name;
  p.x = x;
  p.y = y;
  p.from = from;
  p.to = to;
  p.depth = depth;
  return p;
}

}  // namespace engine::looks
