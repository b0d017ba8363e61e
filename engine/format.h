#pragma once
// The texts the game clip shows: the clock and the score.
#include <string>

namespace engine {

// "mm:ss": each part at least two digits, minutes may run to three.
std::string timerText(int seconds);

// 1000000 over the seconds, halves rounded up; no time played scores 0.
long scoreFor(int seconds);

// Percent-encodes a value for a query string (RFC 3986 unreserved kept).
std::string urlEncode(const std::string& s);

}  // namespace engine
