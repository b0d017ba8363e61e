#pragma once
// Level 4: three rooms, thirty-one zoom views and six close-ups on the
// room-escape engine; three dial locks, a symbol panel, a tap sequence, a
// book opened in stages and a ball box whose key opens the way out.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level04 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kBall1 = 1,
  kBall2,
  kCrushedPaper,
  kScrewDriver,
  kKey1,
  kBall3,
  kBall4,
  kBook1,
  kPot,
  kPencil,
  kBook2,
  kBall5,
  kSymbol1,
  kSymbol2,
  kSymbol3,
  kSymbol4,
  kKey2,
  kBall6,
  kFruitBowl,
  kPlate,
  kKey3,
  kCoin,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addPuzzles(platform::Library& lib);
void addTapSequence(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level04::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes and orders the puzzles check, which the clues show.
inline const std::vector<int> kSafeCode = {9, 5, 7, 3};
inline const std::vector<int> kChestCode = {3, 6, 2, 4};
inline const std::vector<int> kSixDialCode = {2, 1, 4, 3, 4, 2};
inline const std::vector<int> kBallBoxCode = {8, 6, 7};
// The ball box's tiles: the faces they start with and the faces they must
// show, by tile (1 heart, 2 star, 3 gem).
inline const std::vector<int> kTileStart = {3, 3, 2, 2, 1, 2, 1, 3};
inline const std::vector<int> kTileGoal = {2, 3, 1, 2, 1, 3, 2, 3};
// The fruit bowl's buttons in the order they must be tapped.
inline const std::vector<int> kTapOrder = {1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4};

}  // namespace level04
