#pragma once
// Level 24: four rooms, nineteen zoom views and seven close-ups on the
// fresh-start form of the room-escape engine (every game from the first room,
// the record written but never read back). Water and a spade dig up a shoe,
// symbols and a screwdriver open a tree, magic water wakes a frog whose code
// opens the key box; the chain on the statue of "zoom18" ends the level on
// "cong".
#include <vector>

#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level24 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kWater = 1,
  kSpade,
  kShoe,
  kBag,
  kKey1,
  kSymbol1,
  kSymbol2,
  kStick1,
  kMagicWater1,
  kSymbol3,
  kSymbol4,
  kSymbol5,
  kBush,
  kEgg,
  kBug,
  kLeaf,
  kStick2,
  kMagicWater2,
  kFrog,
  kChain,
  kKnife,
  kScrewdriver,
  kBugEgg,
  kMagicWater3,
  kMagicWater4,
  kKeyBox,
  kKey2,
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
  GameMc() : engine::GameMc(level24::tables()) {}
};

platform::DisplayPtr makeRoot();

// The dial box's code, written once: its lock and the frog's clue take it from here.
inline const std::vector<int> kFrogCode = {3, 2, 3, 3};
// The green of the dial box, on its lock and on its button in room 3.
inline constexpr platform::Colour kGreenBox = 0x2E8B57;

}  // namespace level24
