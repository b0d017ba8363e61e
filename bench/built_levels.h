#pragma once
// The level modules that are built, by number.
#include <filesystem>
#include <string>
#include <vector>

#include "shell/costs.h"

namespace bench {

inline std::vector<int> builtLevels() {
  std::vector<int> out;
  for (int n = 1; n <= shell::kLevelCount; ++n)
    if (std::filesystem::exists(std::string(ROOMESCAPE_LEVEL_DIR) + "/level-" + std::to_string(n) + ".so"))
      out.push_back(n);
  return out;
}

}  // namespace bench
