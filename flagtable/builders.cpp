/*
 * Turns a level's plain descriptions of its clips into library symbols. Each builder gathers child
 * placements, a box look and a factory for the clip's kind, and hands all three to addClip.
 * Children are named by item id or flag while their symbols carry longer names, so the two must
 * not be mixed up. Item symbols have to be in the library before addSetReceiver runs, because it
 * copies their looks.
 */
#include "flagtable/builders.h"

#include <algorithm>

namespace flagtable {

using platform::LookKind;
using platform::Placement;

namespace {
// The distance from one part to the next, across and down; sockets 66 wide leave a gap of 6.
constexpr double kPartStep = 72;
constexpr double kPartTop = 66;  // the first row of parts, below the name plate
}  // namespace

Hotspot roomSpot(int n, const std::string& target, const std::string& caption, platform::Picture picture) {
  return {n, target, {}, caption, picture};
}

std::vector<std::string> instructions(const std::vector<std::string>& own) {
  std::vector<std::string> lines = {"Look around the three rooms: tap a marked spot to look closer.",
                                    "Tap an item to pick it up; it goes into the strip at the bottom.",
                                    "Drag an item from the strip onto what it belongs to."};
  lines.insert(lines.end(), own.begin(), own.end());
  return lines;
}

std::string familyMark(const std::map<std::string, std::string>& itemNames, const std::string& id) {
  // The stem ends at the last character that is not a digit: "flower3" splits into "flower" and
  // "3". An id that is empty, all digits or without a final digit gets no mark.
  std::size_t last = id.find_last_not_of("0123456789");
  if (last == std::string::npos || last + 1 == id.size()) return "";
  std::size_t digits = last + 1;
  std::string stem = id.substr(0, digits);
  // A relative must be the same stem followed by digits alone, so "flowerpot" does not make
  // "flower3" one of a family.
  for (auto& [other, name] : itemNames)
    if (other != id && other.size() > stem.size() && other.compare(0, stem.size(), stem) == 0 &&
        other.find_first_not_of("0123456789", stem.size()) == std::string::npos)
      return id.substr(digits);
  return "";
}

platform::Picture pictureFor(const std::string& id, std::span<const PicturePrefix> rows) {
  // The first match wins, so a longer prefix must stand before a shorter one that it starts with.
  for (const PicturePrefix& row : rows)
    if (id.rfind(row.prefix, 0) == 0) return row.picture;
  return platform::Picture::None;
}

platform::Look familyItemLook(const std::map<std::string, std::string>& itemNames, const std::string& id,
                              std::span<const PicturePrefix> pictures) {
  // The id must be a key of itemNames, since at() throws for an unknown one.
  return platform::marked(itemLook(itemNames.at(id), pictureFor(id, pictures)), familyMark(itemNames, id));
}

void addItems(platform::Library& lib, const std::map<std::string, std::string>& itemNames,
              std::span<const PicturePrefix> pictures) {
  for (auto& [id, caption] : itemNames) addItem(lib, itemSymbol(id), familyItemLook(itemNames, id, pictures));
}

void addHolder(platform::Library& lib, const std::string& symbol, const std::string& item) {
  addClip(lib, symbol, maker<ItemHolder>(item), platform::frames(1, {place(itemSymbol(item), item, 0, 0)}),
          {});
}

void addSetReceiver(platform::Library& lib, const SetArt& art) {
  // At least one per row, which keeps the divisions below valid even for a size of 0.
  int perRow = std::max(1, std::min(art.perRow, art.size));
  // Rounds up: 7 parts at 4 per row make (7 + 3) / 4 = 2 rows.
  int rows = (art.size + perRow - 1) / perRow;
  // For those two rows of four, w is 72 * 4 + 40 = 328 and h is 66 + 144 + 56 = 266.
  double w = std::max(260.0, kPartStep * perRow + 40), h = kPartTop + kPartStep * rows + 56;
  std::string socket = art.symbol + "_socket";
  // A framed tile where a part belongs.
  platform::Look empty = look(LookKind::Panel, 66, 66, "", true);
  empty.fill = 0xB89A6E;
  addShape(lib, socket, empty);
  std::vector<Placement> parts;
  // Centres a full row: with w 328 the columns stand at 56, 128, 200 and 272.
  double first = w / 2 - kPartStep * (perRow - 1) / 2;
  for (int k = 1; k <= art.size; ++k) {
    std::string id = art.prefix + std::to_string(k);
    // k counts from 1 but the grid from 0: part 5 of a four-wide set falls in column 0 of row 1,
    // at y 138.
    double x = first + kPartStep * ((k - 1) % perRow), y = kPartTop + kPartStep * ((k - 1) / perRow);
    parts.push_back(place(socket, "socket" + std::to_string(k), x, y, 1, art.frames, 0));
    // The part looks like its item but is only ever shown, never picked up.
    std::string part = art.symbol + "_" + id;
    // If the item has no symbol yet, the part falls back to a plain item look bearing its id.
    const platform::Symbol* item = lib.find(itemSymbol(id));
    addShape(lib, part, item ? item->look : look(LookKind::Item, 64, 64, id, true));
    parts.push_back(place(part, id, x, y, 1, art.frames, 1));
  }
  if (!art.reward.empty())
    parts.push_back(place(itemSymbol(art.reward), art.reward, w / 2, h - 40, art.frames, art.frames, 2));
  parts.push_back(namePlate(lib, art.symbol, art.caption, w));
  addClip(lib, art.symbol, maker<SetReceiver>(art.prefix, art.size, art.reward),
          animTimeline(art.frames, parts),
          platform::pictured(look(LookKind::Box, w, h, art.caption), art.picture));
}

void addOpenable(platform::Library& lib, const PropArt& art) {
  // The prop's symbol in the name lets two props use the same flag without sharing a handle
  // symbol.
  std::string handle = art.symbol + "_" + art.flag;
  addShape(lib, handle, look(LookKind::Button, 90, 44, "Open", true));
  std::vector<Placement> parts = {place(handle, art.flag, art.w / 2, art.h - 40, 1, 1, 1)};
  if (!art.reward.empty())
    parts.push_back(
        place(itemSymbol(art.reward), art.reward, art.w / 2, art.h / 2, art.frames, art.frames, 2));
  parts.push_back(namePlate(lib, art.symbol, art.caption, art.w));
  addClip(lib, art.symbol, maker<OpenableProp>(art.flag, art.reward), animTimeline(art.frames, parts),
          platform::pictured(look(LookKind::Box, art.w, art.h, art.caption), art.picture));
}

void addRewardProp(platform::Library& lib, const RewardArt& art) {
  // The reward is placed without a test for an empty name, so each art passed here must name one.
  addClip(
      lib, art.symbol, art.make,
      animTimeline(art.frames, {place(itemSymbol(art.reward), art.reward, art.rewardAt.x, art.rewardAt.y,
                                      art.frames, art.frames),
                                namePlate(lib, art.symbol, art.caption, art.w)}),
      platform::pictured(look(LookKind::Box, art.w, art.h, art.captioned ? art.caption : ""), art.picture),
      art.stopped);
}

}  // namespace flagtable
