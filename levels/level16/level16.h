#pragma once
// Level 16: three rooms, thirty-one zoom views and eight close-ups on the
// room-escape engine; a door into the second room, a ladder that opens a
// view, a puzzle board, a dice drawer, five dial locks, an order puzzle and
// an exit door opened by two keys in its lock.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level16 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kFood = 1,
  kDirtyPlate,
  kCloth,
  kHammer,
  kHandle,
  kCrushedPaper,
  kDice1,
  kLadder,
  kKey1,
  kPuzzle1,
  kPuzzle2,
  kPuzzle3,
  kDice2,
  kBadge,
  kCluePaper1,
  kWoodenClock,
  kPot,
  kPuzzle4,
  kNeedle,
  kCluePaper2,
  kKey2,
  kKey3,
  kSuitcase,
  kBalloon,
  kButton,
  kBook,
  kCluePaper3,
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
  GameMc() : engine::GameMc(level16::tables()) {}
};

platform::DisplayPtr makeRoot();

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level16
