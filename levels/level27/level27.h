#pragma once
// Level 27: four rooms in a jungle camp, twenty-four zoom views and six
// close-ups on the fresh-start form of the room-escape engine (every game
// starts in "main1" with an empty column; the record is written, never read).
// A wind instrument made in two close-ups charms a snake, the snake fills a
// cage for the birds, and a key from the flower box opens the door to the
// exit of "main1".
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level27 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kSymbol1 = 1,
  kAxe,
  kSymbol2,
  kTool,
  kStick,
  kMagudiPart1,
  kMagudiPart2,
  kSteel,
  kWood1,
  kBall1,
  kBall2,
  kHook1,
  kRope,
  kKnife,
  kCage1,
  kSnake,
  kEgg,
  kFlower,
  kKey,
  kWood2,
  kMagudi,
  kBall3,
  kHook2,
  kCage2,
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
  GameMc() : engine::GameMc(level27::tables()) {}
};

platform::DisplayPtr makeRoot();

// The wheel locks' codes, which their clues show: the four-wheel lock one
// wheel to a room, the two-wheel lock one wheel to a small box.
inline const std::vector<int> kFourCode = {4, 3, 1, 2}, kTwoCode = {3, 4};

}  // namespace level27
