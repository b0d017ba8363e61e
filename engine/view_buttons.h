#pragma once
// Buttons a level places by hand in a room or a view: a room button where the
// room's own row of them does not fit, a view's button where its room has no
// spot for it.
#include "engine/tables.h"
#include "engine/views.h"

namespace engine {

// "RoomButton" + n at (x, y), leading to room n.
Child roomButton(int n, double x, double y = 440);
// The view button "Spot_zoom" + z at (x, y), leading to view z.
Child spotButton(int zoom, double x = kViewMidX, double y = kViewMidY);

}  // namespace engine
