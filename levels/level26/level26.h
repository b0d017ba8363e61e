#pragma once
// Level 26: five rooms, twenty-three zoom views and one close-up on the
// fresh-start form of the room-escape engine (every game starts in "main1"
// with an empty column; the record is written, never read). Dial locks open
// the way on room by room, a star box gives the key, eight symbol halves join
// into four door symbols for the symbol door and its swap panel, and the key
// in the final door ends the level on "cong".
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level26 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kHalf1 = 1,
  kHalf2,
  kHalf3,
  kHalf4,
  kHalf5,
  kHalf6,
  kHalf7,
  kHalf8,
  kStar1,
  kStar2,
  kStar3,
  kHook,
  kStar4,
  kKey,
  kDoorSymbol1,
  kDoorSymbol2,
  kDoorSymbol3,
  kDoorSymbol4,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addDoors(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level26::tables()) {}
};

platform::DisplayPtr makeRoot();

// The dial locks' codes, which their clues show: the four-dial chest, the
// two-dial box of "zoom14" and the locks of the passages to rooms 3 and 4.
inline const std::vector<int> kChestCode = {4, 10, 7, 5}, kBoxCode = {3, 4}, kRoom3Code = {6, 4, 5},
                              kRoom4Code = {2, 4, 4, 2};

// The tile pictures of the symbol door's swap panel, by face 1 to 4; door
// symbol k (kDoorSymbol1 + k - 1) shows face kDoorFaces[k - 1], the goal of tile k.
inline constexpr int kDoorFaces[] = {3, 2, 1, 4};

}  // namespace level26
