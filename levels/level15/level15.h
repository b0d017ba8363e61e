#pragma once
// Level 15: three rooms, thirty-one zoom views and six close-ups on the
// room-escape engine; a magnet that opens two hiding places, a number plate
// mended and cleaned in its close-up, a lamp, a piggy bank for five coins,
// seven dial locks and a doll stand whose lever opens the way out.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level15 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kMagnet = 1,
  kTornPlate,
  kNumberPlate,
  kDuster,
  kPlug,
  kDoll1,
  kCoin1,
  kCoin2,
  kCoin3,
  kCoin4,
  kCoin5,
  kPiggyBank,
  kDoll2,
  kClueBox,
  kDoll3,
  kBlueCluePaper,
  kDoll4,
  kDoll5,
  kLever,
  kCreamCluePaper,
  kPinkCluePaper,
  kButton1,
  kButton2,
  kButton3,
  kHandle,
  kBook,
  kCluePaper4,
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
  GameMc() : engine::GameMc(level15::tables()) {}
  // Called as either magnet target's animation ends: after both uses the
  // magnet leaves the inventory, after one it shows again in its slot.
  void checkmagnet();
};

platform::DisplayPtr makeRoot();

// The codes the locks check, which their clues show as well.
inline const std::vector<int> kDollSafeCode = {8, 4, 6, 2};     // the lit lamp
inline const std::vector<int> kNumberSafeCode = {8, 5, 10, 7};  // the clean number plate
inline const std::vector<int> kChestCode = {3, 2, 1, 3, 2, 1};  // the blue clue paper
inline const std::vector<int> kBoxCode = {3, 4, 6};             // the painting and the button panel
inline const std::vector<int> kPaperBoxCode = {6, 4, 5};        // the calendar
inline const std::vector<int> kPanelCode = {4, 5, 3, 6, 2, 1, 2, 5, 1, 4, 6, 3};  // the cream clue paper
inline constexpr int kOkDialCode = 4;                                             // the pink clue paper
// The box's dials the painting gives; the button panel gives the rest.
inline constexpr std::size_t kBoxDialsPainted = 2;

}  // namespace level15
