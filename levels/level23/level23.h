#pragma once
// Level 23: three rooms, twenty-three zoom views and three close-ups on the
// fresh-start form of the room-escape engine (Play and Instructions only,
// every game from the first room). Four dial locks, three symbols in a box,
// three stones on a weighing machine, two horns on a skull, and a chain
// that sets the statue going, whose finale ends the level on "cong".
#include <vector>

#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level23 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kRope = 1,
  kBow1,
  kArrow,
  kHammer,
  kKey1,
  kShoe,
  kSymbol1,
  kSymbol2,
  kSymbol3,
  kStone1,
  kStone2,
  kStone3,
  kHorn1,
  kHorn2,
  kKey2,
  kPot,
  kBow2,
  kKey3,
  kChain,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();
void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
// A clue card in the colour of the lock it opens.
void addMarkedCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
                   const std::string& code, platform::Colour mark);
// The colours that pair each lock with its clue.
constexpr platform::Colour kRed = 0xE06050, kBlue = 0x5DA5E0, kGreen = 0x5EC27A, kYellow = 0xE8C547;

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level23::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes the locks check, each written once: the lock rows and the clue art take them from here.
inline const std::vector<int> kRedCode = {8, 4, 1, 6};          // on the poster
inline const std::vector<int> kBlueCode = {6, 8, 4};            // a wheel in each room
inline const std::vector<int> kGreenCode = {3, 1, 4, 1, 2, 3};  // on the board
inline const std::vector<int> kYellowCode = {2, 9, 4, 6};       // in the chest

}  // namespace level23
