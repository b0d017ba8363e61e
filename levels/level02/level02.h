#pragma once
// Level 2: three rooms, twenty-six zoom views and six close-ups on the
// room-escape engine; nine dial locks, a button panel and a path puzzle of
// twenty-three nodes, whose solution ends the level.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level02 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kCoin1 = 1,
  kSyringe,
  kCoin2,
  kLighter,
  kSIMCard,
  kCoin3,
  kZipOpener,
  kHandBag,
  kButton1,
  kButton2,
  kKey,
  kCluePaper,
  kButton3,
  kCup,
  kCloth,
  kButton4,
  kCluepaper,
  kLaptop,
  kCoffin,
  kMan,
  kCutter,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addPath(platform::Library& lib);

// A slot clip: empty on frame 1, showing item `item` once played.
inline void addSlot(platform::Library& lib, const std::string& symbol, const std::string& used, int release,
                    int rest, int item) {
  engine::addSlot(lib, symbol, used, release, rest, tables().items[static_cast<std::size_t>(item)]);
}

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level02::tables()) {}
};

platform::DisplayPtr makeRoot();

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level02
