#include "engine/props/registry.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::string>& flags() {
  static std::map<std::string, std::string> m;
  return m;
}
std::map<std::string, std::string>& gone() {
  static std::map<std::string, std::string> m;
  return m;
}
std::string find(const std::map<std::string, std::string>& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? "" : it->second;
}
}  // namespace

void setDoneFlag(const std::string& symbol, const std::string& flag) { flags()[symbol] = flag; }
std::string doneFlag(const std::string& symbol) { return find(flags(), symbol); }

void setGoneWith(const std::string& symbol, const std::string& child, const std::string& flag) {
  gone()[symbol + "." + child] = flag;
}
std::string goneWith(const std::string& symbol, const std::string& child) {
  return find(gone(), symbol + "." + child);
}

}  // namespace engine
