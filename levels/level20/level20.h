#pragma once
// Level 20: eight rooms in a chain of doors, fifty-four zoom views and the
// Apple's close-up on the room-escape engine; a gauge box, a weight holder,
// a screw panel, a button panel with dials, a TV, a tile swap, four bulbs with
// their light switches, a drawing board and nine dial locks.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level20 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kKey1 = 1,
  kButton1,
  kButton2,
  kButton3,
  kKey2,
  kWeight1,
  kWeight2,
  kWeight3,
  kWeight4,
  kKey3,
  kKnife,
  kApple,
  kScrewDriver1,
  kScrewDriver2,
  kKey4,
  kButton4,
  kButton5,
  kButton6,
  kButton7,
  kKey5,
  kRemote,
  kKey6,
  kMagnifier,
  kKey7,
  kBulb1,
  kBulb2,
  kBulb3,
  kBulb4,
  kPencil1,
  kPencil2,
  kPencil3,
  kPencil4,
  kButton8,
  kHandle,
  kBook,
  kCluePaper,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addDoors(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addBox(platform::Library& lib);
void addTv(platform::Library& lib);
void addSwitches(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level20::tables()) {}
};

platform::DisplayPtr makeRoot();

// The gauge box's timing: each gauge shows a frame for this many ticks.
constexpr int kGaugeFrames = 8, kGaugeTicks = 6;
// Where each gauge starts whenever the timing stage shows.
constexpr int kGaugeStart[] = {1, 4, 7};

}  // namespace level20
