#pragma once
// JSON from outside the program (the settings file, store rows, script
// values) is read here, and only here, with a bound on its nesting.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

// Arrays and objects nested deeper than this are not a value the game reads.
// Far beyond any record it writes, and shallow enough that the recursive code
// over a value (copy, compare, dump, destroy) stays far from the stack's end.
inline constexpr int kJsonDepth = 64;

// The value `text` holds; a discarded value (is_discarded()) when it is not
// JSON or nests deeper than kJsonDepth, and then *why says which.
Json readJson(std::string_view text, std::string* why = nullptr);

}  // namespace platform
