/*
 * Joins a fixed prefix and the number: room 2 gives "main2".
 */
#include "engine/scene_labels.h"

namespace engine {

std::string roomLabel(int n) { return "main" + std::to_string(n); }

std::string zoomLabel(int z) { return "zoom" + std::to_string(z); }

}  // namespace engine
