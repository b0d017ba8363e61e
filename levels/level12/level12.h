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
