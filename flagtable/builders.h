#pragma once
// Library symbols for the kinds every flag-table level places, laid out one
// way: a level names the clip, its caption, picture, flags and frames, and
// these draw its dials, parts, click child and reward.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "flagtable/art.h"
#include "flagtable/kinds/kinds.h"
#include "flagtable/tables.h"

namespace flagtable {

// A hotspot of a room, drawn as `picture`: the room composes where it stands
// and how large it is from what the picture is in life.
Hotspot roomSpot(int n, const std::string& target, const std::string& caption,
                 platform::Picture picture = platform::Picture::None);

// The instruction screen: how every flag-table level is played, then the level's own lines.
std::vector<std::string> instructions(const std::vector<std::string>& own);

// What an item is drawn as, by the start of its id ("flower" for flower1 .. flower8).
struct PicturePrefix {
  const char* prefix;
  platform::Picture picture;
};
// The picture of the first row whose prefix starts `id`; None without one.
platform::Picture pictureFor(const std::string& id, std::span<const PicturePrefix> rows);

// The number an item's id ends in ("flower3": "3") when another item of the
// level shares its stem ("flower1"), else "": the mark that tells the items
// of one family apart.
std::string familyMark(const std::map<std::string, std::string>& itemNames, const std::string& id);

// The item's own symbol is its id + "Item".
inline std::string itemSymbol(const std::string& item) { return item + "Item"; }

// The look of an item: its name, its picture by the start of its id, and the
// number that tells it from the other items of its family.
platform::Look familyItemLook(const std::map<std::string, std::string>& itemNames, const std::string& id,
                              std::span<const PicturePrefix> pictures);
// Every item of the level, each drawn with its familyItemLook.
void addItems(platform::Library& lib, const std::map<std::string, std::string>& itemNames,
              std::span<const PicturePrefix> pictures);

// An item holder: the clip stands where its item lies.
void addHolder(platform::Library& lib, const std::string& symbol, const std::string& item);

struct SetArt {
  std::string symbol, caption;
  std::string prefix;  // parts prefix1 .. prefixN, drawn as their items
  int size = 4;
  int frames = 16;
  std::string reward;  // offered on the last frame, or ""
  int perRow = 4;
  platform::Picture picture = platform::Picture::None;
};
// An item-set receiver: a socket per part, each part drawn as its item.
void addSetReceiver(platform::Library& lib, const SetArt& art);

struct PropArt {
  std::string symbol, caption;
  std::string flag;  // its opened flag; the click child bears its name
  std::string reward;
  int frames = 14;
  platform::Picture picture = platform::Picture::None;
  double w = 220, h = 200;
};
// An openable prop: a handle to click on frame 1, the reward inside at the end.
void addOpenable(platform::Library& lib, const PropArt& art);

struct RewardArt {
  std::string symbol, caption;
  std::function<platform::DisplayPtr()> make;  // its kind: a SingleReceiver, a OneShot ..
  std::string reward;                          // shown on the last frame
  int frames = 20;
  platform::Picture picture = platform::Picture::None;
  double w = 300, h = 250;
  platform::Point rewardAt = {150, 120};
  bool captioned = true;  // the box bears the caption as well as the name plate
  bool stopped = true;
};
// A prop that plays once, by its kind's rule, and shows its reward on its last frame, its name on a plate.
void addRewardProp(platform::Library& lib, const RewardArt& art);

}  // namespace flagtable
