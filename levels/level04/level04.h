#pragma once
// Level 4: three rooms, thirty-one zoom views and six close-ups on the
// room-escape engine; three dial locks, a symbol panel, a tap sequence, a
// book opened in stages and a ball box whose key opens the way out.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level04 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kBall1 = 1,
  kBall2,
  kCrushedPaper,
  kScrewDriver,
  kKey1,
  kBall3,
  kBall4,
  kBook1,
  kPot,
  kPencil,
  kBook2,
  kBall5,
  kSymbol1,
  kSymbol2,
  kSymbol3,
  kSymbol4,
  kKey2,
  kBall6,
  kFruitBowl,
  kPlate,
  kKey3,
  kCoin,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addPuzzles(platform::Library& lib);
void addTapSequence(platform::Library& lib);

// A slot clip at `at`: empty on frame 1, showing item `item` once played.
platform::Placement addSlot(platform::Library& lib, const std::string& symbol, const std::string& name,
                            const std::string& used, int release, int rest, int item, platform::Point at,
                            int from, int to);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level04::tables()) {}
};

platform::DisplayPtr makeRoot();

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level04
