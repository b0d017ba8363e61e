#pragma once
// Level 28: two rooms, thirty-two zoom views and the Scroll's close-up on the
// fresh-start form of the room-escape engine. Ten dial locks, each opened
// once its clue is seen, give most items; a tree takes three sticks on its
// pegs and a hammer on each; a symbol box takes three symbols; the four
// buttons open the button box into the colour-group puzzle, whose solution
// sends the game to "main1", where the exit door ends the level on "cong".
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level28 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kStick1 = 1,
  kSpade,
  kHammer1,
  kStick2,
  kStick3,
  kArrow,
  kKey,
  kScroll,
  kHammer2,
  kButton1,
  kBow,
  kHook,
  kSymbol1,
  kCutter,
  kLeaf,
  kFire,
  kSymbol2,
  kSymbol3,
  kButton2,
  kButton3,
  kButton4,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addButtonBox(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level28::tables()) {}
};

platform::DisplayPtr makeRoot();

// The dial locks' codes, which their clues show.
inline const std::vector<int> kClueCode = {6, 5, 4, 4, 3}, kStickChestCode = {2, 3, 4, 5},
                              kSpadeCode = {4, 7, 5, 6}, kStickCrateCode = {1, 3, 8, 10},
                              kStickBarrelCode = {3, 1, 4, 2}, kArrowCode = {5, 10, 8},
                              kKeyCode = {7, 5, 6, 4}, kHammerCode = {1, 2, 3, 4}, kBowCode = {2, 3, 4},
                              kButtonCode = {4, 3, 5, 5};

}  // namespace level28
