// Level 18's scene table. Rooms "main1" to "main3" are frames 17 to 19, the
// zoom views 20 to 50 (which label each frame carries is the table below),
// the close-ups "iner1" to "iner10" 58 to 67 and the score 69. "zoom1" to
// "zoom25" have a button in the room their back arrow returns to; the six
// views "zoom26" to "zoom31" have none and hold nothing.
#include <algorithm>

#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;
using engine::childAt;
using engine::pickupChild;

using engine::decor;
View empty(int frame, int zoom, int room, const char* caption, P picture) {
  return {frame, {zoom, room, caption, picture, {decor()}, 0, "", false}};
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {20, {1, 1, "Cupboard", P::Cupboard, {childAt("_4AWcopy_58", "prop1")}}},
      {21, {2, 1, "Drawer", P::Drawer, {childAt("SRT_402", "prop2")}}},
      {22, {3, 1, "Chest", P::Chest, {childAt("_4AW_410", "prop3")}}},
      {26, {4, 1, "Three-dial safe", P::Safe, {childAt("arae_270", "lock1")}}},
      {27, {5, 1, "Rug", P::Rug, {pickupChild(3)}, 3}},
      {34, {6, 1, "Hat stand", P::PegRack, {pickupChild(10)}, 10}},
      {41, {7, 1, "Chair", P::Chair, {pickupChild(15)}, 15}},
      {46, {8, 1, "Wardrobe", P::Wardrobe, {childAt("AEWHr_64", "wardrobe")}}},
      empty(47, 26, 1, "Window", P::Window),
      empty(48, 27, 1, "Plant", P::Plant),
      // "main2"
      {25, {9, 2, "Four-dial box", P::Box, {childAt("raeat_411", "lock2")}}},
      {28, {10, 2, "Shelf", P::Shelf, {pickupChild(4)}, 4}},
      {30, {12, 2, "Sofa", P::Sofa, {pickupChild(6)}, 6}},
      {32, {11, 2, "Pot", P::Pot, {childAt("Symbol48_258", "potMc")}}},
      {35, {13, 2, "Table", P::Table, {pickupChild(11)}, 11}},
      {37, {14, 2, "Bed", P::Bed, {pickupChild(13)}, 13}},
      {38, {15, 2, "Painting", P::Painting, {childAt("Clue_lock5", "clue")}, 0, "clue_seen5"}},
      {40, {16, 2, "Three-dial chest", P::Chest, {childAt("wehar_426", "lock3")}}},
      {42, {17, 2, "Desk", P::Desk, {pickupChild(16)}, 16}},
      {44, {18, 2, "Basket", P::Basket, {pickupChild(18)}, 18}},
      // "main3"
      {23, {19, 3, "Four-dial cabinet", P::Cabinet, {childAt("rajekz_441", "lock4")}}},
      {24, {24, 3, "Cup", P::Cup, {childAt("raeh_450", "cupMc")}}},
      {29, {20, 3, "Four-dial drawer", P::Drawer, {childAt("rahar_449", "lock5")}}},
      {31, {21, 3, "Four-dial safe", P::Safe, {childAt("raehrae_279", "lock6")}}},
      {33, {22, 3, "Switch panel", P::Switch, {childAt("dtydykdyk_36", "panel")}}},
      {36, {23, 3, "Bench", P::Bench, {pickupChild(12)}, 12}},
      empty(39, 28, 3, "Bookcase", P::Bookcase),
      {43, {25, 3, "Vase", P::Vase, {pickupChild(17)}, 17}},
      empty(45, 29, 3, "Fireplace", P::Fireplace),
      empty(49, 30, 3, "Mirror", P::Mirror),
      empty(50, 31, 3, "Clock", P::Clock),
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// The T-shirts' close-up: once all four are held it counts as seen; each
// marker shows while its T-shirt has been taken.
void tshirts(engine::GameMc& g) {
  if (g.checkvariables(4, "tshirt_taken")) g.storeFlag("clue_seen2");
  for (int k = 1; k <= 4; ++k)
    if (auto* t = g.at("t" + std::to_string(k)))
      t->visible = engine::Data::flag("tshirt_taken" + std::to_string(k));
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 18"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) {
    Scene room = engine::viewRoom(16 + n, n, zoomViews());
    if (n == 2) {
      // The Pant's picture in this room is a clip of its own that hides it once taken.
      for (auto& c : room.children)
        if (c.name == "pt13") c = childAt("Symbol5copy4_240", "pantMc", c.x, c.y);
      std::erase(room.hides, 13);
    }
    all.push_back(room);
  }
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(viewCloseup(58, 1, "Shoe", {childAt("Symbol17copy2_471", "shoeMc")}));
  all.push_back(viewCloseup(59, 2, "Box", {childAt("arejcopy3_377", "boxMc")}));
  Scene shirts = viewCloseup(60, 3, "T-shirts", {childAt("Clue_tshirts", "clue", engine::kViewMidX, 150)});
  for (int k = 1; k <= 4; ++k)
    shirts.children.push_back(
        childAt("Mark_t" + std::to_string(k), "t" + std::to_string(k), 130 + 140.0 * (k - 1), 290));
  shirts.script = tshirts;
  all.push_back(shirts);
  all.push_back(viewCloseup(61, 4, "Clue Paper", {childAt("Clue_paper5", "clue")}, "clue1"));
  all.push_back(viewCloseup(62, 5, "Hand Bag", {childAt("sdjasd_478", "bagMc")}));
  all.push_back(viewCloseup(63, 6, "Puzzle", {childAt("Clue_puzzle", "clue")}, "clue2"));
  all.push_back(viewCloseup(64, 7, "Clue Paper", {childAt("Clue_paper7", "clue")}, "hint_seen"));
  all.push_back(viewCloseup(65, 8, "Man", {childAt("haercopy3_480", "manMc")}));
  all.push_back(viewCloseup(66, 9, "Clue Paper", {childAt("Clue_paper19", "clue")}, "clue_seen7"));
  all.push_back(viewCloseup(67, 10, "Document", {childAt("sdfedf_493", "doorMc")}));
  all.push_back(makeScene(69, "end", SceneKind::End, "You escaped!"));
  return all;
}

