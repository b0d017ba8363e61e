#pragma once
// Level 10: four rooms (the fourth below the first), thirty zoom views and
// four close-ups on the room-escape engine with the tap effect; gates that
// take items and taps, a picture puzzle, four dial locks and a bulb box with
// four switches. The final gate ends the level.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level10 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kStick = 1,
  kTool,
  kMagnet,
  kWire,
  kLever1,
  kCar,
  kBattery1,
  kBattery2,
  kBulb1,
  kStone1,
  kStone2,
  kStone3,
  kStone4,
  kBlackStone,
  kJoystick1,
  kCluePaper,
  kBulb2,
  kBulb3,
  kBulb4,
  kFuse,
  kLever2,
  kTiedMagnet,
  kNicheStone1,
  kNicheStone2,
  kNicheStone3,
  kNicheStone4,
  kPoweredJoystick,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addPicturePuzzle(platform::Library& lib);
void addBulbBox(platform::Library& lib);

// The picture puzzle's tiles: what each face shows, in its own colour.
platform::Look tileFace(int face, double size);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level10::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes the dial locks check, which their clues show: the five-dial
// box's, the four-dial chest's, the four-dial safe's and the eight-dial lock's.
inline const std::vector<int> kBoxCode = {2, 4, 5, 4, 3};
inline const std::vector<int> kChestCode = {8, 6, 9, 10};
inline const std::vector<int> kSafeCode = {2, 4, 1, 3};
inline const std::vector<int> kEightDialCode = {3, 6, 8, 11, 5, 2, 7, 4};
// The picture puzzle's goal, the face of each tile in rows of four, which its painting shows.
inline const std::vector<int> kPictureGoal = {4, 4, 4, 3, 1, 4, 4, 4, 4, 4, 2, 4};

}  // namespace level10
