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
  kStar,
  kKey1,
  kButton4,
  kHammer1,
  kPinkCluePaper,
  kRemote1,
  kBulb1,
  kBlueCluePaper,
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

// The codes and the order the locks check, which their clues show as well.
inline const std::vector<int> kBoxCode = {2, 3, 5, 4, 1};       // the note in room 1
inline const std::vector<int> kMirrorCode = {2, 4, 1, 3};       // behind the mirror
inline const std::vector<int> kChestCode = {4, 4, 2, 1, 2, 2};  // the blue clue paper
inline const std::vector<int> kSmallBoxCode = {2, 3, 1};        // inside the six-dial chest
inline const std::vector<int> kCabinetCode = {3, 8, 5, 10, 6};  // the clock, then the calendar
inline constexpr std::size_t kCabinetClockDials = 3;            // the dials the clock gives
inline const std::vector<int> kBulbSafeCode = {5, 4, 2, 3};     // the lit bulb board
inline const std::vector<int> kBoardCode = {4, 1, 2, 3};  // the TV, the clue paper, the painting, the poster
inline const std::vector<int> kButtonOrder = {1, 2, 3, 4};  // the four-dial safe, open

}  // namespace level17
