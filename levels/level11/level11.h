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

// The four eggs, each telling one dial of the egg box, in the order of its dials.
inline const std::vector<int> kEggs = {kEgg1, kEgg2, kEgg3, kEgg4};

// The codes the dial locks check, which their clues show.
inline const std::vector<int> kWeightsSafeCode = {3, 5, 7, 2};   // on the balanced scales
inline const std::vector<int> kSeedSafeCode = {2, 5, 3, 4};      // in the open weights safe
inline const std::vector<int> kBowlBoxCode = {2, 4, 3};          // in the bowl with three diamonds
inline const std::vector<int> kPaintingSafeCode = {3, 5, 4, 2};  // on the painting
inline const std::vector<int> kLeverBoxCode = {2, 4, 1, 3};      // a dial on each lever
inline const std::vector<int> kPotBoxCode = {3, 5, 7, 2};        // on the leaves of the grown pot
inline const std::vector<int> kLetterBoxCode = {2, 1, 4, 3};     // on the paper in its holder
inline const std::vector<int> kEggBoxCode = {2, 4, 1, 3};        // a dial on each egg

}  // namespace level11
