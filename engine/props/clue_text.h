#pragma once
// What clues write of a code or an order, made from the code itself, so that
// a level types a code once for its lock and for every clue that shows it.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The buttons to tap, run together as the order puzzle tests them: {3, 7, 5} -> "S3S7S5".
std::string orderString(const std::vector<int>& order);

// One place of a code as a clue gives it: (0, 4) -> "1st: 4", (1, 7) -> "2nd: 7".
std::string placeText(std::size_t index, int value);

// The places [from, to) of a code, the others left blank: ({1, 3, 2}, 0, 2) -> "1 3 _".
std::string codePart(const std::vector<int>& code, std::size_t from, std::size_t to);

}  // namespace engine
