#pragma once
// Level 12: three rooms, thirty-one zoom views and six close-ups on the
// room-escape engine; a pair matcher, six dial locks (one driven by buttons),
// a star board, a cup and a shoe that take items and taps, two lights, and
// the exit door that takes the Tessaloop.
#include <array>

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
  kLightCluePaper,
  kTessaloop,
  kWrappedKnife,
  kRocket,
  kKey,
  kDustbinCluePaper,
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

// The four stars, in the order of the star board's places s1..s4.
inline const std::vector<int> kStars = {kStar1, kStar2, kStar3, kStar4};

// The codes the dial locks check, which their clues show.
inline const std::vector<int> kBoxCode = {1, 5, 3, 7};                    // on the solved wheels
inline const std::vector<int> kChestCode = {4, 1, 3, 2};                  // on room 3's mirror
inline const std::vector<int> kEightDialCode = {7, 6, 5, 8, 1, 7, 3, 5};  // on the dustbin's clue paper
inline const std::vector<int> kRedLockCode = {3, 2, 4, 1};                // on the clean shoe
inline const std::vector<int> kButtonLockCode = {5, 9, 4, 7};             // a digit in each of four openables
inline const std::vector<int> kThreeDialCode = {2, 1, 3};                 // on the light's clue paper

// The pair matcher's pairs a, b, c, d, each counting on wheels 1 and 2 in
// its first or its second position; the pair's clue shows one of the two.
struct WheelPair {
  std::array<int, 2> first, second;
  bool clueShowsSecond = false;
};
inline constexpr WheelPair kWheelPairs[] = {
    {.first = {3, 5}, .second = {7, 1}},
    {.first = {2, 4}, .second = {6, 9}},
    {.first = {1, 3}, .second = {5, 7}},
    {.first = {8, 2}, .second = {4, 6}, .clueShowsSecond = true},
};

}  // namespace level12
