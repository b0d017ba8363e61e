// The pieces every kind is drawn with, and the table from kind to drawing.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include "platform/art.h"
#include "platform/art/pictures.h"
#include "platform/clip.h"

namespace platform::art {

namespace {

// The font's own file, read straight through FreeType: looking it up by name
// would first load the system's whole font configuration, which takes longer
// than drawing the first screen. Elsewhere the lookup by name stands in.
cairo_font_face_t* fontFile(const char* file, bool bold) {
  // Set up on the first call and shared by both weights. If FreeType fails to start this stays
  // null, each folder is skipped and the lookup by name answers.
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  for (const char* folder : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/",
                             "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"}) {
    FT_Face ft = nullptr;
    if (!library || FT_New_Face(library, (std::string(folder) + file).c_str(), 0, &ft) != 0) continue;
    // Cairo does not take over the FT_Face, so it has to stay open for as long as the returned
    // face is in use. Only the failure path closes it, after the cairo face that refers to it is
    // gone.
    cairo_font_face_t* f = cairo_ft_font_face_create_for_ft_face(ft, 0);
    if (cairo_font_face_status(f) == CAIRO_STATUS_SUCCESS) return f;
    cairo_font_face_destroy(f);
    FT_Done_Face(ft);
  }
  return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                    bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

cairo_font_face_t* face(bool bold) {
  // Made once: opening a font on every text costs a lookup.
  static cairo_font_face_t* const regular = fontFile("DejaVuSans.ttf", false);
  static cairo_font_face_t* const heavy = fontFile("DejaVuSans-Bold.ttf", true);
  return bold ? heavy : regular;
}

// Slight hinting, as the desktop's font configuration gives DejaVu.
const cairo_font_options_t* fontOptions() {
  static cairo_font_options_t* const options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    return o;
  }();
  return options;
}

void useFont(cairo_t* cr, double size, bool bold) {
  cairo_set_font_face(cr, face(bold));
  cairo_set_font_options(cr, fontOptions());
  cairo_set_font_size(cr, size);
}

// One text broken into lines at its final type size, in local units. `widths` runs parallel to
// `lines`: text() indexes both with the same i, so whoever changes the lines has to measure them
// again.
struct Layout {
  double size = 16;
  double lineHeight = 19;
  double ascent = 15;
  std::vector<std::string> lines;
  std::vector<double> widths;
};

// Runs of spaces count as one break and those at either end vanish: " a  b" gives "a" and "b". An
// empty line gives no words.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t end = line.find(' ', at);
    if (end == std::string::npos) end = line.size();
    if (end > at) out.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Greedy wrap at out.size: a word joins the line while the result still fits `width`. Each '\n'
// paragraph yields at least one line, so blank lines survive. A single word wider than the box
// gets a line to itself and overflows, which layoutOf() answers by shrinking or cutting. `widths`
// is left empty for the caller to fill.
void wrap(cairo_t* cr, const std::string& s, double width, bool bold, Layout& out) {
  out.lines.clear();
  out.widths.clear();
  std::size_t at = 0;
  while (true) {
    std::size_t end = s.find('\n', at);
    std::string para = s.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::string line;
    for (const std::string& w : words(para)) {
      std::string longer = line.empty() ? w : line + " " + w;
      if (width > 0 && !line.empty() && textWidth(cr, longer, out.size, bold) > width) {
        out.lines.push_back(line);
        line = w;
      } else {
        line = longer;
      }
    }
    out.lines.push_back(line);
    if (end == std::string::npos) break;
    at = end + 1;
  }
}

// Drops whole characters off the end of `line` until it and an ellipsis fit `width`.
std::string ellipsed(cairo_t* cr, std::string line, double width, double size, bool bold) {
  static const std::string kDots = "\u2026";
  while (!line.empty() && textWidth(cr, line + kDots, size, bold) > width) {
    std::size_t cut = line.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // inside a character
    line.erase(cut);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  // When not even one character fits, the line is down to the ellipsis alone, which is returned
  // however narrow the box is.
  return line + kDots;
}

// Text that will not fit at its smallest type: the lines the box holds, each
// cut to the box's width, the last of them ending in an ellipsis when more follow.
void cutToFit(cairo_t* cr, Layout& l, Rect box, bool bold) {
  if (box.h > 0) {
    // Whole lines that fit the height, but at least one: a box 50 high with lines of 19 holds 2,
    // and one 10 high still shows 1.
    auto room = static_cast<std::size_t>(std::max(1.0, std::floor(box.h / l.lineHeight)));
    if (l.lines.size() > room) {
      l.lines.resize(room);
      l.lines.back() = ellipsed(cr, l.lines.back(), box.w > 0 ? box.w : 1e9, l.size, bold);
    }
  }
  if (box.w <= 0) return;
  for (std::size_t i = 0; i < l.lines.size(); ++i)
    if (l.widths.size() <= i || textWidth(cr, l.lines[i], l.size, bold) > box.w)
      l.lines[i] = ellipsed(cr, l.lines[i], box.w, l.size, bold);
  // Centring in text() relies on these widths, so the shortened lines are measured afresh.
  l.widths.clear();
  for (auto& line : l.lines) l.widths.push_back(textWidth(cr, line, l.size, bold));
}

// Layouts repeat every frame; measuring text is the costly part of drawing.
const Layout& layoutOf(cairo_t* cr, const std::string& s, Rect box, const TextStyle& st) {
  // The returned reference points into this map. It survives later insertions but not the clear()
  // below, so a caller must be done with it before asking for another layout.
  static std::unordered_map<std::string, Layout> cache;
  // The smallest type in local units: the same stage size is more of them on a smaller card.
  double least = st.least > 0 ? stageLength(cr, st.least) : 7;
  std::string key = s;
  key += '\x1f';
  for (double v : {st.size, box.w, box.h, least}) key += std::to_string(v) + ",";
  key += st.bold ? 'b' : 'r';
  key += st.shrink ? 's' : 'k';
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() > 4096) cache.clear();

  Layout l;
  // A style with a smallest type starts no lower than that, even if its own size is smaller; the
  // floor of 1 keeps a zero or negative size from reaching cairo.
  l.size = std::max(1.0, st.least > 0 ? std::max(st.size, least) : st.size);
  bool fits = false;
  // Shrinks by a tenth a round until the text fits: from 16 with a least of 7 it tries 14.4, 12.96
  // and so on down to 7.65, then exactly 7. Clamping to `least` is what guarantees the end, as the
  // break tests for having reached it. Without `shrink` there is one round.
  while (true) {
    useFont(cr, l.size, st.bold);
    wrap(cr, s, box.w, st.bold, l);
    l.widths.clear();
    double widest = 0;
    for (auto& line : l.lines) {
      cairo_text_extents_t e;
      cairo_text_extents(cr, line.c_str(), &e);
      l.widths.push_back(e.x_advance);
      widest = std::max(widest, e.x_advance);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    l.ascent = fe.ascent;
    l.lineHeight = fe.ascent + fe.descent;
    double tall = l.lineHeight * double(l.lines.size());
    // A width or height of zero or less sets no limit in that direction.
    fits = (box.w <= 0 || widest <= box.w) && (box.h <= 0 || tall <= box.h);
    if (fits || !st.shrink || l.size <= least) break;
    l.size = std::max(least, l.size * 0.9);
  }
  // Only a style that names a smallest type is cut; other text that is still too big keeps its
  // lines whole and runs over the box.
  if (!fits && st.least > 0) cutToFit(cr, l, box, st.bold);
  return cache.emplace(std::move(key), std::move(l)).first->second;
}

using DrawFn = void (*)(const Context&);

// Indexed by LookKind; None draws nothing.
constexpr std::array<DrawFn, 16> kDrawings = {
    nullptr,    drawPanel, drawRoom, drawButton, drawArrow, drawHotSpot, drawDoor, drawDial,
    drawSwitch, drawBox,   drawItem, drawCoin,   drawLabel, drawShape,   drawClue, drawWheel,
};
// The table goes by position: a kind inserted before Wheel moves Wheel off 15 and stops the build,
// rather than letting kinds draw as their neighbours.
static_assert(static_cast<int>(LookKind::Wheel) == 15, "one drawing per kind");

bool isRound(const Look& l) {
  return l.kind == LookKind::Coin || l.kind == LookKind::Wheel ||
         (l.kind == LookKind::Shape && l.variant == 1);
}

}  // namespace

// Frames count from 1, so frame 1 reads texts[0]; with two texts, frame 3 falls back to the
// caption. A frame below 1 is read as 1.
const std::string& Context::frameText() const {
  std::size_t i = static_cast<std::size_t>(std::max(frame, 1) - 1);
  return i < look.texts.size() ? look.texts[i] : look.caption;
}

Rect lookBox(const Look& look) {
  return look.centred ? Rect{-look.w / 2, -look.h / 2, look.w, look.h} : Rect{0, 0, look.w, look.h};
}

bool drawsUnbounded(const DisplayObject& obj) {
  bool texty = obj.look.kind == LookKind::Label || dynamic_cast<const TextField*>(&obj) != nullptr;
  return texty && (obj.look.w <= 0 || obj.look.h <= 0);
}

void draw(cairo_t* cr, const DisplayObject& obj) {
  if (auto* field = dynamic_cast<const TextField*>(&obj)) {
    drawTextField(cr, *field);
    return;
  }
  auto kind = static_cast<std::size_t>(obj.look.kind);
  if (kind >= kDrawings.size() || !kDrawings[kind]) return;
  Context c{cr, obj, obj.look, 1, 1, lookBox(obj.look)};
  if (auto* clip = dynamic_cast<const Clip*>(&obj)) {
    // The total is held to at least 1 first, because std::clamp needs its lower bound not to
    // exceed the upper.
    c.total = std::max(1, clip->totalFrames());
    c.frame = std::clamp(clip->currentFrame(), 1, c.total);
  }
  // A look that depicts something is drawn as that picture, when the art has it;
  // item and clue cards place their picture themselves (a name under it, a code on it).
  bool framed = obj.look.kind == LookKind::Item || obj.look.kind == LookKind::Clue;
  PictureFn picture = framed ? nullptr : pictureDrawing(obj.look.picture);
  cairo_save(cr);
  (picture ? picture : kDrawings[kind])(c);
  cairo_restore(cr);
}

void glow(cairo_t* cr, const DisplayObject& obj, const Glow& g) {
  Rect box = obj.look.w > 0 && obj.look.h > 0 ? lookBox(obj.look) : obj.localBounds();
  if (box.empty()) return;
  // Keep the halo the same size on screen whatever the object's scale.
  double ux = 1, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  // Device pixels per local unit. Dividing by it undoes the scale: at 2 pixels a unit, the
  // 22-pixel stroke is set 11 units wide. A unit of zero would make that division meaningless,
  // hence the return.
  double unit = std::hypot(ux, uy);
  if (!(unit > 0)) return;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  double strength = std::clamp(g.strength, 0.0, 4.0);
  // The strokes share one outline, so the narrower ones lie over the wider and the halo fades
  // outwards. At strength 1 the outer band has one layer of 0.16, while four layers at the edge
  // add up to about 0.5.
  for (double width : {22.0, 16.0, 11.0, 6.0}) {
    if (isRound(obj.look))
      ellipse(cr, box);
    else
      roundedRect(cr, box, std::min(8.0, std::min(box.w, box.h) / 4));
    setColour(cr, g.colour, std::min(1.0, 0.16 * strength));
    cairo_set_line_width(cr, width / unit);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void setColour(cairo_t* cr, Colour c, double alpha) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
}

void roundedRect(cairo_t* cr, Rect r, double radius) {
  radius = std::clamp(radius, 0.0, std::min(r.w, r.h) / 2);
  if (radius <= 0) {
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    return;
  }
  constexpr double q = std::numbers::pi / 2;
  // Starts afresh so no line runs in from an earlier point. Cairo joins each arc to the one before
  // with a straight line, which draws the sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -q, 0);
  cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, q);
  cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, q, 2 * q);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, 2 * q, 3 * q);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, Rect r) {
  if (r.empty()) return;
  cairo_save(cr);
  cairo_translate(cr, r.x + r.w / 2, r.y + r.h / 2);
  cairo_scale(cr, r.w / 2, r.h / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  // The path outlives the restore, but the scaling does not: a later stroke keeps an even width
  // instead of being stretched with the ellipse.
  cairo_restore(cr);
}

void outlined(cairo_t* cr, Colour fill, Colour line, double width) {
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  setColour(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

Rect inset(Rect r, double by) {
  by = std::min(by, std::min(r.w, r.h) / 2);
  // With `by` capped at half the shorter side, the size cannot turn negative: 10 x 4 inset by 3
  // becomes 6 x 0. A negative `by` grows the box, as hoverMark() uses it.
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

Colour mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  Colour out = 0;
  for (int shift : {16, 8, 0}) {
    double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<Colour>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}
Colour lighter(Colour c, double t) { return mix(c, 0xFFFFFF, t); }
Colour darker(Colour c, double t) { return mix(c, 0x000000, t); }

Colour contrastInk(Colour bg) {
  // Perceived brightness from 0 to 255, green weighing most. kGold comes to about 179 and takes
  // ink; kAccent comes to about 113 and takes parchment.
  double lum = 0.299 * ((bg >> 16) & 0xFF) + 0.587 * ((bg >> 8) & 0xFF) + 0.114 * (bg & 0xFF);
  return lum > 140 ? palette::kInk : palette::kParchment;
}

std::vector<DrawnText>*& drawnText() {
  static std::vector<DrawnText>* into = nullptr;
  return into;
}

// The list stays the caller's and must outlive the drawing it records; null stops the recording.
void recordText(std::vector<DrawnText>* into) { drawnText() = into; }

double textWidth(cairo_t* cr, const std::string& s, double size, bool bold) {
  useFont(cr, size, bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

void text(cairo_t* cr, const std::string& s, Rect box, const TextStyle& st) {
  if (s.empty()) return;
  const Layout& l = layoutOf(cr, s, box, st);
  // Needed even after layoutOf(): a cached layout sets no font, and one just measured may have
  // left another size behind.
  useFont(cr, l.size, st.bold);
  if (drawnText())
    for (auto& line : l.lines)
      drawnText()->push_back({line, stageLength(cr, 1) > 0 ? l.size / stageLength(cr, 1) : 0});
  setColour(cr, st.ink);
  double tall = l.lineHeight * double(l.lines.size());
  double top = st.middle && box.h > 0 ? box.y + (box.h - tall) / 2 : box.y;
  if (st.middle && box.h <= 0) top = box.y - tall / 2;
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    double lx = box.x;
    if (st.align == Align::Centre)
      lx = box.w > 0 ? box.x + (box.w - l.widths[i]) / 2 : box.x - l.widths[i] / 2;
    // Cairo places text by its baseline, so the ascent is added to each line's top.
    cairo_move_to(cr, lx, top + l.ascent + l.lineHeight * double(i));
    cairo_show_text(cr, l.lines[i].c_str());
  }
  // Showing text leaves a current point behind, from which the next shape's path would otherwise
  // continue.
  cairo_new_path(cr);
}

}  // namespace platform::art
