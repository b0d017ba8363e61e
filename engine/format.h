#pragma once
// The texts the game clip shows: the clock and the score.
#include <string>
#include <vector>

#include "platform/answers.h"

namespace engine {

// "mm:ss": each part at least two digits, minutes may run to three.
std::string timerText(int seconds);

// 1000000 over the seconds, halves rounded up; no time played scores 0.
long scoreFor(int seconds);

// A code as the clues, hints and walkthroughs write it: "8 5 10 7".
using platform::codeText;

// Percent-encodes a value for a query string (RFC 3986 unreserved kept).
std::string urlEncode(const std::string& s);

// One dial of a code as a clue card gives it, dial 1 first: "dial 3:  7".
std::string dialText(const std::vector<int>& code, int dial);

}  // namespace engine
