// Level 12's scene table. Frames 17 to 19 are the rooms, 20 to 50 the zoom
// views, 55 to 59 and 62 the close-ups ("iner5", the light's Clue Paper, on
// 62), 65 the score. Each zoom view's button stands in the room its back
// arrow returns to, except "zoom26" (the button on the light in "main3") and
// "zoom29" to "zoom31", opened from a view of the same room.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level12/level12.h"
#include "platform/symbols.h"

namespace level12 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}
Child pickup(int item) { return engine::pickupChild(item, kMidX, kMidY); }
// A button in a view that opens the view `zoom`, which has none in its room.
Child goTo(const std::string& zoom) { return at("Go_" + zoom, zoom, 600, 400); }

const std::vector<engine::FramedView>& views() {
  static const std::vector<engine::FramedView> rows = {
      // "main1"
      {22, {1, 1, "Note by the door", P::Poster, {at("Clue_a", "clue")}, 0, "cluea"}},
      {20, {2, 1, "Two wheels", P::Wheel, {at("aws_232", "pairMc")}}},
      {21, {3, 1, "Four-dial box", P::Box, {at("aerr_111", "lock1")}}},
      {27, {4, 1, "Small cabinet", P::Cabinet, {at("ktykdtykcopy3_394", "cabMc")}}},
      {31, {5, 1, "Eight-dial safe", P::Safe, {at("aerrcopy2_116", "lock3")}}},
      {33, {6, 1, "Shelf", P::Shelf, {pickup(5), at("Symbol48_381", "web", kMidX, kMidY)}, 5}},
      {43, {7, 1, "Basket", P::Basket, {pickup(11)}, 11}},
      {39, {8, 1, "Drawer", P::Drawer, {at("ghjfgn_256", "drawMc"), goTo("zoom29")}}},
      {44, {9, 1, "Crate of five lids", P::Crate, {at("jsr_396", "crateMc")}}},
      {45,
       {29, 1, "Cupboard behind the drawer", P::Cupboard, {at("ghjfgncopy_127", "cupbMc")}, 0, "", false}},
      // "main2"
      {23, {10, 2, "Painting", P::Painting, {at("Clue_b", "clue")}, 0, "clueb"}},
      {25, {11, 2, "Poster", P::Poster, {at("Clue_d", "clue")}, 0, "clued"}},
      {32, {12, 2, "Table", P::Table, {pickup(4)}, 4}},
      {26, {13, 2, "Four-dial chest", P::Chest, {at("aerrcopy_246", "lock2")}}},
      {29, {14, 2, "Red lock", P::Padlock, {at("RED_260", "lock4")}}},
      {36, {15, 2, "Wardrobe", P::Wardrobe, {at("ghjfgncopy2_369", "wardMc")}}},
      {38, {16, 2, "Star board", P::Board, {at("aet_366", "starMc")}}},
      {41, {17, 2, "Desk", P::Desk, {at("_gi_258", "deskMc"), goTo("zoom30")}}},
      {48, {30, 2, "Button lock", P::Keypad, {at("ahaejate_370", "lock5")}, 0, "", false}},
      // "main3"
      {24, {18, 3, "Calendar", P::Calendar, {at("Clue_c", "clue")}, 0, "cluec"}},
      {28, {19, 3, "Mirror", P::Mirror, {at("Clue_246", "clue")}, 0, "clue_seen3"}},
      {30, {20, 3, "Dustbin", P::Bucket, {pickup(20)}, 20}},
      {34, {21, 3, "Rug", P::Rug, {pickup(6)}, 6}},
      {35, {22, 3, "Chair", P::Chair, {pickup(7), goTo("zoom31")}, 7}},
      {37, {23, 3, "Cracked wall", P::Fireplace, {at("djydrky_120", "wall")}}},
      {40, {24, 3, "Cup", P::Cup, {at("raehsej_130", "cupMc")}}},
      {42, {25, 3, "Three-dial lock", P::Safe, {at("rsrs_398", "lock6")}}},
      {47, {26, 3, "Behind the lamp", P::Lamp, {at("rydtrtrtr_386", "light2")}, 0, "", false}},
      {49, {27, 3, "Lock on the wall", P::Keyhole, {at("ytktydkcopy3_249", "lockMc")}}},
      {50, {28, 3, "Door", P::Door, {at("Symbol5copy9_387", "doorMc")}}},
      {46, {31, 3, "Under the chair", P::Chair, {pickup(14)}, 14, "", false}},
  };
  return rows;
}

// The rows as the engine's view table.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

using engine::makeScene;

// The room composed from its view buttons; "main3" also holds the light.
Scene roomScene(int n) {
  Scene s = engine::viewSpots(16 + n, n, zoomViews());
  double x = 480;
  for (int other = 1; other <= 3; ++other)
    if (other != n) {
      s.children.push_back(at("RoomButton" + std::to_string(other), "main" + std::to_string(other), x, 440));
      x += 110;
    }
  if (n == 3) s.children.push_back(at("hsaecopy_378", "lightMc", 200, 340));
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 12"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(engine::viewCloseup(55, 1, "Clue Paper (dustbin)", {at("Clue_116", "clue")}));
  all.push_back(engine::viewCloseup(56, 2, "Shoe", {at("ahaet_266", "shoeMc")}));
  all.push_back(engine::viewCloseup(57, 3, "Broken Knife", {at("Symbol22copy_374", "kmc")}));
  all.push_back(engine::viewCloseup(58, 4, "Paper", {at("Clue_paper", "clue")}));
  all.push_back(engine::viewCloseup(59, 6, "Box", {at("Clue_box", "clue")}));
  Scene iner5 = engine::viewCloseup(62, 5, "Clue Paper (light)", {at("Clue_398", "clue")}, "clue_seen7");
  all.push_back(iner5);
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  for (const char* z : {"zoom29", "zoom30", "zoom31"})
    engine::addSceneButton(lib, std::string("Go_") + z, pictured(hotspot(130, 50, "Further in"), P::Gap));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_a", "Two wheels (room 1): a pair", {"wheel 1: 3   wheel 2: 5"});
  addCard(lib, "Clue_b", "Two wheels (room 1): a pair", {"wheel 1: 2   wheel 2: 4"});
  addCard(lib, "Clue_c", "Two wheels (room 1): a pair", {"wheel 1: 1   wheel 2: 3"});
  addCard(lib, "Clue_d", "Two wheels (room 1): a pair", {"wheel 1: 4   wheel 2: 6"});
  addCard(lib, "Clue_246", "Four-dial chest (room 2)", {"4 1 3 2"});
  addCard(lib, "Clue_116", "Eight-dial safe (room 1)", {"7 6 5 8 1 7 3 5"});
  addCard(lib, "Clue_398", "Three-dial lock (room 3)", {"2 1 3"});
  addCard(lib, "Clue_paper", "An old paper", {"Nothing but scribbles."});
  addCard(lib, "Clue_box", "A small box", {"Empty. Keep it anyway."});
}

}  // namespace level12
