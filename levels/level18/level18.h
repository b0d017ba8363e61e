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

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);

// The switches of the panel that stand on at its solution (the others off).
const std::vector<int>& switchesOn();

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level18::tables()) {}
};

platform::DisplayPtr makeRoot();

}  // namespace level18
