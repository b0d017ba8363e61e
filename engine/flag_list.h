#pragma once
// A level's flag table written as runs: families (engine::family) and single
// flags by name, joined in the order a continued game restores them.
#include <initializer_list>
#include <vector>

#include "engine/data.h"

namespace engine {

// Single flags, each false by default and restored.
std::vector<Data::Flag> named(std::initializer_list<const char*> names);
// The runs one after another.
std::vector<Data::Flag> joined(std::initializer_list<std::vector<Data::Flag>> runs);

}  // namespace engine
