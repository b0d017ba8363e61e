// Level 15's scene table. Rooms "main1" to "main3" are frames 15 to 17, the
// zoom views 18 to 48 (which label each frame carries is the table below),
// the close-ups "iner1" to "iner6" 56 to 61 and the score 63. "zoom1" to
// "zoom23" have a button in the room their back arrow returns to; "zoom24"
// to "zoom31" open from a button in another view of the same room.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level15/level15.h"
#include "platform/symbols.h"

namespace level15 {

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
using engine::decor;
// The button of a view with no spot in its room.
Child beyond(int zoom, double x) {
  return at("Spot_zoom" + std::to_string(zoom), "zoom" + std::to_string(zoom), x, 355);
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {18, {2, 1, "Hole in the wall", P::Hatch, {at("areet_19", "holeMc")}}},
      {19, {1, 1, "Doll safe", P::Safe, {at("VYH_23", "lock1")}}},
      {21, {4, 1, "Cupboard", P::Cupboard, {at("Symbol2copy11_303", "cupboard")}}},
      {26, {25, 1, "Poster", P::Poster, {at("arjcopy2_13", "link")}, 0, "", false}},
      {27, {7, 1, "Rug", P::Rug, {pickup(7)}, 7}},
      {36, {8, 1, "Window", P::Window, {decor(), beyond(24, 200), beyond(25, 480)}}},
      {38, {24, 1, "Window sill", P::Plant, {decor()}, 0, "", false}},
      {40, {10, 1, "Chair", P::Chair, {pickup(18)}, 18}},
      {45, {22, 1, "Doll stand", P::DisplayCase, {at("raher_418", "dollMc")}}},
      {46, {23, 1, "The way out", P::Door, {at("srtjytdj_321", "lmc")}}},
      // "main2"
      {20, {11, 2, "Shelf", P::Shelf, {pickup(1), beyond(26, 160), beyond(27, 340), beyond(28, 520)}, 1}},
      {24, {3, 2, "Hiding place", P::Cabinet, {at("rhe_369", "lmc")}}},
      {25, {12, 2, "Number safe", P::Safe, {at("aetyr_305", "lock2")}}},
      {28, {26, 2, "Top shelf", P::Shelf, {pickup(8)}, 8, "", false}},
      {29, {14, 2, "Three-dial box", P::Box, {at("tjdy__89", "lock3")}}},
      {32, {15, 2, "Table", P::Table, {pickup(12)}, 12}},
      {35, {16, 2, "Painting", P::Painting, {at("Clue_box1", "clue")}, 0, "clue_seen5"}},
      {37, {17, 2, "Calendar", P::Calendar, {at("Clue_box2", "clue")}, 0, "clue_seen6"}},
      {39, {27, 2, "Clock", P::Clock, {decor()}, 0, "", false}},
      {42, {28, 2, "Vase", P::Vase, {decor()}, 0, "", false}},
      // "main3"
      {22, {6, 3, "Lamp", P::Lamp, {at("tjrs_309", "lampMc")}}},
      {23, {5, 3, "Bench", P::Bench, {pickup(4), beyond(29, 160), beyond(30, 340), beyond(31, 520)}, 4}},
      {30, {9, 3, "Basket", P::Basket, {pickup(10)}, 10}},
      {31, {13, 3, "Sofa", P::Sofa, {pickup(11)}, 11}},
      {33, {18, 3, "Paper box", P::Box, {at("tjdy_copy_73", "lock4")}}},
      {34, {19, 3, "Six-dial chest", P::Chest, {at("raetj_344", "lock5")}}},
      {41, {20, 3, "Button panel", P::Keypad, {at("ghar_371", "lock6")}}},
      {43, {21, 3, "Dial with OK", P::Safe, {at("awhasecopy5_395", "lock7")}}},
      {44, {29, 3, "Bookcase", P::Bookcase, {decor()}, 0, "", false}},
      {47, {30, 3, "Fireplace", P::Fireplace, {decor()}, 0, "", false}},
      {48, {31, 3, "Mirror", P::Mirror, {decor()}, 0, "", false}},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 15"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(14, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) {
    Scene room = engine::viewRoom(14 + n, n, zoomViews());
    if (n == 1) {
      // The clue paper lies in the room itself.
      room.children.push_back(engine::pickupChild(20, 600, 330));
      room.pickups.push_back(20);
    }
    all.push_back(room);
  }
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(viewCloseup(56, 1, "Number Plate", {at("tz_446", "pmc")}));
  all.push_back(viewCloseup(57, 2, "Clue Paper", {at("Clue_paper21", "clue")}, "clue_seen3"));
  all.push_back(viewCloseup(58, 3, "Clue Paper", {at("Clue_paper16", "clue")}, "clue_seen7"));
  all.push_back(viewCloseup(59, 4, "Piggy Bank", {at("are_315", "pigMc")}));
  all.push_back(viewCloseup(60, 5, "Clue Paper", {at("Clue_paper20", "clue")}, "clue_seen4"));
  // The Clue Box is never given, so nothing leads here.
  all.push_back(viewCloseup(61, 6, "Clue Box", {at("Decor", "decor")}, "clue_seen5a"));
  all.push_back(makeScene(63, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  for (auto& v : zoomViews())
    if (!v.spot) engine::addSpotButton(lib, v);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_box1", "Three-dial box (room 2)", {"dial 1: 3", "dial 2: 4", "dial 3: ?"});
  addCard(lib, "Clue_box2", "Paper box (room 3)", {"6 4 5"});
  addCard(lib, "Clue_paper21", "Dial with OK (room 3)", {"turn the dial to 4, then OK"});
  addCard(lib, "Clue_paper16", "Six-dial chest (room 3)", {"3 2 1 3 2 1"});
  addCard(lib, "Clue_paper20", "Button panel (room 3)", {"4 5 3 6 2 1", "2 5 1 4 6 3"}, 300, 140);
}

}  // namespace level15
