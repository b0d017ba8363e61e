#pragma once
// Level 1: eight rooms joined by a chain of doors, fifty-six zoom views and
// twelve close-ups on the room-escape engine.
#include "engine/game_mc.h"
#include "engine/props/prop.h"
#include "engine/symbols.h"
#include "engine/tables.h"
#include "platform/clip.h"

namespace level01 {

// The level's tables: scenes, items, rules, flags.
const engine::LevelTables& tables();
std::vector<engine::Scene> scenes();
std::vector<engine::Item> items();
std::vector<engine::UseRule> rules();
std::vector<engine::Data::Flag> flags();

// The level's clips: props, locks, the tomato plate and the coin slot, and
// the scenes' pictures and buttons.
void addProps(platform::Library& lib);
void addLocks(platform::Library& lib);
void addPlate(platform::Library& lib);
void addSceneSymbols(platform::Library& lib);
// A card showing code `line`, added to `lib` as `symbol` and placed as the
// child "clue" on frames [from, to] of a clip.
platform::Placement codeCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
                             const std::string& line, int from, int to, platform::Point at, double w = 220,
                             double h = 90);

// A panel of `w` x `h` drawn as `picture`, in the picture's own colours.
platform::Look panelPicture(double w, double h, const std::string& caption, platform::Picture picture);

// A prop drawn as `picture`, with what each stretch of its frames shows said
// in a line under it: the picture shows the thing, the line the step.
struct Told {
  std::string caption;
  platform::Picture picture;
  int total;
  std::vector<engine::Span> parts;
  double w = 300, h = 200;
  platform::Point reward{0, -20};
};
engine::PropArt told(platform::Library& lib, const std::string& symbol, const Told& t);

class GameMc : public engine::GameMc {
 public:
  GameMc() : engine::GameMc(level01::tables()) {}
  // The tomato plate opens when each slot holds the tomato of its number and
  // the order on the wall has been seen.
  void FinFun1() override;
};

platform::DisplayPtr makeRoot();

// Where things stand in a zoom view or close-up.
constexpr double kMidX = 340, kMidY = 255;

}  // namespace level01
