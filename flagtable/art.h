#pragma once
// Making library symbols from looks: the art is drawn by kind, so a symbol is
// a look, a class and, for clips, a timeline.
#include <functional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/look.h"

namespace flagtable {

platform::Look look(platform::LookKind kind, double w, double h, std::string caption = "",
                    bool centred = false);
platform::Look clueLook(double w, double h, std::vector<std::string> lines, std::string caption = "");

// A plain drawn object (no frames).
void addShape(platform::Library& lib, const std::string& name, platform::Look look);
// A text field showing `text`.
void addText(platform::Library& lib, const std::string& name, platform::Look look, std::string text = "",
             bool centred = false);
// A clip of a class with its timeline.
void addClip(platform::Library& lib, const std::string& name, std::function<platform::DisplayPtr()> make,
             platform::Timeline timeline, platform::Look look, bool stopped = true);
// A pickable item: the clip that stands in its scene and then in the strip.
void addItem(platform::Library& lib, const std::string& name, const std::string& caption);
// A dial of `frames` positions, frame K showing K; it does not wrap.
void addDial(platform::Library& lib, const std::string& name, int frames, double size = 56);
// A two-frame button clip (frame 1 up, frame 2 pressed), drawn as a switch.
void addSwitch(platform::Library& lib, const std::string& name, const std::string& caption, double w,
               double h);

// A timeline of `frames` frames whose last frame is labelled "end".
platform::Timeline animTimeline(int frames, std::vector<platform::Placement> placements = {});
platform::Placement place(std::string symbol, std::string name, double x, double y, int from = 1,
                          int to = 1 << 30, int depth = 0);

}  // namespace flagtable
