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
  kSymbol1 = 1,
  kSymbol2,
  kSymbol3,
  kSymbol4,
  kSymbol5,
  kSymbol6,
  kSymbol7,
  kSymbol8,
  kStar1,
  kStar2,
  kStar3,
  kHook,
  kStar4,
  kKey,
  kSymbol9,
  kSymbol10,
  kSymbol11,
  kSymbol12,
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

constexpr double kMidX = 340, kMidY = 255;

// The tile pictures of the symbol door's swap panel, by face 1 to 4; door
// symbol k (item 14 + k) shows face kDoorFaces[k - 1], the goal of tile k.
inline constexpr int kDoorFaces[] = {3, 2, 1, 4};

}  // namespace level26
