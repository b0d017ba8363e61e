#pragma once
// The geometry every room shares: the backdrop draws its back wall and floor
// on it, and the room composer stands furniture on the same floor line.
#include "platform/display.h"

namespace platform {

// Where the back wall meets the floor in a room drawn in `box`.
inline double floorLine(Rect box) { return box.y + box.h * 0.72; }

}  // namespace platform
