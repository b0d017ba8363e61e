/*
 * Keeps a level's flags and the input lock in one table, beside plain static members. declare()
 * fills the table with defaults, value() and its typed readers look names up, and set() overwrites
 * them. resets() puts the declared defaults back, while fresh() also drops the table itself. The
 * lock is a single switch that turns the game clip's mouse handling off and on with it.
 */
#include "engine/data.h"

#include <map>

namespace engine {

namespace {
struct Table {
  std::vector<Data::Flag> flags;
  std::map<std::string, Json> values;
  // Weak, so the table does not keep the clip alive and a destroyed one reads as null.
  std::weak_ptr<platform::DisplayObject> game;
  std::weak_ptr<const platform::DisplayObject> lockedBy;
  bool locked = false;
  // Tells a lock set by a clip that has since gone, whose lockedBy has expired, from one set
  // without a clip.
  bool byClip = false;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

std::string Data::gsound;
platform::ChannelId Data::sound = 0;
double Data::volumse = 1;
bool Data::bgsoundon = false;
bool Data::effctsound = false;
bool Data::vilambaram = false;
int Data::timeCount = 0;
int Data::langvar = 1;
std::string Data::currentlabel = "main1";

void Data::setStageIns(platform::DisplayObject* game) {
  table().game = game ? game->weak_from_this() : std::weak_ptr<platform::DisplayObject>{};
}

platform::DisplayObject* Data::stageIns() { return table().game.lock().get(); }

void Data::declare(std::vector<Flag> flags) {
  Table& t = table();
  t.flags = std::move(flags);
  t.values.clear();
  // A name declared twice stays twice in flags, but has one value here: the later default.
  for (auto& f : t.flags) t.values[f.name] = f.def;
}

const std::vector<Data::Flag>& Data::flags() { return table().flags; }

bool Data::known(const std::string& name) { return table().values.count(name) != 0; }

Json Data::value(const std::string& name) {
  auto& v = table().values;
  auto it = v.find(name);
  return it == v.end() ? Json() : it->second;
}

bool Data::flag(const std::string& name) {
  Json v = value(name);
  return v.is_boolean() && v.get<bool>();
}

int Data::number(const std::string& name) {
  Json v = value(name);
  // A JSON boolean is not a number, so a flag set to true reads as 0 here.
  return v.is_number() ? v.get<int>() : 0;
}

// Also adds a name that was not declared; known() then finds it, but resets() leaves its value
// alone, since it walks the declared flags.
void Data::set(const std::string& name, Json v) { table().values[name] = std::move(v); }

void Data::resets() {
  volumse = 1;
  bgsoundon = false;
  effctsound = false;
  timeCount = 0;
  langvar = 1;
  currentlabel = "main1";
  Table& t = table();
  for (auto& f : t.flags) t.values[f.name] = f.def;
}

void Data::fresh() {
  resets();
  gsound.clear();
  sound = 0;
  vilambaram = false;
  table() = Table{};
}

bool Data::all(const std::vector<std::string>& names) {
  for (auto& n : names)
    if (!flag(n)) return false;
  return true;
}

void Data::enablefalse(const platform::DisplayObject* by) {
  Table& t = table();
  t.locked = true;
  t.byClip = by != nullptr;
  t.lockedBy = by ? by->weak_from_this() : std::weak_ptr<const platform::DisplayObject>{};
  if (auto g = t.game.lock()) {
    g->mouseEnabled = false;
    g->mouseChildren = false;
  }
}

void Data::enabletrue() {
  Table& t = table();
  t.locked = false;
  t.byClip = false;
  t.lockedBy.reset();
  if (auto g = t.game.lock()) {
    g->mouseEnabled = true;
    g->mouseChildren = true;
  }
}

bool Data::locked() { return table().locked; }

std::weak_ptr<const platform::DisplayObject> Data::lockedBy() { return table().lockedBy; }

std::vector<Data::Flag> family(const std::string& prefix, int count, Json def, bool restored) {
  std::vector<Data::Flag> out;
  for (int i = 1; i <= count; ++i) out.push_back({prefix + std::to_string(i), def, restored});
  return out;
}

}  // namespace engine

namespace engine {
bool Data::lockedByClip() { return table().byClip; }
}  // namespace engine
