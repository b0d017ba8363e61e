#pragma once
// How a display object is drawn: a kind from the art vocabulary plus its
// captions and colours. The renderer picks the drawing by kind and, for
// clips, by the current frame; game code never draws by hand.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Colour = std::uint32_t;  // 0xRRGGBB

enum class LookKind {
  None,      // draws nothing and takes no hits of its own
  Panel,     // framed rectangle: rooms, views, dialogs
  Room,      // a room's backdrop: wall, floor, frame
  Button,    // rounded button with a caption
  Arrow,     // navigation arrow; `variant` 0..3 = left, right, up, down
  HotSpot,   // marked area that opens a view (dashed outline)
  Door,      // opens across the clip's frames
  Dial,      // shows texts[frame-1] (a digit, a symbol or a colour name)
  Switch,    // lever/switch: frame 1 off, last frame on
  Box,       // box or drawer: opens across frames
  Item,      // pickup / inventory icon with its caption
  Coin,      // coin counter disc
  Label,     // plain text, no frame
  Shape,     // filled rectangle or ellipse (variant 1) in `fill`
  Clue,      // a card that shows a code, an order or colours (texts / swatches)
  Wheel,     // a spin wheel with texts as its sectors
};

struct Look {
  LookKind kind = LookKind::None;
  double w = 0, h = 0;       // size in local units
  bool centred = false;      // true: the origin is the centre, else the top-left corner
  std::string caption;       // the text shown on it
  std::vector<std::string> texts;  // per-frame captions (dials, doors, clue lines)
  std::vector<Colour> swatches;    // colours a clue or dial shows
  Colour fill = 0xD9C8A9;
  Colour ink = 0x2B2118;
  int variant = 0;
  double fontSize = 16;
};

}  // namespace platform
