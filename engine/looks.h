/*
 * Declares makers of looks, symbols and placements that levels combine: a look describes the
 * drawing, a symbol wraps it for the library, and a placement puts the symbol on a timeline by
 * name. The defaults cover the common case, so a caller names only what differs.
 */
#pragma once
// Short-hands for the looks and symbols the engine and the levels build.
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/look.h"

namespace engine::looks {

platform::Look panel(double w, double h, const std::string& caption, std::vector<std::string> texts = {},
                     bool centred = false);
platform::Look room(double w, double h, const std::string& caption);
platform::Look button(double w, double h, const std::string& caption, std::vector<std::string> texts = {});
platform::Look label(double w, double h, const std::string& text, double size = 16);
platform::Look hotspot(double w, double h, const std::string& caption);
platform::Look arrow(double w, double h, int direction, const std::string& caption = "");
platform::Look shape(double w, double h, platform::Colour fill, bool ellipse = false);
platform::Look clue(double w, double h, const std::string& caption, std::vector<std::string> lines,
                    std::vector<platform::Colour> swatches = {});
platform::Look item(const std::string& caption, platform::Colour colour, int emblem, double size = 80);

// Per-frame texts: `total` entries, each range [from, to] filled with its text.
struct Span {
  // Both ends are included and frames count from 1, so 2 to 2 is one frame.
  int from, to;
  std::string text;
};
// Frames that no span covers get an empty text; where spans overlap, the later one stands.
std::vector<std::string> spans(int total, const std::vector<Span>& parts);

// Symbols of plain objects.
platform::Symbol shapeSymbol(platform::Look look, bool hand = false);
platform::Symbol textSymbol(double w, double h, double size, bool centred = true,
                            platform::Colour ink = 0x2B2118);
platform::Symbol clipSymbol(platform::Look look, platform::Timeline t, bool stopped = true);
// With the default `to`, the symbol stays from its first frame through the end of any timeline of
// ordinary length.
platform::Placement put(const std::string& symbol, const std::string& name, double x, double y, int from = 1,
                        int to = 1 << 30, int depth = 0);

}  // namespace engine::looks
