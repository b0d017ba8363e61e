/*
 * Keeps named Boolean flags in one function-local static table shared by the methods: a vector
 * holds the names in order, a map their values. Defining replaces both and then resets everything,
 * so earlier flag values and the score are lost; after that, reads and writes go by name.
 */
#include "flagtable/var.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace flagtable {

namespace {
struct Table {
  std::vector<std::string> order;
  std::map<std::string, bool> values;
};
Table& table() {
  static Table t;
  return t;
}

std::string number(double v) {
  // Whole values under 1e15 print without decimals, 0 as 0; 2.5 becomes 2.500000.
  if (std::floor(v) == v && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return std::to_string(v);
}
}  // namespace

void Var::define(const std::vector<std::string>& names) {
  Table& t = table();
  t.order = names;
  t.values.clear();
  for (auto& n : names) t.values[n] = false;
  resetVar();
}

void Var::resetVar() {
  Pause = false;
  gameScore = 0;
  cframe = 0;
  for (auto& [n, v] : table().values) v = false;
}

bool Var::get(const std::string& name) {
  auto& values = table().values;
  auto it = values.find(name);
  return it != values.end() && it->second;
}

void Var::set(const std::string& name, bool value) {
  Table& t = table();
  // Tested before the write, because operator[] creates the entry and a new name would then miss
  // the order list.
  if (!t.values.count(name)) t.order.push_back(name);
  t.values[name] = value;
}

bool Var::has(const std::string& name) { return table().values.count(name) != 0; }

std::optional<std::string> Var::json(const std::string& name) {
  if (name == "Pause") return Pause ? "true" : "false";
  if (name == "gameScore") return number(gameScore);
  if (name == "cframe") return number(cframe);
  auto& values = table().values;
  auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second ? "true" : "false";
}

const std::vector<std::string>& Var::names() { return table().order; }

}  // namespace flagtable
