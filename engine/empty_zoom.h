#pragma once
// A zoom view with nothing to see: "Nothing here" over the scenery, its back
// arrow to `room`.
#include "engine/tables.h"

namespace engine {

Scene emptyZoom(int frame, int zoom, int room);

}  // namespace engine
