#include "platform/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/json.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int kLevels = 30;

// The walkthrough pages shipped beside the program, one per level.
std::string localWalkthroughs() {
  nlohmann::json pages = nlohmann::json::array();
  for (int n = 1; n <= kLevels; ++n)
    pages.push_back(std::string("walkthroughs/level") + (n < 10 ? "0" : "") + std::to_string(n) + ".html");
  return pages.dump();
}

// Progress lives where the desktop keeps programs' data: $XDG_DATA_HOME, or
// ~/.local/share when that is unset, empty or not an absolute path.
std::string defaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return (fs::path(xdg) / "roomescape").string();
  return "~/.local/share/roomescape";
}

std::map<std::string, std::string> builtIn() {
  return {
      {"levelFolder", "../levels"},
      {"levelExtension", ".so"},
      {"dataFolder", defaultDataFolder()},
      {"walkthroughs", localWalkthroughs()},
  };
}

// What a known key of the file must hold. A value of another type is reported
// and left out, so the key keeps the value it has without the file.
enum class Expect { Text, Switch, Pages };

struct Known {
  Expect expect;
  const char* unset;  // what the game does when the key is left out; null: its built-in value
};

const std::map<std::string, Known>& known() {
  static const std::map<std::string, Known> keys = [] {
    std::map<std::string, Known> k;
    for (const char* key : {"levelFolder", "levelExtension", "dataFolder"}) k[key] = {Expect::Text, nullptr};
    for (const char* key :
         {"networkPage", "bannerUnit", "interstitialUnit", "rewardedUnit", "storeId", "developerPage",
          "productPage1", "productPage2", "productPage3", "ratePage", "sharePage1", "sharePage2",
          "sharePage3", "portalPage1", "portalPage2", "portalPage3", "portalPage4"})
      k[key] = {Expect::Text, "leaving it unset"};
    for (const char* key : {"adverts", "rating", "browser"})
      k[key] = {Expect::Switch, "using the default \"on\""};
    k["network"] = {Expect::Switch, "leaving it unset"};
    k["date"] = {Expect::Text, "using today's date"};
    k["walkthroughs"] = {Expect::Pages, "using the local pages"};
    return k;
  }();
  return keys;
}

// Empty when `v` is what `e` wants, else a word on what it should be.
std::string misfit(Expect e, const nlohmann::json& v) {
  switch (e) {
    case Expect::Text:
      return v.is_string() ? "" : "text";
    case Expect::Switch:
      return v.is_string() || v.is_boolean() ? "" : "\"on\" or \"off\"";
    case Expect::Pages: {
      bool ok = v.is_array() && v.size() == kLevels;
      for (const auto& page : v) ok = ok && page.is_string();
      return ok ? "" : "a list of " + std::to_string(kLevels) + " page addresses";
    }
  }
  return "";
}

// What a file read over another one keeps of it: the player's file over the shipped one.
struct Layer {
  std::string file;
  bool over = false;  // read over the shipped file, whose values stay where it fails
};