const std::vector<int>& switchesOn() {
  static const std::vector<int> on = {2, 3, 4, 5, 6, 8, 9, 11};
  return on;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_lock5", "Four-dial drawer (room 3)", {"9 4 7 6"});
  addCard(lib, "Clue_tshirts", "Four-dial box (room 2)", {"one digit per T-shirt, in its place"}, 460, 90);
  for (int k = 1; k <= 4; ++k) {
    std::string n = std::to_string(k);
    addCard(lib, "Mark_t" + n, "place " + n, {n}, 120, 110, P::TShirt);
  }
  addCard(lib, "Clue_paper5", "Three-dial chest (room 2)", {"1 3 _"});
  addCard(lib, "Clue_puzzle", "Three-dial chest (room 2)", {"_ _ 2"}, 260, 120, P::Puzzle);
  // The man as his clue paper shows him, in cap, tie, shirt and pant.
  std::vector<Placement> dressed;
  lib.add("Clue_paper7.man", engine::stillShape(engine::panelPicture(150, 190, "", P::Figure)));
  dressed.push_back(place("Clue_paper7.man", "man", 170, 0, 1, 1, 1));
  const double worn[][2] = {{-88, 40}, {-12, 30}, {-8, 64}, {48, 58}};  // y and size of each piece
  for (int k = 0; k < 4; ++k) {
    std::string sym = "Clue_paper7.piece" + std::to_string(k + 1);
    lib.add(sym, engine::stillShape(
                     engine::itemPicture(tables().items[static_cast<std::size_t>(10 + k)], worn[k][1])));
    dressed.push_back(
        place(sym, "piece" + std::to_string(k + 1), 170, worn[k][0], 1, 1, 2 + (k == 1 ? 1 : 0)));
  }
  Symbol card = clipSymbol(clue(520, 230, "Dress the man (his close-up)",
                                {"cap on his head,", "tie and shirt", "on his body,", "pant on his legs"}),
                           frames(1, dressed));
  card.make = [] {
    auto c = make<Clip>();
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return c;
  };
  lib.add("Clue_paper7", card);
  // The switch panel's pattern: all twelve, on or off.
  std::string line1, line2;
  for (int k = 1; k <= 12; ++k) {
    bool on = std::find(switchesOn().begin(), switchesOn().end(), k) != switchesOn().end();
    (k <= 6 ? line1 : line2) += (k == 1 || k == 7 ? "" : ", ") + std::to_string(k) + (on ? " on" : " off");
  }
  addCard(lib, "Clue_paper19", "Switch panel (room 3)", {line1, line2}, 520, 130, P::Switch);
}

}  // namespace level18
