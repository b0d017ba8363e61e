#pragma once
// Level 9: three rooms, thirty-five zoom views and four close-ups on the
// room-escape engine; four skulls, four bones, three buttons and three
// diamonds lead to a crown, and the crown on its stand ends the level on
// "cong", which the shell does not count as completed.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level09 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kBone1 = 1,
  kBone2,
  kBone3,
  kSkull1,
  kSkull2,
  kSkull3,
  kSkull4,
  kBone4,
  kOilCan,
  kWood,
  kCigarette,
  kButton1,
  kPiece,
  kButton2,
  kButton3,
  kCluePaper1,
  kDiamond1,
  kBook1,
  kDiamond2,
  kDiamond3,
  kKey,
  kJewelBox,
  kFireTorch,
  kCrown,
  kButton4,
  kButton5,
  kButton6,
  kButton7,
  kHandle,
  kBook2,
  kCluePaper2,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addSkullHolders(platform::Library& lib);
void addNeedleGauge(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level09::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes the locks check, which their clues show: the order of the three
// buttons, the drawer's, the box's, the safe's (one dial per clue), the desk's
// and the trunk's.
inline const std::vector<int> kButtonOrder = {1, 2, 2, 3, 1, 3};
inline const std::vector<int> kDrawerCode = {3, 2, 5, 4};
inline const std::vector<int> kBoxCode = {3, 4, 1, 2};
inline const std::vector<int> kSafeCode = {2, 3, 4, 1};
inline const std::vector<int> kDeskCode = {4, 3, 1, 2};
inline const std::vector<int> kTrunkCode = {4, 5, 7, 9};

}  // namespace level09
