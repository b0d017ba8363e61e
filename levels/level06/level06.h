#pragma once
// Level 6: three rooms, forty-one zoom views and eight close-ups on the
// room-escape engine; seven dial locks, a laptop, a symbol panel, a swap
// panel of sixteen tiles, and a final panel whose buttons start the wheels
// that end the level.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level06 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kSymbol1 = 1,
  kWheel1,
  kStick1,
  kSymbol2,
  kSymbol3,
  kSymbol4,
  kWheel2,
  kCluePaper1,
  kSymbol5,
  kCluePaper2,
  kCluePaper3,
  kHandle1,
  kWheel3,
  kSymbol6,
  kScrewDriver,
  kScroll,
  kBook,
  kSymbol7,
  kHandle2,
  kCluePaper4,
  kKnife,
  kKey,
  kFluePluge,
  kCluePaper5,
  kIDCard,
  kStick2,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
// The swap panel's four tile faces, by face number.
std::vector<platform::Picture> tileFaces();

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level06::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes the locks check, which the clues show.
inline const std::vector<int> kRoom1SafeCode = {10, 4, 4, 6};
inline const std::vector<int> kRoom1BoxCode = {4, 3, 5, 2};
inline const std::vector<int> kDrawerCode = {3, 6};
inline const std::vector<int> kChestCode = {2, 4, 6, 5, 7};
inline const std::vector<int> kRoom2BoxCode = {10, 7, 1, 1};
inline const std::vector<int> kRoom3SafeCode = {4, 2, 1, 3};
inline const std::vector<int> kRoom3ChestCode = {2, 6, 4, 7};
inline const std::vector<int> kLaptopPassword = {9, 6, 7, 9};
inline const std::vector<int> kFinalPanelCode = {6, 3, 8, 9};
// The swap panel's goal, a face per tile row by row, which the painting shows.
inline const std::vector<int> kTileGoal = {4, 4, 4, 4, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2};

}  // namespace level06
