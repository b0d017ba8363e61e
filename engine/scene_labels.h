#pragma once
// The labels of the scenes of play that a level's tables name by number.
#include <string>

namespace engine {

// Room n's label, "main" + n.
std::string roomLabel(int n);
// Zoom view z's label, "zoom" + z.
std::string zoomLabel(int z);

}  // namespace engine
