#pragma once
// Level 20: eight rooms in a chain of doors, fifty-four zoom views and the
// Apple's close-up on the room-escape engine; a gauge box, a weight holder,
// a screw panel, a button panel with dials, a TV, a tile swap, four bulbs with
// their light switches, a drawing board and nine dial locks.
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level20 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kKey1 = 1,
  kButton1,
  kButton2,
  kButton3,
  kKey2,
  kWeight1,
  kWeight2,
  kWeight3,
  kWeight4,
  kKey3,
  kKnife,
  kApple,
  kScrewDriver1,
  kScrewDriver2,
  kKey4,
  kButton4,
  kButton5,
  kButton6,
  kButton7,
  kKey5,
  kRemote,
  kKey6,
  kMagnifier,
  kKey7,
  kBulb1,
  kBulb2,
  kBulb3,
  kBulb4,
  kPencil1,
  kPencil2,
  kPencil3,
  kPencil4,
  kButton8,
  kHandle,
  kBook,
  kCluePaper,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addDoors(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addBox(platform::Library& lib);
void addTv(platform::Library& lib);
void addSwitches(platform::Library& lib);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level20::tables()) {}
};

platform::DisplayPtr makeRoot();

// The gauge box's timing: each gauge shows a frame for this many ticks.
constexpr int kGaugeFrames = 8, kGaugeTicks = 6;
// Where each gauge starts whenever the timing stage shows.
constexpr int kGaugeStart[] = {1, 4, 7};

// The codes the locks check, each written once: the lock rows and the clue art take them from here.
inline const std::vector<int> kNoteCode = {2, 5, 8, 10};   // room 1's lock, on the note
inline const std::vector<int> kAppleCode = {7, 4, 6, 9};   // inside the cut apple
inline const std::vector<int> kPosterCode = {3, 2, 4, 1};  // room 3's chest, on the poster
inline const std::vector<int> kWeightCode = {4, 5, 2, 3};  // the full weight holder, a digit a place
inline const std::vector<int> kPanelCode = {4, 3, 2, 1};   // the button panel, over its sockets
// Two dials for each sign, in this order: the chart gives the order, the reveals the pairs.
inline const std::vector<std::string> kSymbolSigns = {"sun", "moon", "star", "tree"};
inline const std::vector<int> kSymbolCode = {2, 6, 5, 9, 2, 1, 4, 3};
// The tile swap's faces in the order it wants, told by the glass case.
struct TileFace {
  platform::Picture picture;
  const char* name;
};
inline const std::vector<TileFace> kTileFaces = {{platform::Picture::Star, "star"},
                                                 {platform::Picture::Heart, "heart"},
                                                 {platform::Picture::Leaf, "leaf"},
                                                 {platform::Picture::Fish, "fish"},
                                                 {platform::Picture::Bird, "bird"}};
inline const std::vector<int> kTileCode = {7, 5, 9};        // inside the tile panel
inline const std::vector<int> kCoverCode = {4, 6, 8, 10};   // under the cover
inline const std::vector<int> kBulbCode = {5, 2, 3, 4};     // the lit bulbs, in socket order
inline const std::vector<int> kPencilCode = {2, 5, 3, 4};   // room 8's drawer, on the note
inline const std::vector<int> kDrawingCode = {2, 4, 6, 8};  // the drawings, in board order

}  // namespace level20
