#include "shell/links.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/runtime.h"
#include "platform/settings.h"
#include "shell/costs.h"

namespace shell {

namespace {

std::string settingsFolder() {
  const std::string& file = platform::rt().options().settingsFile;
  std::filesystem::path p = file.empty() ? platform::Settings::defaultFile() : file;
  std::error_code ec;
  return std::filesystem::absolute(p, ec).parent_path().string();
}

}  // namespace

std::string resolveLink(const std::string& link, const std::string& base) {
  if (link.empty() || link.find("://") != std::string::npos) return link;
  std::filesystem::path p(link);
  if (p.is_relative()) p = std::filesystem::path(base) / p;
  return "file://" + p.lexically_normal().string();
}

std::string linkSetting(const std::string& key) {
  return resolveLink(platform::rt().settings().get(key), settingsFolder());
}

std::string walkthroughLink(int level) {
  if (!isLevel(level)) return "";
  auto table = nlohmann::json::parse(platform::rt().settings().get("walkthroughs"), nullptr, false);
  if (!table.is_array() || table.size() < static_cast<std::size_t>(level)) return "";
  const auto& entry = table[static_cast<std::size_t>(level - 1)];
  if (!entry.is_string()) return "";
  return resolveLink(entry.get<std::string>(), settingsFolder());
}

}  // namespace shell
