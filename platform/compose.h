#pragma once
// The room composer: what stands in a room, laid out as a room. Floor pieces
// stand on the floor line along the back wall at one scale for the whole
// room, wall pieces hang at eye height above or between them, small things
// stand on a table, desk, shelf or chest of the room, else on the floor in
// front. A room that holds more than fits is seen from further back: the
// same layout, everything smaller. Both engines lay their rooms out here,
// once per scene build.
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/look.h"

namespace platform {

// The least a hot spot measures each way, and the most two may share.
inline constexpr double kSpotMin = 44;
inline constexpr double kSpotOverlap = 4;

// Where a room drawn in `room` lets its pieces stand.
struct RoomSpace {
  double left, right;  // inside the frame
  double top;          // under the frame and the room's name plate
  double floor;        // the floor line, where the back wall meets the floor
  double front;        // the bottom of the floor in front, above the room buttons' strip
  // What the level stands in the room itself (a door of its own, a lock): no
  // piece goes over it if the room can help it. Its buttons (the ways to
  // other rooms) are kept clear always.
  std::vector<Rect> taken, buttons;
};
RoomSpace roomSpace(Rect room);

struct Placed {
  Rect box;     // the piece's hot spot and drawing, in the room's units
  int on = -1;  // the piece it stands on (an index into the room's pieces), -1: none
};

struct RoomLayout {
  std::vector<Placed> pieces;  // in the order given
  double scale = 0;            // pixels to a centimetre of life
};

// Lays out `pieces` (in the order a level lists them) in a room drawn in `room`.
RoomLayout composeRoom(Rect room, const std::vector<Picture>& pieces);
// The same within `space`: a room whose sides or floor hold the level's own controls.
RoomLayout composeRoom(const RoomSpace& space, const std::vector<Picture>& pieces);

// What an instance of `symbol` covers on its first frame, about its origin:
// its look and what its timeline places there, but for lines of text (empty
// when it draws nothing).
// How a room learns what its level stands in it itself.
Rect symbolArea(const Library& lib, const std::string& symbol);

// Where the k-th of n small pictures `size` tall lying in a piece drawn in
// `box` goes (its centre): along the piece's rest (a table's top, a basket's
// inside), else low in the middle of the piece.
Point restPoint(Picture piece, Rect box, int k, int n, double size);

}  // namespace platform
