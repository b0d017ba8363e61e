/*
 * Turns a code or order, given as a list of numbers, into the short strings that clues print.
 */
#include "engine/props/clue_text.h"

namespace engine {

std::string orderString(const std::vector<int>& order) {
  std::string s;
  for (int button : order) s += "S" + std::to_string(button);
  return s;
}

std::string placeText(std::size_t index, int value) {
  std::size_t n = index + 1;
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" in every hundred: index 10 gives "11th", index 20 "21st", index 110
  // "111th".
  if (n % 100 < 11 || n % 100 > 13) {
    if (n % 10 == 1) suffix = "st";
    if (n % 10 == 2) suffix = "nd";
    if (n % 10 == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix + ": " + std::to_string(value);
}

std::string codePart(const std::vector<int>& code, std::size_t from, std::size_t to) {
  std::string s;
  for (std::size_t k = 0; k < code.size(); ++k)
    s += (k ? " " : "") + (k >= from && k < to ? std::to_string(code[k]) : std::string("_"));
  return s;
}

}  // namespace engine
