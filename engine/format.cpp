/*
 * Turns numbers and strings into display texts, a score and a query-string value.
 */
#include "engine/format.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
std::string twoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
}  // namespace

std::string timerText(int seconds) {
  if (seconds < 0) seconds = 0;
  // 125 seconds give "02:05", and 6000 give "100:00".
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

long scoreFor(int seconds) {
  if (seconds <= 0) return 0;
  // 128 seconds give 7812.5, which the added half lifts to 7813.
  return static_cast<long>(std::floor(1000000.0 / seconds + 0.5));
}

std::string urlEncode(const std::string& s) {
  std::string out;
  // Unsigned, so a byte above 127 prints as two hex digits and fits buf with its percent sign and
  // terminator.
  for (unsigned char c : s) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '_' || c == '.' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

std::string dialText(const std::vector<int>& code, int dial) {
  return "dial " + std::to_string(dial) + ":  " + std::to_string(code.at(static_cast<std::size_t>(dial - 1)));
}

}  // namespace engine
