/*
 * Keeps flag names as notes in a library, with the setter and getter of each kind sharing one key
 * builder so that they meet on the same note.
 */
#include "engine/props/registry.h"

#include <algorithm>

#include "platform/clip.h"

namespace engine {

namespace {
std::string doneKey(const std::string& symbol) { return "doneFlag:" + symbol; }
// Symbol `Door` with child `b1` gives `goneWith:Door.b1`; the prefix keeps it apart from the
// `doneFlag:` notes.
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

}  // namespace engine
