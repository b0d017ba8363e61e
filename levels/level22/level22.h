#pragma once
// Level 22: fifteen rooms behind one door, twenty-three zoom views and four
// close-ups on the lean form of the room-escape engine (the title reads
// nothing, Play always starts afresh, play again goes through the level
// root). Six dial locks, one of them nine switches, four clue pieces that make
// the last code and a sliding puzzle that ends the level on "cong".
#include <vector>

#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level22 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kAxe = 1,
  kMushroom,
  kKey1,
  kKey2,
  kLetter,
  kCluePiece1,
  kScrewDriver,
  kBucket,
  kWaterBucket,
  kBall,
  kCluePiece2,
  kCluePiece3,
  kLighter,
  kMagnet,
  kShovel,
  kCluePiece4,
  kCLueCard,
  kMask1,
  kCluePaper,
  kMask2,
  kMask3,
  kButton,
  kMask4,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addSlidingPuzzle(platform::Library& lib);
// The sliding puzzle's goal, drawn small for the Card's close-up.
void addSlidingGoal(platform::Library& lib, const std::string& symbol);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level22::tables()) {}
};

platform::DisplayPtr makeRoot();

// The codes the locks check, each written once: the lock rows and the clue art take them from here.
inline const std::vector<int> kNoteCode = {2, 10, 1, 7};    // room 3's safe, on the note
inline const std::vector<int> kBallCode = {2, 3, 4, 5, 6};  // the box, on the Ball
inline const std::vector<int> kSplitCode = {6, 2, 4, 3,
                                            5};  // the chest: the poster's three, the painting's two
inline const std::vector<int> kCalendarCode = {1, 3, 1, 4, 3, 2};  // the six-dial safe, on the calendar
inline const std::vector<int> kPiecesCode = {10, 8, 4, 4};         // the exit chest, a digit a clue piece
inline const std::vector<int> kSwitchCode = {2, 3, 3, 3, 3, 2, 2, 2, 3};  // the nine switches, in the Letter

}  // namespace level22
