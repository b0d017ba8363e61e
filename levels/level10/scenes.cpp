// Level 10's scene table. Frames 17 to 20 are the rooms ("main4" lies below
// "main1" and has a down arrow back to it), 21 to 50 the zoom views, 51 to
// 53 and 61 the close-ups, 65 the score. Each zoom view's button stands in
// the room its back arrow returns to, except "zoom3" to "zoom6", opened by
// the twins in "main1", and "zoom14", opened by the stone box in "main3".
// "main2" opens only through the opened lever gate and its twin.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level10/level10.h"
#include "platform/symbols.h"

namespace level10 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using View = engine::FramedView;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}
Child pickup(int item) { return engine::pickupChild(item, kMidX, kMidY); }
Child decor() { return at("Decor", "decor", kMidX, kMidY + 110); }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {21, {1, 1, "Game corner", P::Tv, {at("dfcdcopy_2", "link1", 240), at("gtrf_3", "link2", 440)}}},
      {22, {2, 1, "Corner", P::Shelf, {pickup(1)}, 1}},
      {23, {7, 1, "Work bench", P::Toolbox, {pickup(2)}, 2}},
      {24, {3, 1, "Tool gate", P::Door, {at("etdrtdtdtdt_247", "gateMc")}, 0, "", false}},
      {25, {4, 1, "Under the tool gate", P::Crate, {at("rhaaet_12", "wireMc")}, 0, "", false}},
      {26, {5, 1, "Lever niche", P::Hatch, {at("dtwetwetrewt_249", "leverMc")}, 0, "", false}},
      {27, {6, 1, "Lever gate", P::Door, {at("stkjrkcopy_251", "gateMc")}, 0, "", false}},
      {40, {27, 1, "Window", P::Window, {decor()}}},
      {41, {8, 1, "Note on the wall", P::Poster, {at("Clue_safe", "clue")}, 0, "clue_seen4"}},
      {48, {28, 1, "Bookcase", P::Bookcase, {decor()}}},
      // "main2"
      {28, {9, 2, "Painting", P::Painting, {at("Clue_picture", "clue")}, 0, "clue_seen1"}},
      {32, {10, 2, "Picture puzzle", P::Puzzle, {at("raerts_238", "picMc")}}},
      {33, {11, 2, "Shelf", P::Shelf, {pickup(10)}, 10}},
      {37, {12, 2, "Pedestal", P::Pillar, {pickup(14)}, 14}},
      {43, {13, 2, "Lamp stand", P::Lamp, {pickup(19)}, 19}},
      {44, {17, 2, "Stone slots", P::Slot, {at("sjstkrt_229", "dmc")}}},
      {46, {15, 2, "Four-dial safe", P::Safe, {at("sjsrtkcopy_224", "lock3")}}},
      // "main3"
      {30, {16, 3, "Five-dial box", P::Box, {at("rhstjsr_142", "lock1")}}},
      {31, {19, 3, "Poster", P::Poster, {at("Clue_box", "clue")}, 0, "clue_seen2"}},
      {34, {20, 3, "Rug", P::Rug, {pickup(11)}, 11}},
      {35, {14, 3, "Stone box", P::Box, {at("yeaeu_253", "boxMc")}, 0, "", false}},
      {39, {18, 3, "Holes in the floor", P::Hatch, {at("hdgdsgs_179", "holeMc")}}},
      {42, {21, 3, "Four-dial chest", P::Chest, {at("rhstjsrcopy_24", "lock2")}}},
      {45, {23, 3, "Bulb box", P::Lamp, {at("sjsrtk_148", "bcmc")}}},
      {49, {24, 3, "Fuse slot", P::Fuse, {at("Symbol100_170", "fmc")}}},
      {50, {25, 3, "Eight-dial lock", P::Safe, {at("sdfkcopy_159", "lock4")}}},
      // "main4"
      {29, {22, 4, "Crate", P::Crate, {at("rhnjs_169", "batteryMc")}}},
      {36, {29, 4, "Stool", P::Chair, {pickup(13)}, 13}},
      {38, {30, 4, "Small window", P::Window, {decor()}}},
      {47, {26, 4, "Final gate", P::Door, {at("haees_233", "finalMc")}}},
  };
  return rows;
}

// The rows as the engine's view table.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

using engine::makeScene;

// What stands in each room beside the buttons of its views.
std::vector<Child> roomProps(int n) {
  switch (n) {
    case 1:
      return {at("erjstgicopy_20", "toolTwin", 115, 345), at("ast_14", "nicheTwin", 340, 345),
              at("stkjrk_21", "gateTwin", 565, 345)};
    case 2:
      return {at("RoomButton1", "main1", 480, 440), at("RoomButton3", "main3", 600, 440)};
    case 3:
      return {at("gfdrgtsfser444_177", "boxMc1", 150, 345), at("rhstjsrsth_254", "holeMc2", 420, 345),
              at("RoomButton2", "main2", 610, 440)};
    default:
      return {};
  }
}

// The room composed from its view buttons, clear of its props.
Scene roomScene(int n) {
  Scene s = engine::viewSpots(16 + n, n, zoomViews());
  if (n == 4) {
    s.caption = "Room 4 (below room 1)";
    s.room = "main1";
  }
  if (n == 1) s.children.push_back(at("RoomButton4", "main4", 600, 250));
  for (auto& c : roomProps(n)) s.children.push_back(c);
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 10"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 4; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(engine::viewCloseup(51, 1, "Stick", {at("arecopy_257", "smc")}));
  all.push_back(engine::viewCloseup(52, 2, "Stones", {at("htk_261", "mmc")}));
  all.push_back(engine::viewCloseup(53, 3, "Joystick", {at("eaer_218", "bmc1")}));
  all.push_back(engine::viewCloseup(61, 4, "Clue Paper", {at("Clue_switches", "clue")}, "bulbclue_seen"));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  engine::addSceneButton(lib, "RoomButton4", button(110, 44, "Down to room 4", {}, engine::kButtonFace));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_safe", "Four-dial safe (room 2)", {"2 4 1 3"});
  addCard(lib, "Clue_box", "Five-dial box (room 3)", {"2 4 5 4 3"});
  addCard(lib, "Clue_switches", "The bulb box's switches",
          {"switch 1: CLOSED (off)", "switches 2, 3, 4: OPEN (on)", "bulb 1 dark, bulbs 2 to 4 lit"}, 380,
          170);
  // The picture puzzle's goal: three rows of four tiles.
  std::vector<Placement> goal;
  const int faces[] = {4, 4, 4, 3, 1, 4, 4, 4, 4, 4, 2, 4};
  for (int k = 0; k < 12; ++k) {
    std::string sym = "Clue_picture.face" + std::to_string(faces[k]);
    if (!lib.has(sym)) lib.add(sym, engine::stillShape(tileFace(faces[k], 50)));
    goal.push_back(place(sym, "t" + std::to_string(k + 1), -84 + (k % 4) * 56, -40 + (k / 4) * 56, 1, 1, 2));
  }
  Symbol card = clipSymbol(
      pictured(panel(300, 230, "The picture, as it should be", {}, engine::kPanelFace), P::Painting),
      frames(1, std::move(goal)));
  card.make = [] {
    auto c = make<Clip>();
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return c;
  };
  lib.add("Clue_picture", card);
}

}  // namespace level10
