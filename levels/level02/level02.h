#pragma once
// Level 2: three rooms, twenty-six zoom views and six close-ups on the
// room-escape engine; nine dial locks, a button panel and a path puzzle of
// twenty-three nodes, whose solution ends the level.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level02 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kCoin1 = 1,
  kSyringe,
  kCoin2,
  kLighter,
  kSIMCard,
  kCoin3,
  kZipOpener,
  kHandBag,
  kButton1,
  kButton2,
  kKey,
  kSafeCluePaper,
  kButton3,
  kCup,
  kCloth,
  kButton4,
  kLaptopCluePaper,
  kLaptop,
  kCoffin,
  kMan,
  kCutter,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addPath(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level02::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes the locks check, which the clues show.
inline const std::vector<int> kFiveDialCode = {2, 1, 5, 3, 4};
inline const std::vector<int> kFourDialCode = {1, 3, 4, 2};
inline const std::vector<int> kThreeDialCode = {10, 4, 7};
inline const std::vector<int> kWallSafeCode = {3, 4, 1, 2};
inline const std::vector<int> kDrawerCode = {2, 3, 1};
inline const std::vector<int> kChestCode = {4, 5, 2, 3};
inline const std::vector<int> kCoverCode = {4, 3, 2, 1};
inline const std::vector<int> kLaptopPassword = {7, 6, 9, 4};
inline const std::vector<int> kButtonPanelCode = {2, 8, 4, 6};

}  // namespace level02
