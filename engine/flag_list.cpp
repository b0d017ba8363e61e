/*
 * Builds flag lists in the order given; joined() copies its runs and keeps duplicates, so a
 * repeated name appears twice.
 */
#include "engine/flag_list.h"

namespace engine {

std::vector<Data::Flag> named(std::initializer_list<const char*> names) {
  std::vector<Data::Flag> flags;
  for (const char* n : names) flags.push_back({n});
  return flags;
}

std::vector<Data::Flag> joined(std::initializer_list<std::vector<Data::Flag>> runs) {
  std::vector<Data::Flag> all;
  for (auto& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

}  // namespace engine
