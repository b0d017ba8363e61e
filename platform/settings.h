#pragma once
// Settings: one JSON object from the file shipped beside the program, with
// overrides (command line, driver) on top. Values are strings to the caller.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Settings {
public:
  // A missing or broken file leaves the built-in defaults (logged).
  Settings(const std::string& file, const std::map<std::string, std::string>& overrides);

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

private:
  std::map<std::string, std::string> values_;
  std::string base_;  // the settings file's folder
};

}  // namespace platform
