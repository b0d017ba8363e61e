#pragma once
// Level 18: three rooms, thirty-one zoom views and ten close-ups on the
// room-escape engine; six dial locks and a switch panel, four T-shirts whose
// close-up tells a code, a pot read through a magnifier, a box cut open, a
// figure dressed piece by piece, a cup for six coins, and the way out behind
// the Document the switch panel gives.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level18 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kTShirt1 = 1,
  kTShirt2,
  kShoe,
  kBox,
  kCreamCluePaper,
  kHandBag,
  kPinkCluePaper,
  kMagnifier,
  kMan,
  kCap,
  kTie,
  kShirt,
  kPant,
  kCoin1,
  kCoin2,
  kCoin3,
  kCoin4,
  kCoin5,
  kBlueCluePaper,
  kDocument,
  kBlade,
  kTShirt3,
  kPuzzle,
  kCoin6,
  kTShirt4,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);

// The codes the locks check, which their clues show as well.
inline const std::vector<int> kSafeCode = {4, 2, 3};          // the cupboard, the drawer, the chest
inline const std::vector<int> kTShirtCode = {1, 2, 3, 4};     // the T-shirts, one digit each
inline const std::vector<int> kChestCode = {1, 3, 2};         // the cream clue paper, then the puzzle
inline constexpr std::size_t kChestPaperDials = 2;            // the dials the clue paper gives
inline const std::vector<int> kCabinetCode = {1, 3, 4, 2};    // the pot, through the magnifier
inline const std::vector<int> kDrawerCode = {9, 4, 7, 6};     // the painting
inline const std::vector<int> kLastSafeCode = {3, 5, 10, 8};  // the four-dial drawer, open

// The man's clothes, in the order he wears them (cap, tie, shirt, pant).
inline constexpr int kClothes[] = {kCap, kTie, kShirt, kPant};

// The switches of the panel that stand on at its solution (the others off).
const std::vector<int>& switchesOn();

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level18::tables()) {}
};

platform::DisplayPtr makeRoot();

}  // namespace level18
