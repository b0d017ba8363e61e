#pragma once
// Builders of the rows a level's tables hold: its items and their flags, its
// item-use rules, the way back from its zoom views, and the codes its clues
// write. A level names its own data with these; the shapes are written here once.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "flagtable/tables.h"

namespace flagtable {

// prefix1 .. prefixN, each followed by `suffix` ("check1" .. "check9").
std::vector<std::string> numbered(const std::string& prefix, int n, const std::string& suffix = "");
// The lists one after another.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts);
// Each id followed by `suffix`.
std::vector<std::string> suffixed(const std::vector<std::string>& ids, const std::string& suffix);

// An item of the level: its id and the name the strip shows.
struct ItemRow {
  std::string id, name;
};
using ItemRows = std::vector<ItemRow>;

// prefix1 .. prefixN named "name 1" .. "name N".
ItemRows numberedItems(const std::string& prefix, int n, const std::string& name);
// prefix1 .. named by `names` in order.
ItemRows itemFamily(const std::string& prefix, const std::vector<std::string>& names);
// The families one after another: the level's items in their table order.
ItemRows items(std::initializer_list<ItemRows> parts);
// The items' ids in order.
std::vector<std::string> ids(const ItemRows& rows);
// Every item's "_taken" flag, then every item's "_hitted" flag, in the items' order.
std::vector<std::string> itemFlags(const ItemRows& rows);
// The strip's names of the items, for Tables::itemNames.
std::map<std::string, std::string> itemNames(const ItemRows& rows);

// The rule of a single item dropped on `door1` of `scene`.
Rule itemRule(const std::string& scene, const std::string& item);
// The rule of an item set prefix1 .. prefixSize, with its set-complete flag or "".
Rule setRule(const std::string& scene, const std::string& prefix, int size, const std::string& complete = "");

// The tables with `back` filled in from the rooms: a zoom view goes back to
// the room whose hotspot opens it.
Tables withBacks(Tables tables);

// A code as the level's cards write it: "4 - 5 - 9 - 6" (the walkthrough: "4 5 9 6").
std::string codeText(const std::vector<int>& code, const std::string& gap = " - ");
// `count` numbers of the code from `from` on: the part of it one clue shows.
std::vector<int> codePart(const std::vector<int>& code, std::size_t from, std::size_t count);

}  // namespace flagtable
