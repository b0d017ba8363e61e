#pragma once
// The flag-table kinds as library symbols, built with the shared builders of
// platform/symbols.h. Flag-table looks are bare: by their top-left corner at
// the plain text size unless a call says otherwise.
#include <functional>
#include <string>
#include <vector>

#include "flagtable/kinds/kinds.h"
#include "platform/clip.h"
#include "platform/look.h"
#include "platform/symbols.h"

namespace flagtable {

// The level tables and the kinds name these unqualified.
using platform::look;
using platform::place;

// The cards of a level: by the top-left corner, at the plain size.
inline constexpr platform::Face kCard{.centred = false, .size = 16};

// A plain drawn object (no frames).
void addShape(platform::Library& lib, const std::string& name, platform::Look look);
// A text field showing `text`; it takes presses like any drawn object.
void addText(platform::Library& lib, const std::string& name, platform::Look look, std::string text = "",
             bool centred = false);
// A clip of a class with its timeline.
void addClip(platform::Library& lib, const std::string& name, std::function<platform::DisplayPtr()> make,
             platform::Timeline timeline, platform::Look look, bool stopped = true);
// A pickable item: the clip that stands in its scene and then in the strip.
void addItem(platform::Library& lib, const std::string& name, const std::string& caption,
             platform::Picture picture = platform::Picture::None);
// A pickable item drawn with a look of its own (a colour, a number).
void addItem(platform::Library& lib, const std::string& name, platform::Look look);
// How large addItem draws an item, centred on its place.
inline constexpr double kItemSize = 64;
// The look addItem gives an item: an icon with its caption.
platform::Look itemLook(const std::string& caption, platform::Picture picture = platform::Picture::None);
// A dial of `frames` positions, frame K showing K; it does not wrap.
void addDial(platform::Library& lib, const std::string& name, int frames, double size = 56);
// A two-frame button clip (frame 1 up, frame 2 pressed), drawn as a push button with its caption.
void addSwitch(platform::Library& lib, const std::string& name, const std::string& caption, double w,
               double h);

// A timeline of `frames` frames whose last frame is labelled "end".
platform::Timeline animTimeline(int frames, std::vector<platform::Placement> placements = {});

// The factory of a clip of kind T made with `args`, for addClip.
template <class T, class... A>
std::function<platform::DisplayPtr()> maker(A... args) {
  return [=] { return std::static_pointer_cast<platform::DisplayObject>(platform::make<T>(args...)); };
}

// A name plate across the top of a prop `w` wide, placed as its child "plate":
// the name shows whatever picture the prop is drawn as.
platform::Placement namePlate(platform::Library& lib, const std::string& symbol, const std::string& caption,
                              double w);

// A dial lock: its dials b1.. in rows on the face of its picture (platform/art/faces.h), its
// reward on its last frame, its name on a plate. A lock too small for its dials grows.
struct DialLockArt {
  std::string symbol, caption;
  DialLockSpec spec;
  int frames = 0;      // the lock's frames; the last is "end"
  int dialFrames = 0;  // 0: three more than the highest answer (a dial does not wrap)
  double w = 0;        // 0: 100 per dial in a row; the size asked, grown when the dials need it
  platform::Picture picture = platform::Picture::None;
  platform::Colour fill = 0;                   // 0: the picture's own colour
  int perRow = 0;                              // dials per row at most; 0: as many as fit
  std::function<platform::DisplayPtr()> make;  // the lock's class; empty: a DialLock of `spec`
  std::vector<platform::Placement> extra;      // placements of its own (a picture beside it)
  double h = 0;                                // 0: 240, and one dial row more for each further row
};
void addDialLock(platform::Library& lib, const DialLockArt& art);
// A level's table of dial locks, each as addDialLock makes it.
void addDialLocks(platform::Library& lib, const std::vector<DialLockArt>& locks);
// The size addDialLock gives the lock.
platform::Point dialLockSize(const DialLockArt& art);

}  // namespace flagtable
