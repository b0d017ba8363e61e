#pragma once
// Level 25: three rooms by a lake, thirty-two zoom views and five close-ups
// on the fresh-start form of the room-escape engine (every game starts in
// "main1" with an empty column; the record is written, never read). Two
// boxes filled three items each, a ground planted in seven stages, a path of
// three planks, two wheel locks and a boat that ends the level on "cong".
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level25 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kHammer = 1,
  kFlower1,
  kFlower2,
  kFlower3,
  kWood1,
  kSpade,
  kStone,
  kNut1,
  kStick1,
  kStick2,
  kStick3,
  kLeaf,
  kStick4,
  kNut2,
  kWood2,
  kFrog,
  kBug,
  kFeather1,
  kWorm,
  kFeather2,
  kFeather3,
  kWood3,
  kCutter,
  kHook1,
  kRope,
  kShoe,
  kKnife,
  kCluePiece1,
  kBoatPart,
  kNut3,
  kNut4,
  kHook2,
  kCluePiece2,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level25::tables()) {}
};

platform::DisplayPtr makeRoot();

// The wheel locks' codes, which their clues show.
inline const std::vector<int> kGreenCode = {6, 9, 3}, kBlueCode = {2, 1, 3};

}  // namespace level25
