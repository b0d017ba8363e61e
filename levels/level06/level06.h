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

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level06
