#pragma once
// The flag table of a flag-table level. Every level module links its own copy
// of this library, so each level has a table of its own; the level names its
// flags once (define) and everything else reaches them by name, also by names
// composed at run time ("stone" + 3 + "_hitted").
#include <optional>
#include <string>
#include <vector>

namespace flagtable {

class Var {
 public:
  static inline bool Pause = false;
  static inline double gameScore = 0;
  static inline int cframe = 0;

  // The level's Boolean flags in their table order; all start false.
  static void define(const std::vector<std::string>& names);
  static void resetVar();

  // An unknown name reads false; setting one adds it (a level may name a flag
  // its table forgot, and the read must stay consistent with the write).
  static bool get(const std::string& name);
  static void set(const std::string& name, bool value = true);
  static bool has(const std::string& name);
  // The flag as JSON text ("true", "0" ...) for the driver, or nothing.
  static std::optional<std::string> json(const std::string& name);
  static const std::vector<std::string>& names();
};

}  // namespace flagtable
