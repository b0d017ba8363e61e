#include "platform/json.h"

#include <algorithm>

namespace platform {

namespace {

// The deepest nesting of brackets outside strings, counted before the parser
// builds anything: a deep value, once built, is one that copying, comparing,
// printing or freeing can overflow the stack on. Where the text stops being
// JSON the parser stops too, so the count only has to be right for text that
// is JSON up to that point.
int depthOf(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Json readJson(std::string_view text, std::string* why) {
  if (depthOf(text) > kJsonDepth) {
    if (why) *why = "nested deeper than " + std::to_string(kJsonDepth) + " arrays or objects";
    return Json(Json::value_t::discarded);
  }
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded() && why) *why = "not JSON";
  return value;
}

}  // namespace platform
