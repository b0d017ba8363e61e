#pragma once
// The shell's symbols: every screen and panel as a library symbol built from
// looks with the builders of platform/symbols.h.
#include "platform/clip.h"

namespace shell {

// All symbols of the shell, and Main's own timeline of screens.
void addSymbols(platform::Library& lib);
platform::Timeline mainTimeline();

namespace sym {

// The balance's box, as the bar and the level select show it.
inline constexpr double kCoinBoxW = 130;

// The symbol groups, one file each.
void addScreenSymbols(platform::Library& lib);
void addLevelSelectSymbols(platform::Library& lib);
void addGameSymbols(platform::Library& lib);
void addPanelSymbols(platform::Library& lib);

}  // namespace sym
}  // namespace shell
