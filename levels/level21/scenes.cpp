// Level 21's scene table. Rooms "main1" to "main3" are frames 18 to 20, the
// zoom views 21 to 53 (which label each frame carries is the table below;
// frames 42, 47, 51 and 53 hold nothing), the close-ups "iner1" to "iner5"
// 54 to 58, the final view "zoom31" 60 and the score 67. Every view has a
// button in the room its back arrow returns to; "zoom29" answers only once
// the shark attempt has failed. Rooms 1 and 3 lead to each other; room 2 is
// reached through the door of "zoom20" and leads back to both.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level21/level21.h"
#include "platform/symbols.h"

namespace level21 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

// The shark pool's view carries the one label that is not "zoom" + a number.
constexpr int kPoolZoom = 3;
const std::string kPoolLabel = "zoom3a";

// Views place their children about their middle (engine::kViewMidX, kViewMidY).
using engine::childAt;
using engine::pickupChild;

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {21, {1, 1, "Egg box lock", P::Safe, {childAt("dial_puzzlesolved1", "dial_puzzlesolved1")}}},
      {22, {2, 1, "Mud patch", P::Mud, {childAt("mudMc", "mudMc")}}},
      {23, {4, 1, "Flower bed edge", P::FlowerBed, {pickupChild(kDigger)}, kDigger}},
      {24, {5, 1, "Tool rack", P::PegRack, {childAt("holder_hacksaw_taken", "holder_hacksaw_taken")}}},
      {26, {7, 1, "Log", P::Log, {pickupChild(kBug1)}, kBug1}},
      {27, {6, 1, "Old tree", P::Tree, {childAt("treeMc", "treeMc")}}},
      {28, {8, 1, "Sewing box", P::Box, {childAt("openable_open1", "openable_open1")}}},
      {29, {9, 1, "Well", P::Well, {childAt("waterMc", "waterMc")}}},
      {30, {13, 1, "Bin", P::Bucket, {pickupChild(kEmptyCan)}, kEmptyCan}},
      {31, {10, 1, "Plant", P::Plant, {childAt("rmc", "rmc")}}},
      {32, {11, 1, "Flower bed", P::FlowerBed, {childAt("woodMc", "woodMc")}}},
      {33, {12, 1, "Bug box", P::Box, {childAt("bugMc", "bugMc")}}},
      {34, {14, 1, "Scroll safe", P::Safe, {childAt("dial_puzzlesolved2", "dial_puzzlesolved2")}}},
      {35, {15, 1, "Grass", P::Grass, {pickupChild(kEgg2)}, kEgg2}},
      {36, {16, 1, "Sign", P::Board, {childAt("Clue_zoom16", "clue")}, 0, "clue_seen1"}},
      {37, {19, 1, "Nest", P::Nest, {childAt("eggMc", "eggMc")}}},
      {39, {20, 1, "Door", P::Door, {childAt("doorMc", "doorMc")}}},
      {41, {21, 1, "Lid", P::Box, {childAt("openable_open2", "openable_open2")}}},
      // "main2"
      {43,
       {kPoolZoom,
        2,
        "Shark pool",
        P::Pond,
        {childAt("sharkMc", "sharkMc", engine::kViewMidX, 200), childAt("ObjectSlot1", "o1", 190, 385),
         childAt("ObjectSlot2", "o2", 490, 385), childAt("ObjectDrop", "ohit", engine::kViewMidX, 385)}}},
      {44, {27, 2, "Cabinet", P::Cabinet, {childAt("fmc", "fmc")}}},
      {45, {28, 2, "Poster", P::Poster, {childAt("Clue_zoom28", "clue")}, 0, "clue_seen4"}},
      {46, {22, 2, "Scroll chest", P::Chest, {childAt("dial_puzzlesolved4", "dial_puzzlesolved4")}}},
      {48, {23, 2, "Shelf", P::Shelf, {pickupChild(kPot)}, kPot}},
      {49, {29, 2, "Trapdoor", P::Hatch, {childAt("openable_open5", "openable_open5")}}},
      {50, {26, 2, "Calendar", P::Calendar, {childAt("Clue_zoom26", "clue")}, 0, "clue_seen6"}},
      // "main3"
      {25, {17, 3, "Soft ground", P::Soil, {childAt("holeMc", "holeMc")}}},
      {38, {24, 3, "Wood pile", P::LogPile, {pickupChild(kAxe)}, kAxe}},
      {40, {18, 3, "Chest", P::Chest, {childAt("chestMc", "chestMc")}}},
      {52, {25, 3, "Lever box", P::Cabinet, {childAt("openable_open3", "openable_open3")}}},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

std::string pooled(const std::string& name) { return name == "zoom3" ? kPoolLabel : name; }

// Room n with its views' buttons and the buttons of the rooms it leads to.
Scene room(int n) {
  Scene s = engine::viewSpots(17 + n, n, zoomViews());
  for (auto& c : s.children) c.name = pooled(c.name);
  const std::vector<int> leads = n == 2 ? std::vector<int>{1, 3} : std::vector<int>{4 - n};
  double x = 560;
  for (int other : leads) {
    s.children.push_back(
        childAt("RoomButton" + std::to_string(other), "main" + std::to_string(other), x, 440));
    x += 100;
  }
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 21", 7, 17);
  for (int n = 1; n <= 3; ++n) all.push_back(room(n));
  for (auto& v : views()) {
    Scene s = engine::viewZoom(v.frame, v.view);
    s.label = pooled(s.label);
    all.push_back(s);
  }
  all.push_back(viewCloseup(54, 1, "Scroll",
                            {childAt("order_puzzlesolved3", "order_puzzlesolved3", engine::kViewMidX, 250)}));
  all.push_back(viewCloseup(55, 2, "Scroll", {childAt("dial_puzzlesolved5", "dial_puzzlesolved5")}));
  all.push_back(viewCloseup(56, 3, "Pot", {childAt("openable_open8", "openable_open8")}));
  all.push_back(viewCloseup(57, 4, "Box", {childAt("dial_puzzlesolved6", "dial_puzzlesolved6")}));
  all.push_back(viewCloseup(58, 5, "Gun", {childAt("gunMc", "gunMc")}));
  // Reached only when the last object is in; the final animation plays there.
  Scene last = makeScene(60, "zoom31", SceneKind::Zoom, "Out of the garden",
                         {childAt("exit_allobject_hitted", "exit_allobject_hitted")});
  last.stores = false;
  last.homeRoom = "main2";
  all.push_back(last);
  all.push_back(makeScene(67, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_zoom16", "Egg box lock (room 1)", {engine::codeText(kSignCode)}, 300, 130, P::Board);
  addCard(lib, "Clue_zoom28", "Scroll chest (room 2)", {engine::codeText(kPosterCode)}, 300, 130, P::Poster);
  addCard(lib, "Clue_zoom26", "Lock on the Box", {engine::codeText(kCalendarCode)}, 300, 130, P::Calendar);
}

}  // namespace level21
