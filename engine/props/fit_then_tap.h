#pragma once
// The two steps of a staged prop that takes an item and then a tap: the item's
// rule sets `fitted` and plays frames 2 on to rest on `fittedRest` (labelled
// "a2"); a tap there sets `tapped` and plays on to `rest`, each step holding
// the input lock to the frame before its rest.
#include <string>
#include <vector>

#include "engine/props/kinds.h"

namespace engine {

std::vector<StagedStep> fitThenTap(const std::string& fitted, int fittedRest, const std::string& tapped,
                                   int rest);

}  // namespace engine
