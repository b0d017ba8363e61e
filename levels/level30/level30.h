#pragma once
// Level 30: five rooms, sixteen zoom views and two close-ups on the
// fresh-start form, with its own record "Thimbleroot". A two-button lock, a
// swap board of twelve tiles, a ladder built in a close-up, a screw panel
// opened in two stages and a cage whose closing ends the level on "cong".
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level30 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kScrewDriver = 1,
  kBag,
  kSquare,
  kSword,
  kWoodenPiece1,
  kWoodenPiece2,
  kRope,
  kWoodenPieces,
  kEmptyCaste,
  kKey,
  kCutter,
  kCaste,
  kLadder,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addPuzzles(platform::Library& lib);

// The Screw Driver serves two targets and keeps its slot: each target's
// animation gives it back, or takes it out once both uses are done.
engine::KeepSlotUse screwDriver();

// Where level 30 leaves the fresh-start form: its title, instructions, Play
// and set-up clear the record; Play starts afresh after 200 ms; nothing
// writes "saved"; "zoom15" ends the level; play again passes "ll".
class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level30::tables()) {}
  void playfn() override;
  void markSaved() override {}  // the timer and the pick-ups write no "saved"
  void playagnfn() override;

 protected:
  void titleScene() override;
  void instructionsScene() override;
  void setUpScene() override;
  void sceneScript(const engine::Scene& scene) override;
};

platform::DisplayPtr makeRoot();

// The two-button lock's code, left and right, which the wall writing shows.
inline const std::vector<int> kLockCode = {4, 11};

}  // namespace level30
