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

constexpr double kMidX = 340, kMidY = 255;

}  // namespace level14
