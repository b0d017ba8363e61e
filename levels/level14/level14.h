#pragma once
// Level 14: three rooms, thirty-one zoom views and three close-ups on the
// room-escape engine; five dial locks, two order puzzles, three wardrobes of
// dresses, a two-state toggle, two button panels, a doll picture dressed by
// zones, test tubes filled in three stages, and a lock whose key sends the
// game to the exit door in room 3.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level14 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kDress1 = 1,
  kDress2,
  kDress3,
  kDress4,
  kDress5,
  kDress6,
  kDolls,
  kCluePaper1,
  kButton1,
  kButton2,
  kButton3,
  kButton4,
  kScrewDriver,
  kEmptyTestTubes,
  kChemical1,
  kChemical2,
  kChemical3,
  kButton5,
  kButton6,
  kButton7,
  kHacksaw,
  kKey,
  kButton8,
  kButton9,
  kButton10,
  kButton11,
  kHandle,
  kBook,
  kCluePaper2,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addToggle(platform::Library& lib);

// The six dresses: item, colour, colour name and the zone of the doll it fits.
struct Dress {
  int item;
  platform::Colour colour;
  const char* colourName;
  int zone;
};
const std::vector<Dress>& dresses();

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level14::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes and orders the locks check, which their clues show as well.
inline const std::vector<int> kBoxCode = {2, 4, 3, 1};                // the painting
inline const std::vector<int> kSafeCode = {6, 8, 10, 4};              // the blue panel, complete
inline const std::vector<int> kChestCode = {1, 3, 2, 4, 2, 1, 3, 4};  // the clue paper
inline const std::vector<int> kDrawerCode = {3, 4, 2};                // the switch's other side
inline const std::vector<int> kCabinetCode = {4, 3, 2};               // the full test tubes
inline const std::vector<int> kOrder1 = {3, 7, 5, 1, 9};              // the note in room 1
inline const std::vector<int> kOrder2 = {9, 7, 2, 6, 3};              // the note in room 3

}  // namespace level14
