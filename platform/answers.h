#pragma once
// What a puzzle checks, as a player reads it: each kind that checks an
// answer notes it in the level's library beside its symbol, so the pages
// that tell the player a code can be held against what the lock checks.
#include <string>
#include <vector>

namespace platform {

class Library;

// A code as the clues, hints and walkthroughs write it: "8 5 10 7".
std::string codeText(const std::vector<int>& code, const std::string& gap = " ");

// The answer `symbol` checks ("8 5 10 7"); a clip whose stages check several notes each.
void setAnswer(Library& lib, const std::string& symbol, const std::string& text);
struct Answer {
  std::string symbol, text;
};
// Every answer noted in the library, by symbol name, a clip's in its stages' order.
std::vector<Answer> answers(const Library& lib);

}  // namespace platform
