/*
 * Keeps the answers of each symbol as one newline-joined note in the library, filed under a
 * prefixed key: setAnswer appends to that note, and answers splits it again for each name the
 * library lists.
 */
#include "platform/answers.h"

#include <algorithm>

#include "platform/clip.h"

namespace platform {

namespace {
std::string answerKey(const std::string& symbol) { return "answer:" + symbol; }
}  // namespace

std::string codeText(const std::vector<int>& code, const std::string& gap) {
  std::string s;
  for (int d : code) s += (s.empty() ? "" : gap) + std::to_string(d);
  return s;
}

void setAnswer(Library& lib, const std::string& symbol, const std::string& text) {
  if (text.empty()) return;
  std::string held = lib.noted(answerKey(symbol));
  lib.note(answerKey(symbol), held.empty() ? text : held + "\n" + text);
}

std::vector<Answer> answers(const Library& lib) {
  std::vector<Answer> out;
  for (const std::string& symbol : lib.names()) {
    std::string held = lib.noted(answerKey(symbol));
    for (std::size_t from = 0; !held.empty() && from <= held.size();) {
      // The last piece has no newline after it, so npos is clamped to the size; `from` then passes
      // the size and ends the loop.
      std::size_t end = std::min(held.find('\n', from), held.size());
      out.push_back({symbol, held.substr(from, end - from)});
      from = end + 1;
    }
  }
  return out;
}

}  // namespace platform
