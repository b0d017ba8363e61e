#pragma once
// Level 15: three rooms, thirty-one zoom views and six close-ups on the
// room-escape engine; a magnet that opens two hiding places, a number plate
// mended and cleaned in its close-up, a lamp, a piggy bank for five coins,
// seven dial locks and a doll stand whose lever opens the way out.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level15 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kMagnet = 1,
  kNumberPlate1,
  kNumberPlate2,
  kDuster,
  kPlug,
  kDoll1,
  kCoin1,
  kCoin2,
  kCoin3,
  kCoin4,
  kCoin5,
  kPiggyBank,
  kDoll2,
  kClueBox,
  kDoll3,
  kCluePaper1,
  kDoll4,
  kDoll5,
  kLever,
  kCluePaper2,
  kCluePaper3,
  kButton1,
  kButton2,
  kButton3,
  kHandle,
  kBook,
  kCluePaper4,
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
  GameMc() : engine::GameMc(level15::tables()) {}
  // Called as either magnet target's animation ends: after both uses the
  // magnet leaves the inventory, after one it shows again in its slot.
  void checkmagnet();
};

platform::DisplayPtr makeRoot();

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level15