// One line naming the file, the key, what it should be and the value that stays.
void reportMisfit(const Layer& layer, const std::string& key, const std::string& should,
                  const nlohmann::json& v) {
  const Known& k = known().at(key);
  std::string value = v.dump();
  if (value.size() > 40) value = value.substr(0, 37) + "...";
  std::string kept = layer.over ? "keeping the shipped value"
                     : k.unset  ? k.unset
                                : "using the default \"" + builtIn().at(key) + "\"";
  std::cerr << "settings: " << layer.file << ": \"" << key << "\" should be " << should << ", not " << value
            << "; " << kept << "\n";
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Edits (insert, delete, replace a letter) from one word to the other, case aside.
std::size_t distance(const std::string& a, const std::string& b) {
  std::string x = lower(a), y = lower(b);
  std::vector<std::size_t> row(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= x.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[y.size()];
}

// A key the game never reads is most often a misspelt one: say which it resembles.
void reportUnknown(const Layer& layer, const std::string& key) {
  auto nearest = std::min_element(known().begin(), known().end(), [&](const auto& a, const auto& b) {
    return distance(key, a.first) < distance(key, b.first);
  });
  std::cerr << "settings: " << layer.file << ": unknown key \"" << key << "\" has no effect; did you mean \""
            << nearest->first << "\"?\n";
}

bool isFolder(const std::string& key) { return key.ends_with("Folder"); }

std::string home() {
  if (const char* h = std::getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "";
}

// Folders are named relative to the settings file, so a build tree or an
// installed copy finds its own levels wherever it is started from.
std::string resolve(const std::string& value, const fs::path& base) {
  if (value.empty()) return value;
  fs::path p(value);
  if (value[0] == '~' && (value.size() == 1 || value[1] == '/')) {
    std::string h = home();
    if (h.empty()) return value;
    p = fs::path(h + value.substr(1));
  }
  if (p.is_relative()) p = base / p;
  return p.lexically_normal().string();
}

// Strings stay as written; numbers and Booleans become the text they print as.
bool asText(const nlohmann::json& v, std::string& out) {
  if (v.is_null()) return false;
  out = v.is_string() ? v.get<std::string>() : v.dump();
  return true;
}

// Reads one file's keys into `values`; a file that cannot be read or is no
// JSON object changes nothing and is named in one line.
void readFile(const Layer& layer, std::map<std::string, std::string>& values) {
  const char* fallback = layer.over ? "using the shipped settings" : "using the built-in defaults";
  std::error_code ec;
  std::ifstream in;
  if (fs::is_regular_file(layer.file, ec)) in.open(layer.file);
  std::string text;
  try {
    if (in) text.assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::ios_base::failure&) {
    in.setstate(std::ios::badbit);
  }
  if (!in.is_open() || in.bad()) {
    std::cerr << "settings: cannot read " << layer.file << "; " << fallback << "\n";
    return;
  }
  std::string why = "not an object";
  nlohmann::json j = readJson(text, &why);
  if (j.is_discarded() || !j.is_object()) {
    std::cerr << "settings: " << layer.file << " is not a readable JSON object (" << why << "); " << fallback
              << "\n";
    return;
  }
  for (const auto& [key, v] : j.items()) {
    auto k = known().find(key);
    if (k == known().end()) reportUnknown(layer, key);
    if (k != known().end() && !v.is_null()) {
      if (std::string should = misfit(k->second.expect, v); !should.empty()) {
        reportMisfit(layer, key, should, v);
        continue;
      }
    }
    std::string value;
    if (asText(v, value)) values[key] = value;
  }
}

}  // namespace

Settings::Settings(const std::string& file, const std::map<std::string, std::string>& overrides,
                   const std::string& userFile)
    : values_(builtIn()) {
  std::error_code ec;
  fs::path base = file.empty() ? fs::current_path(ec) : fs::absolute(file, ec).parent_path();
  base_ = base.string();
  if (!file.empty()) readFile({file}, values_);
  // The player's folders are read from the player's own folder.
  if (!userFile.empty() && fs::exists(userFile, ec)) {
    std::map<std::string, std::string> own;
    readFile({userFile, true}, own);
    fs::path ownBase = fs::absolute(userFile, ec).parent_path();
    for (auto& [key, value] : own) values_[key] = isFolder(key) ? resolve(value, ownBase) : value;
  }
  for (const auto& [key, value] : overrides) values_[key] = value;
  // An empty folder names no folder (resolved, it would be wherever the game was started): the default.
  for (const auto& [key, value] : builtIn())
    if (isFolder(key) && values_[key].empty()) values_[key] = value;
  for (auto& [key, value] : values_)
    if (isFolder(key)) value = resolve(value, base);
}

std::string Settings::userFile() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string h = home();
  if (!(xdg && *xdg == '/') && h.empty()) return "";  // no home: no file of the player's
  fs::path config = xdg && *xdg == '/' ? fs::path(xdg) : fs::path(h) / ".config";
  return (config / "roomescape" / "settings.json").string();
}

// Links may name a page shipped beside the settings file; the browser gets
// those as file:// addresses.
std::string Settings::resolveLink(const std::string& link) const {
  if (link.empty() || link.find("://") != std::string::npos) return link;
  fs::path p(link);
  if (p.is_relative()) p = fs::path(base_) / p;
  return "file://" + p.lexically_normal().string();
}

std::string Settings::link(const std::string& key, const std::string& fallback) const {
  return resolveLink(get(key, fallback));
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  static const std::map<std::string, bool> words = {
      {"on", true},     {"true", true}, {"1", true},   {"yes", true}, {"off", false},
      {"false", false}, {"0", false},   {"no", false}, {"", false},
  };
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto w = words.find(it->second);
  return w == words.end() ? fallback : w->second;
}

double Settings::getNum(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string& s = it->second;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? v : fallback;
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

std::string Settings::defaultFile() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "settings.json";
  return (exe.parent_path() / "settings.json").string();
}

}  // namespace platform
