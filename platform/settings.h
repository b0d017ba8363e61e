#pragma once
// Settings: one JSON object from the file shipped beside the program, the
// player's own file read over it key by key, and overrides (command line,
// driver) on top. Values are strings to the caller.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Settings {
 public:
  // A missing or broken file leaves the built-in defaults (logged). A
  // `userFile` that exists is read over `file`; broken, it is named in one
  // line and left out. Relative folders are read from the folder of the file
  // that names them.
  Settings(const std::string& file, const std::map<std::string, std::string>& overrides,
           const std::string& userFile = "");

  std::string get(const std::string& key, const std::string& fallback = "") const;
  bool getBool(const std::string& key, bool fallback = false) const;  // "on"/"true"/"1"
  double getNum(const std::string& key, double fallback = 0) const;
  bool has(const std::string& key) const;
  void set(const std::string& key, const std::string& value) { values_[key] = value; }

  // An outbound link as the browser gets it: a relative one names a file
  // beside the settings file.
  std::string link(const std::string& key, const std::string& fallback = "") const;
  std::string resolveLink(const std::string& link) const;

  // The file shipped beside the running program.
  static std::string defaultFile();
  // The player's own file: $XDG_CONFIG_HOME/roomescape/settings.json, or
  // ~/.config/roomescape/settings.json when that is unset or not absolute.
  static std::string userFile();

 private:
  std::map<std::string, std::string> values_;
  std::string base_;  // the settings file's folder
};

}  // namespace platform
