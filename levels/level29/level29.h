#pragma once
// Level 29: five rooms, twenty-four zoom views and three close-ups on the
// fresh-start form of the room-escape engine (every game starts in "main1"
// with an empty column; the record is written, never read). Rooms "main3"
// to "main5" lie behind the symbol door and the key door; the ghost of
// "main5" ends the level on "cong" once it holds the Chain and the Scroll.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level29 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kStand = 1,
  kSymbolPiece1,
  kChisel,
  kButton1,
  kButton2,
  kButton3,
  kButton4,
  kSymbolPiece2,
  kRedButton1,
  kFlower1,
  kFlower2,
  kFlower3,
  kFlower4,
  kKey,
  kPot,
  kSkull,
  kChain,
  kCandle,
  kSkeleton,
  kScroll,
  kSymbol,
  kRedButton2,
  kCluePaper,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
// The level's own puzzles: the dig spots and the ring of "zoom24".
void addDigSpots(platform::Library& lib);
void addRing(platform::Library& lib);
void addSymbolAssembly(platform::Library& lib);

// The ring of "zoom24": place 1 is the centre, 2 to 9 the ring in order.
// `firstarr` gives each place's neighbours in the order they are tried,
// `stoparr` the face each place shows on entry (1: empty).
struct RingBoard {
  static const std::vector<std::vector<int>>& firstarr();
  static const std::vector<int>& stoparr();
  // A tap on place `p` of `faces` (index 1..9): the piece moves into the
  // first neighbour that is empty; false when nothing moved.
  static bool tap(std::vector<int>& faces, int p);
  // Every place k shows face k.
  static bool solved(const std::vector<int>& faces);
};

// The game clip: the fresh-start engine plus the handlers of the three dig
// spots. `c(k)` wires the dig spot `mv`k while its Flower is not taken and
// unwires it once it is; a tap plays the spot on to its next rest frame.
class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level29::tables()) {}
  void c(int k);
  void c1() { c(1); }
  void c2() { c(2); }
  void c3() { c(3); }
};

platform::DisplayPtr makeRoot();

// The skeleton lock's code, one face to a bone (skull, ribs, legs), and what
// a bone's frames show; the Clue paper tells it.
inline const std::vector<int> kSkeletonCode = {2, 2, 2};
inline const std::vector<std::string> kBoneFaces = {"up", "right", "down", "left"};
// The dig spots' rest frames; the last offers the Flower.
inline constexpr int kDigRests[] = {1, 7, 18, 28, 39, 47, 58, 66, 77, 91};
inline constexpr int kDigLast = 91;

}  // namespace level29
