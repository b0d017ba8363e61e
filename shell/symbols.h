#pragma once
// The shell's symbols: every screen and panel as a library symbol built from
// looks, and the builders they share.
#include <climits>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace shell {

// All symbols of the shell, and Main's own timeline of screens.
void addSymbols(platform::Library& lib);
platform::Timeline mainTimeline();

namespace sym {

using platform::Colour;
using platform::Look;
using platform::Placement;
using platform::Symbol;
using platform::Timeline;

Look panel(double w, double h, const std::string& caption, std::vector<std::string> texts = {});
Look button(double w, double h, const std::string& caption);
Look label(double w, double h, const std::string& text, double size = 16);
// A drawn object that takes presses with the hand cursor.
Symbol buttonSymbol(double w, double h, const std::string& caption);
// A plain drawn object.
Symbol shapeSymbol(Look look, bool hidden = false);
// A clip that rests on frame 1 unless `playing`.
Symbol clipSymbol(Look look, Timeline t, bool hidden = false, bool playing = false);
// A text field the code writes into.
Symbol textSymbol(double w, double h, double size, Colour ink = 0x2B2118);
Placement put(const std::string& symbol, const std::string& name, double x, double y, int from = 1,
              int to = INT_MAX, int depth = 0);
Timeline frames(int total, std::vector<Placement> placements = {});

// The symbol groups, one file each.
void addScreenSymbols(platform::Library& lib);
void addLevelSelectSymbols(platform::Library& lib);
void addGameSymbols(platform::Library& lib);
void addPanelSymbols(platform::Library& lib);

}  // namespace sym
}  // namespace shell
