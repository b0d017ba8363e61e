#pragma once
// Level 9: three rooms, thirty-five zoom views and four close-ups on the
// room-escape engine; four skulls, four bones, three buttons and three
// diamonds lead to a crown, and the crown on its stand ends the level on
// "cong", which the shell does not count as completed.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level09 {

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addSkullHolders(platform::Library& lib);
void addNeedleGauge(platform::Library& lib);

// A card showing `lines`, added to `lib` as `symbol`; taps go through it.
void addCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
             std::vector<std::string> lines, double w = 300, double h = 150);
// The card placed as the child "clue" on frames [from, to] of a prop.
platform::Placement cardOn(platform::Library& lib, const std::string& symbol, const std::string& caption,
                           std::vector<std::string> lines, int from, int to, platform::Point at);

// The needle gauge's lamp for a needle frame: 1..4 for b1..b4, 0 for no change.
int lampFor(int needleFrame);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level09::tables()) {}
};

platform::DisplayPtr makeRoot();

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level09
