#pragma once
// Where a lock carries its dials, buttons and displays: each lock picture
// names its face (the door of a safe, the body of a padlock, the front of a
// box, the screen of a laptop), and the controls are laid out in rows on it.
// Both engines' lock builders size their locks and place their controls here.
#include <vector>

#include "platform/display.h"
#include "platform/look.h"

namespace platform {

// A lock picture drawn without its own dial or keys (Look::variant): the
// lock's controls stand there instead.
inline constexpr int kBareFace = 1;

// True when `picture` has a face row.
bool hasLockFace(Picture picture);
// The pictures with a face row, in the table's order.
std::vector<Picture> lockFacePictures();
// The face of `picture` drawn in `box` (the look's box), in the box's units;
// for a picture without a row, the box inset by a tenth.
Rect lockFace(Picture picture, Rect box);
// Whether the picture paints a dial or keys of its own on its face, which it
// leaves out when drawn bare.
bool paintsOwnControls(Picture picture);
// Whether the face is there only once the picture is open (its later frames):
// a lock drawn so shows its controls from then on.
bool faceShowsOpen(Picture picture);

// What goes on a face: `count` controls of `cell` size each (a dial, or a
// display over its button), in rows of at most `perRow` (0: any).
struct FaceControls {
  int count = 0;
  Point cell{50, 62};
  int perRow = 0;
  double gap = 8;
  double least = 44;   // the smallest the tapped part's side may shrink to
  Point tapped{0, 0};  // the part of a cell a player taps, at full size (0: the whole cell)
};

// Where the controls stand: the look's size (grown from the asked one when
// the controls would not fit), their scale (at most 1) and each cell's
// rectangle in the look's box (centred or from its top-left as `centred`).
struct FaceLayout {
  double w = 0, h = 0;
  double scale = 1;
  int perRow = 1;
  Rect face;
  std::vector<Rect> cells;
};
FaceLayout layOnFace(Picture picture, double w, double h, bool centred, const FaceControls& controls);

}  // namespace platform
