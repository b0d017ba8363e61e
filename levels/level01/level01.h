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
  kKey1,
  kBook1,
  kCluePaper1,
  kKey2,
  kSpray,
  kCluePaper2,
  kKnob,
  kSilverPlate,
  kFeather,
  kKey3,
  kButton1,
  kButton2,
  kButton3,
  kPictureBoard,
  kLens,
  kKey4,
  kScewDriver,
  kSpeaker,
  kMagnet1,
  kPlate,
  kWaterBottle,
  kFireBox,
  kCandle,
  kKey5,
  kMagnet2,
  kCluePaper3,
  kCluePaper4,
  kBook2,
  kSoap,
  kHook,
  kWaterPot,
  kKey6,
  kKey7,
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

// Where things stand in a zoom view or close-up.
constexpr double kMidX = 340, kMidY = 255;

}  // namespace level01
