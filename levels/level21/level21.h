#pragma once
// Level 21: three rooms, twenty-nine zoom views and five close-ups on the
// room-escape engine; a garden of item chains, five dial locks, a 26-button
// order puzzle, a gun loaded in its close-up and a shark in its pool that is
// shot (or, after two misses, bombed) before the last two objects go in.
#include <vector>

#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level21 {

// The items by their id, the row of items.cpp that describes each; rules,
// props and scenes name an item by these.
enum ItemId : int {
  kDigger = 1,
  kPaddle,
  kBug1,
  kHacksaw,
  kBug2,
  kScissor,
  kEmptyCan,
  kWaterFilledCan,
  kFlower1,
  kFlower2,
  kFlower3,
  kFlower4,
  kEgg1,
  kBug3,
  kEgg2,
  kEgg3,
  kAxe,
  kWorm,
  kEgg4,
  kKey1,
  kScroll1,
  kGun,
  kScroll2,
  kPot,
  kBox,
  kBomb,
  kKey2,
  kBullet1,
  kBullet2,
  kLoadedGun,
  kMeat,
};

const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

void addSceneSymbols(platform::Library& lib);
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addShark(platform::Library& lib);

// The shark's window: a shot counts while the swimming shark shows these frames.
constexpr int kWindowFirst = 80, kWindowLast = 110;
constexpr int kSwimFrames = 120;

// The codes the locks check, each written once: the lock rows and the clue art take them from here.
inline const std::vector<int> kSignCode = {5, 3, 4, 2};       // the egg box lock, on the sign
inline const std::vector<int> kBugBoxCode = {1, 6, 9, 6};     // the Scroll safe, in the full bug box
inline const std::vector<int> kPosterCode = {8, 3, 2, 1};     // the Scroll chest, on the poster
inline const std::vector<int> kCalendarCode = {9, 5, 8, 10};  // the Box's lock, on the calendar
inline const std::vector<int> kLeverCode = {1, 3, 4, 2};      // the green Scroll's lock, by the lever

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level21::tables()) {}
  // Shots fired in the shark pool since play started (never stored).
  int bulletCount = 0;
  void startgame() override;

 protected:
  void setUpScene() override;
};

platform::DisplayPtr makeRoot();

}  // namespace level21
