#include "engine/props/registry.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::string>& flags() {
  static std::map<std::string, std::string> m;
  return m;
}
}  // namespace

void setDoneFlag(const std::string& symbol, const std::string& flag) { flags()[symbol] = flag; }

std::string doneFlag(const std::string& symbol) {
  auto it = flags().find(symbol);
  return it == flags().end() ? "" : it->second;
}

}  // namespace engine
