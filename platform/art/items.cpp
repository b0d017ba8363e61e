// Cards: pickups and inventory icons with the item's name, and clue cards that
// show what a puzzle needs (codes, orders, colours).
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/art.h"
#include "platform/art/pictures.h"

namespace platform::art {

namespace {

void card(cairo_t* cr, Rect r, Colour fill) {
  roundedRect(cr, r, std::min(9.0, std::min(r.w, r.h) / 5));
  outlined(cr, fill, palette::kWoodDark, 2);
}

// Emblems an item may pick by variant, each inside the square s.
void disc(cairo_t* cr, Rect s) { ellipse(cr, s); }
void block(cairo_t* cr, Rect s) { roundedRect(cr, inset(s, s.w * 0.06), s.w * 0.12); }
void diamond(cairo_t* cr, Rect s) {
  Point o = s.centre();
  cairo_move_to(cr, o.x, s.y);
  cairo_line_to(cr, s.x + s.w, o.y);
  cairo_line_to(cr, o.x, s.y + s.h);
  cairo_line_to(cr, s.x, o.y);
  cairo_close_path(cr);
}
void key(cairo_t* cr, Rect s) {
  double ring = s.w * 0.24;
  cairo_new_sub_path(cr);
  cairo_arc(cr, s.x + ring + 1, s.y + s.h / 2, ring, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  double bar = s.w * 0.12;
  cairo_rectangle(cr, s.x + ring * 1.8, s.y + s.h / 2 - bar / 2, s.w - ring * 1.8, bar);
  cairo_rectangle(cr, s.x + s.w * 0.72, s.y + s.h / 2, bar, s.h * 0.2);
  cairo_rectangle(cr, s.x + s.w * 0.88, s.y + s.h / 2, bar, s.h * 0.26);
}
void star(cairo_t* cr, Rect s) {
  Point o = s.centre();
  for (int i = 0; i < 10; ++i) {
    double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    double rad = (i % 2 ? 0.21 : 0.5) * s.w;
    double px = o.x + rad * std::cos(a), py = o.y + rad * std::sin(a);
    i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}
using Emblem = void (*)(cairo_t*, Rect);
constexpr std::array<Emblem, 5> kEmblems = {disc, block, diamond, key, star};

// Pictures that show an item's mark themselves (a coin's value, a tile's letter).
constexpr Picture kMarkedByPicture[] = {Picture::Coin,      Picture::Piece,       Picture::Tile,
                                        Picture::Weight,    Picture::NumberPlate, Picture::Dial,
                                        Picture::PushButton};

// Colours of the round tags that tell like items apart, picked by their mark.
constexpr Colour kTagColours[] = {0xC8372D, 0x2E7D32, 0x1F5FAF, 0xE0A020, 0x7B3FA0,
                                  0x13877F, 0xD0602A, 0x4A4A4A, 0xB03070};

Colour tagColour(const std::string& mark) {
  std::size_t h = 0;
  for (char ch : mark) h = h * 31 + static_cast<unsigned char>(ch);
  // A single digit picks its own colour, so 1 to 9 never share one.
  if (mark.size() == 1 && mark[0] >= '1' && mark[0] <= '9') h = static_cast<std::size_t>(mark[0] - '1');
  return kTagColours[h % std::size(kTagColours)];
}

// The mark of an item of a family (its number, its letter) on a round tag in
// the top right corner of its picture.
void tag(cairo_t* cr, Rect pic, const std::string& mark) {
  // Never smaller than a legible mark on the screen, however small the card.
  double d = std::max({10.0, std::min(pic.w, pic.h) * 0.42, stageLength(cr, kLeastType) / 0.62});
  Rect t{pic.x + pic.w - d - 1, pic.y + 1, d, d};
  ellipse(cr, t);
  outlined(cr, tagColour(mark), palette::kInk, std::max(1.0, d * 0.07));
  text(cr, mark, inset(t, d * 0.12), {.size = d * 0.62, .ink = 0xFFFFFF, .bold = true, .least = kLeastType});
}

// An item drawn as its picture, its name on a small plate under it: the
// picture keeps the space above the plate, so the name never covers it. An
// item with a mark that its picture does not show wears it on a tag.
void pictureItem(const Context& c, PictureFn picture) {
  cairo_t* cr = c.cr;
  Rect r = c.box;
  const std::string& name = c.look.caption;
  // The plate is tall enough for the smallest legible type however small the card is shown.
  double least = stageLength(cr, kLeastType);
  double nameH =
      name.empty()
          ? 0
          : std::min(r.h * 0.45, std::max(std::clamp(r.h * 0.28, 11.0, c.look.fontSize * 1.6), least / 0.68));
  Look bare = c.look;
  bare.caption.clear();  // the name is the plate's, not painted on the picture
  Context icon{cr, c.obj, bare, c.frame, c.total, {r.x, r.y, r.w, r.h - nameH}};
  cairo_save(cr);
  picture(icon);
  cairo_restore(cr);
  bool ownMark = std::find(std::begin(kMarkedByPicture), std::end(kMarkedByPicture), c.look.picture) !=
                 std::end(kMarkedByPicture);
  if (!c.look.texts.empty() && !c.look.texts[0].empty() && !ownMark) tag(cr, icon.box, c.look.texts[0]);
  if (name.empty()) return;
  Rect plate{r.x, r.y + r.h - nameH, r.w, nameH};
  double size = nameH * 0.68;  // one line of it fits the plate without shrinking
  double w = std::min(plate.w, textWidth(cr, name, size, true) + nameH * 0.6);
  plate = {plate.x + (plate.w - w) / 2, plate.y, w, plate.h};
  roundedRect(cr, plate, plate.h / 2);
  setColour(cr, palette::kParchment, 0.9);
  cairo_fill(cr);
  text(cr, name, inset(plate, 1), {.size = size, .ink = palette::kInk, .bold = true, .least = kLeastType});
}

}  // namespace

void drawItem(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = inset(c.box, 1);
  if (r.empty()) return;
  if (PictureFn picture = pictureDrawing(c.look.picture)) {
    pictureItem(c, picture);
    return;
  }
  card(cr, r, palette::kParchment);
  Rect inner = inset(r, std::min(6.0, std::min(r.w, r.h) * 0.08));
  const std::string& name = c.look.caption;
  double nameH = name.empty()
                     ? 0
                     : std::min(inner.h * 0.5, std::max(std::min(inner.h * 0.4, c.look.fontSize * 2.4),
                                                        stageLength(cr, kLeastType) * 1.3));
  Rect pic{inner.x, inner.y, inner.w, inner.h - nameH};
  double side = std::min(pic.w, pic.h);
  if (side > 2) {
    Rect s{pic.x + (pic.w - side) / 2, pic.y + (pic.h - side) / 2, side, side};
    Colour colour = !c.look.swatches.empty()     ? c.look.swatches[0]
                    : c.look.fill == Look{}.fill ? palette::kAccent
                                                 : c.look.fill;
    auto v = static_cast<std::size_t>(std::max(0, c.look.variant)) % kEmblems.size();
    kEmblems[v](cr, s);
    outlined(cr, colour, palette::kInk, 1.5);
  }
  if (!name.empty())
    text(cr, name, {inner.x, inner.y + inner.h - nameH, inner.w, nameH},
         {.size = c.look.fontSize, .ink = c.look.ink, .bold = true, .least = kLeastType});
}

void drawClue(const Context& c) {
  cairo_t* cr = c.cr;
  Rect r = inset(c.box, 1);
  if (r.empty()) return;
  // A paper or card picture frames the clue; what it says stays on top, plain.
  // Other pictures would crowd what it says, so they frame nothing.
  constexpr Picture kPapers[] = {Picture::Note, Picture::Card, Picture::Letter};
  bool onPaper = std::find(std::begin(kPapers), std::end(kPapers), c.look.picture) != std::end(kPapers);
  PictureFn paper = onPaper ? pictureDrawing(c.look.picture) : nullptr;
  if (paper) {
    cairo_save(cr);
    paper(c);
    cairo_restore(cr);
  } else {
    card(cr, r, c.look.fill == Look{}.fill ? palette::kParchment : c.look.fill);
  }
  // On paper the text keeps clear of its folded corner and its outline.
  double side = std::min(r.w, r.h);
  Rect body = inset(r, paper ? std::clamp(side * 0.14, 6.0, 28.0) : std::min(10.0, side * 0.1));
  if (!c.look.caption.empty()) {
    double headH = std::min(body.h * 0.3, c.look.fontSize * 1.6);
    text(cr, c.look.caption, {body.x, body.y, body.w, headH},
         {.size = c.look.fontSize, .ink = c.look.ink, .bold = true});
    body.y += headH;
    body.h -= headH;
  }
  const auto& sw = c.look.swatches;
  if (!sw.empty()) {
    double rowH = c.look.texts.empty() ? body.h : body.h * 0.45;
    double gap = 4;
    double swatch = std::min(rowH, (body.w - gap * double(sw.size() - 1)) / double(sw.size()));
    if (swatch > 1) {
      double rowW = swatch * double(sw.size()) + gap * double(sw.size() - 1);
      double x = body.x + (body.w - rowW) / 2, y = body.y + body.h - rowH + (rowH - swatch) / 2;
      for (Colour colour : sw) {
        roundedRect(cr, {x, y, swatch, swatch}, swatch * 0.15);
        outlined(cr, colour, palette::kInk, 1.5);
        x += swatch + gap;
      }
    }
    body.h -= rowH;
  }
  if (!c.look.texts.empty()) {
    std::string lines;
    for (auto& t : c.look.texts) lines += (lines.empty() ? "" : "\n") + t;
    text(cr, lines, body, {.size = c.look.fontSize * 1.4, .ink = c.look.ink, .bold = true});
  }
}

}  // namespace platform::art
