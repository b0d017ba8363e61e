#pragma once
// Level 1: eight rooms joined by a chain of doors, fifty-six zoom views and
// twelve close-ups on the room-escape engine.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level01 {

// The level's tables: scenes, items, rules, flags.
// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kTomato1 = 1,
  kTomato2,
  kTomato3,
  kTomato4,
  kGoldKey,
  kBook1,
  kCluePaper1,
  kSilverKey,
  kSpray,
  kCluePaper2,
  kKnob,
  kSilverPlate,
  kFeather,
  kCopperKey,
  kButton1,
  kButton2,
  kButton3,
  kPictureBoard,
  kLens,
  kBlueKey,
  kScrewDriver,
  kSpeaker,
  kMagnet1,
  kPlate,
  kWaterBottle,
  kFireBox,
  kCandle,
  kGreenKey,
  kMagnet2,
  kCluePaper3,
  kCluePaper4,
  kBook2,
  kSoap,
  kHook,
  kWaterPot,
  kOrangeKey,
  kPurpleKey,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

// The level's clips: props, locks, the tomato plate and the coin slot, and
// the scenes' pictures and buttons.
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addPlate(platform::Library& lib);
void addSceneSymbols(platform::Library& lib);
// A card showing code `line`, added to `lib` as `symbol` and placed as the
// child "clue" on frames [from, to] of a clip.
platform::Placement codeCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
                             const std::string& line, int from, int to, platform::Point at, double w = 220,
                             double h = 90);

using engine::panelPicture;
using engine::told;
using engine::Told;

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level01::tables()) {}
  // The tomato plate opens when each slot holds the tomato of its number and
  // the order on the wall has been seen.
  void FinFun1() override;
  // At every start of play the plate's check runs on the record as well.
  void inerwindowfun() override;
};

platform::DisplayPtr makeRoot();

// The four tomatoes' colours, tomato 1 first: their icons, their pictures on
// the plate and the note that gives their order wear them.
inline constexpr platform::Colour kTomatoColours[] = {0xD7263D, 0xF28C28, 0xF2D13A, 0x4CAF50};

// The codes the locks check, which the clues show.
inline const std::vector<int> kDeskCode = {6, 3};
inline const std::vector<int> kStrongboxCode = {3, 5, 2, 5, 4, 2};
inline const std::vector<int> kDresserCode = {5, 7, 7, 1};
inline const std::vector<int> kLowDrawerCode = {2, 4, 6, 8, 9};
inline const std::vector<int> kPanelCode = {4, 2, 5, 3, 1};
inline const std::vector<int> kRoom4DoorCode = {6, 1, 9, 2, 7};
inline const std::vector<int> kFourDialBoxCode = {4, 1, 3, 2};
inline const std::vector<int> kLetterLockCode = {2, 1, 4, 3};
inline const std::vector<int> kRoom7DoorCode = {2, 3, 3, 2};
inline const std::vector<int> kBoardCode = {2, 4, 3, 1};
inline const std::vector<int> kCabinetCode = {5, 2, 3, 4, 3, 6, 9, 11};
// The pair lock's answer: the two values of each pair of dials, either way round.
inline const std::vector<std::pair<int, int>> kPairLockPairs = {{4, 6}, {2, 3}, {1, 5}};

}  // namespace level01
