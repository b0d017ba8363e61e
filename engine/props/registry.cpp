#include "engine/props/registry.h"

#include <algorithm>

#include "platform/clip.h"

namespace engine {

namespace {
std::string doneKey(const std::string& symbol) { return "doneFlag:" + symbol; }
std::string answerKey(const std::string& symbol) { return "answer:" + symbol; }
std::string goneKey(const std::string& symbol, const std::string& child) {
  return "goneWith:" + symbol + "." + child;
}
}  // namespace

void setDoneFlag(platform::Library& lib, const std::string& symbol, const std::string& flag) {
  lib.note(doneKey(symbol), flag);
}
std::string doneFlag(const platform::Library& lib, const std::string& symbol) {
  return lib.noted(doneKey(symbol));
}

void setGoneWith(platform::Library& lib, const std::string& symbol, const std::string& child,
                 const std::string& flag) {
  lib.note(goneKey(symbol, child), flag);
}
std::string goneWith(const platform::Library& lib, const std::string& symbol, const std::string& child) {
  return lib.noted(goneKey(symbol, child));
}

void setAnswer(platform::Library& lib, const std::string& symbol, const std::string& text) {
  if (text.empty()) return;
  std::string held = lib.noted(answerKey(symbol));
  lib.note(answerKey(symbol), held.empty() ? text : held + "\n" + text);
}
std::vector<Answer> answers(const platform::Library& lib) {
  std::vector<Answer> out;
  for (const std::string& symbol : lib.names()) {
    std::string held = lib.noted(answerKey(symbol));
    for (std::size_t from = 0; !held.empty() && from <= held.size();) {
      std::size_t end = std::min(held.find('\n', from), held.size());
      out.push_back({symbol, held.substr(from, end - from)});
      from = end + 1;
    }
  }
  return out;
}

}  // namespace engine
