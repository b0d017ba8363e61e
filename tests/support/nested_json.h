#pragma once
// JSON text nested as deep as a test needs, built as text: a value that deep
// is what the game must never build.
#include <cstddef>
#include <string>

namespace testsupport {

// `depth` arrays, one inside the other, around `inside`.
inline std::string nestedText(int depth, const std::string& inside = "") {
  auto n = static_cast<std::size_t>(depth);
  return std::string(n, '[') + inside + std::string(n, ']');
}

}  // namespace testsupport
