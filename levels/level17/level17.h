#pragma once
// Level 17: three rooms, thirty-one zoom views and two close-ups on the
// room-escape engine; a chain of six dial locks, a ten-button order puzzle,
// a button board that turns into a dial lock, a bulb board, a TV, a roller
// and a door that leads out through the exit in the first room.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level17 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kButton1 = 1,
  kButton2,
  kButton3,
  kSymbol1,
  kKey1,
  kButton4,
  kHammer1,
  kCluePaper1,
  kRemote1,
  kBulb1,
  kCluePaper2,
  kBulb2,
  kLever1,
  kBulb3,
  kBulb4,
  kKey2,
  kButton5,
  kButton6,
  kKey3,
  kKey4,
  kBulb5,
  kBulb6,
  kCluePaper3,
  kCluePaper4,
  kHammer2,
  kLever2,
  kRemote2,
  kSymbol2,
  kButton7,
  kBulb7,
  kKey5,
  kButton8,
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
  GameMc() : engine::GameMc(level17::tables()) {}
};

platform::DisplayPtr makeRoot();

}  // namespace level17
