#pragma once
// Level 11: three rooms, thirty-one zoom views and three close-ups on the
// room-escape engine; eight dial locks, a seed pot that grows in five stages,
// a coin chest, four replaying levers and four switches. The way out stands
// in a view that only the opened egg box leads to.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level11 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kWeight1 = 1,
  kWeight2,
  kSeed1,
  kDiamond1,
  kDiamond2,
  kDiamond3,
  kLiquidBowl,
  kSeed2,
  kSeed3,
  kCoin1,
  kCoin2,
  kCoin3,
  kCoin4,
  kSeed4,
  kChemical,
  kEgg1,
  kCluePaper,
  kEgg2,
  kEgg3,
  kEgg4,
  kScroll,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);

using engine::codeCard;

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level11::tables()) {}
};

platform::DisplayPtr makeRoot();

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level11
