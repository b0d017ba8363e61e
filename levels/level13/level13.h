#pragma once
// Level 13: three rooms, thirty-one zoom views and four close-ups on the
// room-escape engine; five dial locks, a ring puzzle of five rings, a box, a
// pot and a weight target taking items stage by stage, a sword target and a
// button chest. The level ends in the Glimmerpot's close-up, once a wish is
// typed into it.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "levels/level13/puzzle_rules.h"
#include "platform/clip.h"

namespace level13 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kCoin1 = 1,
  kCoin2,
  kCoin3,
  kCoin4,
  kTool,
  kHammer,
  kCluePaper1,
  kSword1,
  kSword2,
  kWeight1,
  kStone,
  kWeight2,
  kWeight3,
  kWeight4,
  kKey,
  kButton1,
  kTumbler,
  kFilledTumbler,
  kButton2,
  kGlimmerpot,
  kButton3,
  kBook1,
  kCluePaper2,
  kBook2,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addRingPuzzle(platform::Library& lib);
void addWishEntry(platform::Library& lib);

// The ring puzzle's eight tile pictures (1..8), drawn alike on the tiles and the clue paper.
platform::Look tilePicture(int picture, double size);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level13::tables()) {}
};

platform::DisplayPtr makeRoot();

// The four coins, each carrying one digit of the coin lock, in the order of its dials.
inline const std::vector<int> kCoins = {kCoin1, kCoin2, kCoin3, kCoin4};

// The codes the dial locks check, which their clues show.
inline const std::vector<int> kFourDialCode = {5, 4, 7, 1};    // on the painting
inline const std::vector<int> kThreeDialCode = {3, 6, 9};      // on the poster
inline const std::vector<int> kCoinLockCode = {7, 6, 2, 3};    // a digit on each coin
inline const std::vector<int> kSkullLockCode = {3, 4, 1, 2};   // in the skull with its stone
inline const std::vector<int> kMirrorLockCode = {3, 2, 4, 1};  // on the stand with four weights

}  // namespace level13
