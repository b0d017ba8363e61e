#pragma once
// What the navigation map needs to know of a prop kind: the flag after which
// the scene buttons on its last frame are shown (a door's used flag).
#include <string>

namespace engine {

void setDoneFlag(const std::string& symbol, const std::string& flag);
std::string doneFlag(const std::string& symbol);

}  // namespace engine
