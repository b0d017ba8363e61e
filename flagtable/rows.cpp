/*
 * Turns a level's short lists into the rows of its Tables. Items travel as ItemRows, made by
 * numberedItems() and itemFamily() and joined by items(); ids(), itemFlags() and itemNames() then
 * derive their lists from those same rows, which keeps ids and flags in step. Generated numbers
 * start at 1.
 */
#include "flagtable/rows.h"

#include <algorithm>

#include "platform/answers.h"

namespace flagtable {

std::vector<std::string> numbered(const std::string& prefix, int n, const std::string& suffix) {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(prefix + std::to_string(k) + suffix);
  return out;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<std::string> suffixed(const std::vector<std::string>& idList, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& id : idList) out.push_back(id + suffix);
  return out;
}

ItemRows numberedItems(const std::string& prefix, int n, const std::string& name) {
  ItemRows out;
  for (int k = 1; k <= n; ++k) out.push_back({prefix + std::to_string(k), name + " " + std::to_string(k)});
  return out;
}

ItemRows itemFamily(const std::string& prefix, const std::vector<std::string>& names) {
  ItemRows out;
  for (std::size_t k = 0; k < names.size(); ++k) out.push_back({prefix + std::to_string(k + 1), names[k]});
  return out;
}

ItemRows items(std::initializer_list<ItemRows> parts) {
  ItemRows out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<std::string> ids(const ItemRows& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row.id);
  return out;
}

// The strip builds the same "_taken" names from an item's instance name, so the suffix must match
// there. Ids a and b give a_taken, b_taken, a_hitted, b_hitted.
std::vector<std::string> itemFlags(const ItemRows& rows) {
  return joined({suffixed(ids(rows), "_taken"), suffixed(ids(rows), "_hitted")});
}

std::map<std::string, std::string> itemNames(const ItemRows& rows) {
  std::map<std::string, std::string> out;
  for (const auto& row : rows) out[row.id] = row.name;
  return out;
}

Rule itemRule(const std::string& scene, const std::string& item) { return {.scene = scene, .item = item}; }

Rule setRule(const std::string& scene, const std::string& prefix, int size, const std::string& complete) {
  return {.scene = scene, .item = prefix, .setSize = size, .complete = complete};
}

Tables withBacks(Tables tables) {
  // Reads the rooms' hotspots, so those must be filled in first. The second bound covers a table
  // with fewer scenes than rooms. If two rooms open the same view, the later room becomes its way
  // back.
  for (int k = 0; k < tables.rooms && k < static_cast<int>(tables.scenes.size()); ++k) {
    const Scene& room = tables.scenes[static_cast<std::size_t>(k)];
    for (const Hotspot& spot : room.hotspots) tables.back[spot.target] = room.label;
  }
  return tables;
}

std::string codeText(const std::vector<int>& code, const std::string& gap) {
  return platform::codeText(code, gap);
}

std::vector<int> codePart(const std::vector<int>& code, std::size_t from, std::size_t count) {
  // For the code 4, 5, 9, 6, from 1 with count 2 gives 5, 9, and from 3 with count 5 gives just 6.
  // A start past the end is pulled back to it and gives an empty part.
  from = std::min(from, code.size());
  return {code.begin() + static_cast<std::ptrdiff_t>(from),
          code.begin() + static_cast<std::ptrdiff_t>(std::min(code.size(), from + count))};
}

}  // namespace flagtable
