#pragma once
// Short-hands for building looks, library symbols and placements. Art is drawn
// by kind, so most symbols are a look, a class and, for clips, a timeline; the
// shell, the engines and the levels all build them through these.
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/look.h"

namespace platform {

// Looks by kind. Each builder has its own house origin and text size; a caller
// that lays out differently says so here rather than patching the result.
struct Face {
  std::optional<bool> centred;  // unset: the builder's own origin
  double size = 0;              // font size; 0: the builder's own
};

// A bare look: a kind, a size and a caption, by its top-left corner unless `centred`.
Look look(LookKind kind, double w, double h, std::string caption = "", bool centred = false);
// Dialogs and screens; parchment, centred, size 18.
Look panel(double w, double h, std::string caption, std::vector<std::string> texts = {}, Face face = {});
// A panel over the screen, which dims whatever lies behind it; as panel().
Look dialog(double w, double h, std::string caption, std::vector<std::string> texts = {}, Face face = {});
// A room's backdrop; by its top-left corner, size 16.
Look room(double w, double h, std::string caption, Face face = {});
// Gold, centred, size 18; `texts` caption it per frame.
Look button(double w, double h, std::string caption, std::vector<std::string> texts = {}, Face face = {});
// Plain centred text.
Look label(double w, double h, std::string text, double size = 16);
// Centred, size 14.
Look hotspot(double w, double h, std::string caption, Face face = {});
// `direction` 0..3 = left, right, up, down; centred, size 12.
Look arrow(double w, double h, int direction, std::string caption = "", Face face = {});
// A filled rectangle, or an ellipse; centred.
Look shape(double w, double h, Colour fill, bool ellipse = false, Face face = {});
// A card of lines and colour swatches; centred, size 15.
Look clue(double w, double h, std::string caption, std::vector<std::string> lines,
          std::vector<Colour> swatches = {}, Face face = {});
// An item icon of one colour with emblem `emblem`; centred, size 12.
Look item(std::string caption, Colour colour, int emblem, double size = 80, Face face = {});
// A text field's box: no drawing of its own, centred, in `ink`.
Look field(double w, double h, double size, Colour ink = Look{}.ink);

// The same look, drawn as the picture `p` (see Picture in platform/look.h).
inline Look pictured(Look l, Picture p) {
  l.picture = p;
  return l;
}
// The same item look wearing `mark` (a number, a letter): an item of a family
// told apart from its kin on its card, in the column and in the rooms.
inline Look marked(Look l, std::string mark) {
  if (!mark.empty()) l.texts = {std::move(mark)};
  return l;
}

// Symbols. An object is made afresh per instance, so these flags are set on each one.
struct ShapeOpts {
  bool hidden = false;  // made invisible: code shows it when wanted
  bool hand = false;    // takes presses with the hand cursor
};
// A plain drawn object, no frames.
Symbol shapeSymbol(Look look, ShapeOpts o = {});
// A plain object that takes presses with the hand cursor, drawn as button().
Symbol buttonSymbol(double w, double h, const std::string& caption);

struct ClipOpts {
  bool hidden = false;
  bool playing = false;  // most clips rest on frame 1 until code moves them
  bool hand = false;
  std::function<DisplayPtr()> make;  // the clip's class; empty: a plain Clip
};
Symbol clipSymbol(Look look, Timeline t, ClipOpts o = {});

struct TextOpts {
  std::string text;     // shown until code writes; also the look's caption
  bool centred = true;  // text centred in its box
  bool mouse = false;   // most fields only show what code writes, so presses go through them
  bool fit = false;     // smaller type for a text too wide for the box
};
// A text field. Its look lives on the symbol: the library hands it to the
// field, which would otherwise lose a look set in its factory.
Symbol textSymbol(Look look, TextOpts o = {});

// One child instance on frames from..to.
Placement place(std::string symbol, std::string name, double x, double y, int from = 1, int to = INT_MAX,
                int depth = 0);
// A timeline of `total` frames holding `placements`.
Timeline frames(int total, std::vector<Placement> placements = {});

}  // namespace platform
