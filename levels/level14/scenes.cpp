// Level 14's scene table. Frames 17 to 19 are the rooms, 20 to 50 the zoom
// views, frame F carrying "zoom" + (F - 19); zoom1..zoom26 have a button in
// the room their back arrow returns to, zoom27..zoom31 a button in another
// view of that room. Close-ups: the dolls' "iner1" 51, the test tubes'
// "iner3" 52, the clue paper's "iner2" 59 (it sets `clue_seen3`); "end" 65.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level14/level14.h"
#include "platform/symbols.h"

namespace level14 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::ZoomView;
using engine::childAt;
using engine::pickupChild;

using engine::decor;
// The button of a view with no spot in its room, standing in another view.
Child goTo(int zoom, double x = 600, double y = 400) {
  return childAt("Go_zoom" + std::to_string(zoom), "zoom" + std::to_string(zoom), x, y);
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      {1, 1, "Wardrobe", P::Wardrobe, {childAt("xjttkty_13", "wardrobe1"), goTo(27)}},
      {2, 1, "Tall wardrobe", P::Wardrobe, {childAt("xjttktycopy_210", "wardrobe2"), goTo(29)}},
      {3, 1, "Clothes cupboard", P::Cupboard, {childAt("xjttktycopy2_181", "wardrobe3")}},
      {4, 3, "Three-dial cabinet", P::Cabinet, {childAt("ae_234", "lock5")}},
      {5, 2, "Four-dial box", P::Box, {childAt("rstej_38", "lock2")}},
      {6, 1, "Dress chart", P::Poster, {childAt("Clue_dresses", "clue")}, 0, "order_seen"},
      {7, 1, "Note by the door", P::Note, {childAt("Clue_order1", "clue")}, 0, "clue_seen1"},
      {8, 3, "Button board", P::Keypad, {childAt("tjsrt_196", "order2")}},
      {9, 2, "Painting", P::Painting, {childAt("Clue_box", "clue")}, 0, "clue_seen2"},
      {10, 1, "Button board", P::Keypad, {childAt("zrhstjs_213", "order1")}},
      {11, 2, "Eight-dial chest", P::Chest, {childAt("dydy_186", "lock3")}},
      {12,
       2,
       "Blue panel",
       P::Keypad,
       {childAt("tjsrk_218", "bmc", kMidX, 200), pickupChild(10, 600, 380)},
       10},
      {13, 1, "Shelf", P::Shelf, {pickupChild(11)}, 11},
      {14, 3, "Corner", P::Plant, {decor(), goTo(28, 500), goTo(31, 620)}},
      {15, 1, "Switch", P::Switch, {childAt("tsjsrt_199", "switch")}},
      {16,
       3,
       "Screwed cabinet",
       P::Cabinet,
       {childAt("sjrt_45", "smc", 230, kMidY), childAt("Clue_order2", "clue", 540, 170)},
       0,
       "clue_seen4"},
      {17, 2, "Four-dial safe", P::Safe, {childAt("rstejcopy_42", "lock7")}},
      {18, 1, "Three-dial drawer", P::Drawer, {childAt("dydycopy_227", "lock6")}},
      {19, 2, "Window", P::Window, {decor()}},
      {20, 3, "Rug", P::Rug, {decor(), goTo(30)}},
      {21, 1, "Table", P::Table, {pickupChild(16)}, 16},
      {22, 2, "Desk", P::Desk, {pickupChild(17)}, 17},
      {23, 3, "Chained box", P::Box, {childAt("rae_239", "hmc")}},
      {24, 3, "Bench", P::Bench, {pickupChild(21)}, 21},
      {25, 3, "Red panel", P::Keypad, {childAt("raekrs_69", "amc")}},
      {26, 1, "Door lock", P::Keyhole, {childAt("DoorFrame", "doorMc")}},
      {27,
       1,
       "Game portals",
       P::Computer,
       {childAt("XCVVcopy2_254", "link1", 230, 200), childAt("XCVVcopy_253", "link2", 450, 200),
        childAt("dfcdcopy4_260", "link3", 230, 300), childAt("rrtcopy2_255", "link4", 450, 300)},
       0,
       "",
       false},
      {28, 3, "Old picture", P::Painting, {childAt("raecopy_249", "picture")}, 0, "", false},
      {29, 1, "Top shelf", P::Shelf, {decor()}, 0, "", false},
      {30, 3, "Under the rug", P::Rug, {decor()}, 0, "", false},
      {31, 3, "Corner shelf", P::Shelf, {decor()}, 0, "", false},
  };
  return rows;
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  using engine::makeScene;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 14"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) {
    Scene room = engine::viewRoom(16 + n, n, views());
    if (n == 3) room.children.push_back(childAt("tsjsr_242", "exitDoor", 610, 230));
    all.push_back(room);
  }
  for (auto& v : views()) all.push_back(engine::viewZoom(19 + v.zoom, v));
  all.push_back(engine::viewCloseup(51, 1, "Dolls", {childAt("rjstr_214", "picMc")}));
  all.push_back(engine::viewCloseup(52, 3, "Empty test tubes", {childAt("aew_265", "flaskMc")}));
  all.push_back(engine::viewCloseup(59, 2, "Clue Paper", {childAt("Clue_paper", "clue")}, "clue_seen3"));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, views(), tables().items);
  for (auto& v : views())
    if (!v.spot)
      engine::addSceneButton(lib, "Go_zoom" + std::to_string(v.zoom),
                             pictured(hotspot(104, 80, v.caption), v.picture));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_box", "Four-dial box (room 2)", {"2 4 3 1"});
  addCard(lib, "Clue_paper", "Eight-dial chest (room 2)", {"1 3 2 4 2 1 3 4"}, 320);
  const char* grid = "buttons:  1 2 3 / 4 5 6 / 7 8 9";
  addCard(lib, "Clue_order1", "Button board (room 1)", {grid, "tap 1st: 3, 2nd: 7, 3rd: 5, 4th: 1, 5th: 9"},
          420, 130);
  addCard(lib, "Clue_order2", "Button board (room 3)", {grid, "1st: 9, 2nd: 7, 3rd: 2, 4th: 6, 5th: 3"}, 260,
          130);
  // The doll's zones, each with the pictures of its two dresses.
  std::vector<std::string> lines;
  std::vector<Placement> pictures;
  const char* zoneNames[] = {"", "top zone", "middle zone", "bottom zone"};
  for (int z = 1; z <= 3; ++z) {
    std::string line = std::string(zoneNames[z]) + ":";
    for (auto& d : dresses())
      if (d.zone == z) line += std::string(" ") + d.colourName;
    lines.push_back(line);
  }
  for (std::size_t k = 0; k < dresses().size(); ++k) {
    const Dress& d = dresses()[k];
    std::string sym = "Clue_dress" + std::to_string(d.item);
    lib.add(sym,
            engine::stillShape(engine::itemPicture(tables().items[static_cast<std::size_t>(d.item)], 40)));
    pictures.push_back(place(sym, "dress" + std::to_string(d.item), 200 + 46.0 * static_cast<double>(k % 2),
                             -40 + 40.0 * (d.zone - 1), 1, 1, 2));
  }
  Symbol card = clipSymbol(pictured(clue(560, 200, "Dress the doll", lines), P::Dress), frames(1, pictures));
  card.make = [] {
    auto c = make<Clip>();
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return c;
  };
  lib.add("Clue_dresses", card);
}

}  // namespace level14
