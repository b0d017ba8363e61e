// Level 17's scene table. Rooms "main1" to "main3" are frames 17 to 19, the
// zoom views 20 to 50 (which label each frame carries is the table below),
// the close-ups "iner1" 58 and "iner2" 59 and the score 65. "zoom1" to
// "zoom27" have a button in the room their back arrow returns to; "zoom28"
// to "zoom31" hold nothing and no button leads to them.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level17/level17.h"
#include "platform/symbols.h"

namespace level17 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using View = engine::FramedView;

using engine::childAt;
using engine::decor;
using engine::pickupChild;
Child card(const std::string& symbol) { return childAt(symbol, "clue"); }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {20, {1, 1, "Five-dial box", P::Box, {childAt("aer_279", "lock1")}}},
      {21, {2, 1, "Four-dial safe", P::Safe, {childAt("Wegcopy_66", "lock2")}}},
      {22, {3, 1, "Note on the wall", P::Note, {card("Clue_five")}, 0, "clue_seen1"}},
      {28, {9, 1, "Mirror", P::Mirror, {childAt("vh7copy_216", "mirrorMc")}}},
      {31, {12, 1, "Ten buttons", P::Keypad, {childAt("dstnhryjns_256", "orderMc")}}},
      {35, {14, 1, "Painting", P::Painting, {card("Clue_third")}, 0, "clue2"}},
      {40, {27, 1, "The way out", P::Door, {childAt("YUY_300", "doorMc")}}},
      {42, {15, 1, "Calendar", P::Calendar, {card("Clue_lever2")}, 0, "aclue2"}},
      {47, {16, 1, "Button board", P::Board, {childAt("rytkdyuf_195", "puzzleMc")}}},
      {48, {28, 1, "Corner", P::Plant, {decor()}, 0, "", false}},
      // "main2"
      {24, {5, 2, "Cupboard", P::Cupboard, {childAt("arhcopy_171", "cupboard")}}},
      {26, {4, 2, "Shelf", P::Shelf, {pickupChild(4)}, 4}},
      {29, {8, 2, "Toolbox", P::Toolbox, {pickupChild(7)}, 7}},
      {33, {10, 2, "Sofa", P::Sofa, {pickupChild(9)}, 9}},
      {36, {17, 2, "Poster", P::Poster, {card("Clue_fourth")}, 0, "clue3"}},
      {38, {11, 2, "Desk", P::Desk, {pickupChild(11)}, 11}},
      {41, {18, 2, "Clock", P::Clock, {card("Clue_lever1")}, 0, "aclue1"}},
      {44, {13, 2, "TV", P::Tv, {childAt("wta_246", "tvMc")}}},
      {46, {29, 2, "Rug", P::Rug, {decor()}, 0, "", false}},
      // "main3"
      {23, {6, 3, "Star plate", P::Statue, {childAt("Symbol6copy6_211", "smc")}}},
      {25, {7, 3, "Keyhole box", P::Chest, {childAt("Wegcopy2_61", "kmc")}}},
      {27, {19, 3, "Little stand", P::Table, {childAt("aghrhethbtrhcopy_291", "holder")}}},
      {30, {20, 3, "Six-dial chest", P::Chest, {childAt("Symbol6copy7_252", "lock3")}}},
      {32, {21, 3, "Three-dial box", P::Box, {childAt("VYH_77", "lock4")}}},
      {34, {22, 3, "Five-dial cabinet", P::Cabinet, {childAt("aercopy2_233", "lock5")}}},
      {37, {23, 3, "Roller", P::Curtain, {childAt("ydkdty_187", "rollMc")}}},
      {39, {24, 3, "Four-dial safe", P::Safe, {childAt("ert_74", "lock6")}}},
      {43, {25, 3, "Bulb board", P::Board, {childAt("a4qh5e_175", "bulbMc")}}},
      {45, {26, 3, "Basket", P::Basket, {pickupChild(15)}, 15}},
      {49, {30, 3, "Window", P::Window, {decor()}, 0, "", false}},
      {50, {31, 3, "Fireplace", P::Fireplace, {decor()}, 0, "", false}},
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
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 17"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) {
    Scene room = engine::viewRoom(16 + n, n, zoomViews());
    // The way out plays here once the door is open; the third button's
    // picture stands in the room of its stand.
    if (n == 1) room.children.push_back(childAt("dgrryry4y5_87", "exitMc", 580, 220));
    if (n == 3) room.children.push_back(childAt("aghrhethbtrh_214", "buttonPic", 580, 220));
    all.push_back(room);
  }
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(viewCloseup(58, 1, "Clue Paper", {card("Clue_paper8")}, "clue1"));
  all.push_back(viewCloseup(59, 2, "Clue Paper", {card("Clue_paper11")}, "clue_seen5"));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  lib.add("Decor", platform::shapeSymbol(platform::label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_five", "Five-dial box (room 1)", {"2 3 5 4 1"});
  addCard(lib, "Clue_third", "Button board (room 1)", {"3rd: 2"});
  addCard(lib, "Clue_fourth", "Button board (room 1)", {"4th: 3"});
  addCard(lib, "Clue_lever1", "Five-dial cabinet (room 3)", {"3 8 5 _ _"});
  addCard(lib, "Clue_lever2", "Five-dial cabinet (room 3)", {"_ _ _ 10 6"});
  addCard(lib, "Clue_paper8", "Button board (room 1)", {"2nd: 1"});
  addCard(lib, "Clue_paper11", "Six-dial chest (room 3)", {"4 4 2 1 2 2"});
}

}  // namespace level17
