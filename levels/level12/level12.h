#pragma once
// Level 12: three rooms, thirty-one zoom views and six close-ups on the
// room-escape engine; a pair matcher, six dial locks (one driven by buttons),
// a star board, a cup and a shoe that take items and taps, two lights, and
// the exit door that takes the Tessaloop.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level12 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kStar1 = 1,
  kStar2,
  kStar3,
  kPaste,
  kBrush,
  kShoe,
  kCloth1,
  kStar4,
  kLever1,
  kBrokenKnife,
  kCloth2,
  kLever2,
  kBox,
  kPaper,
  kCluePaper1,
  kTessaloop,
  kWrappedKnife,
  kRocket,
  kKey,
  kCluePaper2,
  kBook1,
  kCard1,
  kCard2,
  kCard3,
  kCard4,
  kButton1,
  kButton2,
  kButton3,
  kButton4,
  kBook2,
  kCluePaper3,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addPairMatcher(platform::Library& lib);
void addClickThrough(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level12::tables()) {}
};

platform::DisplayPtr makeRoot();

constexpr double kMidX = 340, kMidY = 250;

}  // namespace level12
