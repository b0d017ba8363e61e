#pragma once
// A zoom view that holds nothing: the scenery "Decor" alone, and no button in
// its room leads to it (a button in another view of the room may).
#include <string>

#include "engine/views.h"

namespace engine {

ZoomView decorView(int zoom, int room, const std::string& caption, platform::Picture picture);

}  // namespace engine
