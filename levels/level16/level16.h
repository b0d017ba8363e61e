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
  kPinkCluePaper,
  kWoodenClock,
  kPot,
  kPuzzle4,
  kNeedle,
  kCreamCluePaper,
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

// The codes and the order the locks check, which their clues show as well.
inline const std::vector<int> kPlateCode = {7, 9, 3, 5};                // the clean plate
inline const std::vector<int> kPaperCode = {3, 6, 4, 1};                // the high box
inline const std::vector<int> kHolesCode = {7, 8, 7, 1, 8, 5, 9};       // the two clue papers laid together
inline const std::vector<int> kWallSafeCode = {1, 4, 3, 2, 7};          // the seven dials, open
inline const std::vector<int> kClockCode = {4, 3};                      // the wall clock
inline const std::vector<int> kButtonOrder = {2, 1, 3, 1, 2, 1, 3, 2};  // the painting

}  // namespace level16
