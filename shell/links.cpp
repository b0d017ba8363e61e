/*
 * Turns setting names and level numbers into addresses, reading the settings afresh on each call.
 */
#include "shell/links.h"

#include "platform/json.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "shell/costs.h"

namespace shell {

std::string linkSetting(const std::string& key) { return platform::rt().settings().link(key); }

std::string walkthroughLink(int level) {
  if (!isLevel(level)) return "";
  auto table = platform::readJson(platform::rt().settings().get("walkthroughs"));
  if (!table.is_array() || table.size() < static_cast<std::size_t>(level)) return "";
  // Level 1 is entry 0; the size check above keeps level 30 from reading past a shorter table.
  const auto& entry = table[static_cast<std::size_t>(level - 1)];
  if (!entry.is_string()) return "";
  return platform::rt().settings().resolveLink(entry.get<std::string>());
}

}  // namespace shell
