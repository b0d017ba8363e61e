#pragma once
// Item sets whose target shows each part filled with what was put in.
#include <string>
#include <vector>

#include "engine/tables.h"

namespace engine {

// The names `letter`1..`letter``count` of a target's parts ("c1", "c2", ...).
std::vector<std::string> partNames(char letter, int count);

// A Counter or Set rule (setRule) whose filled parts are shown, not played.
UseRule shownSetRule(Effect effect, std::vector<std::string> items, const std::string& scene,
                     const std::string& target, const std::string& hit, std::vector<std::string> parts,
                     const std::string& family, const std::string& complete, AfterSet after);

}  // namespace engine
