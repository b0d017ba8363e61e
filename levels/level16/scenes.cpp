// Level 16's scene table. Rooms "main1" to "main3" are frames 13 to 15, the
// zoom views 16 to 46 (which label each frame carries is the table below),
// the close-ups "iner1" to "iner8" 47 to 54 and the score 62. Every view the
// way out needs has a button in the room its back arrow returns to, except
// "zoom24" (its button is on the exit door) and "zoom10" (its button stands
// beside the ladder's place and opens the view only once the ladder is up).
// Room "main2" is reached only through the door in "main1".
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level16/level16.h"
#include "platform/symbols.h"

namespace level16 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;
using engine::decor;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}
Child pickup(int item) { return engine::pickupChild(item, kMidX, kMidY); }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {21, {1, 1, "Wall safe", P::Safe, {at("Symbol46_224", "lock5")}}},
      {22, {2, 1, "Dining table", P::Table, {at("Symbol26_211", "dmc")}}},
      {25, {3, 1, "Tall shelf", P::Shelf, {pickup(8)}, 8}},
      {28, {4, 1, "Rug", P::Rug, {pickup(9)}, 9}},
      {39, {7, 1, "Wall clock", P::Clock, {at("Clue_clock", "clue")}, 0, "clue_seen6"}},
      {43, {5, 1, "Wooden crate", P::Crate, {at("Symbol8_56", "hmc")}}},
      {44, {25, 1, "Window", P::Window, {decor()}, 0, "", false}},
      // "main2"
      {16, {6, 2, "Wall drawer", P::Drawer, {at("hjdhj_194", "dmc")}}},
      {18, {8, 2, "Kitchen shelf", P::Shelf, {pickup(1)}, 1}},
      {23, {10, 2, "High box", P::Box, {at("ikbl_286", "box")}, 0, "", false}},
      {26, {11, 2, "Three buttons", P::Keypad, {at("Symbol18copy2_257", "order")}}},
      {27, {12, 2, "Bed", P::Bed, {pickup(23)}, 23}},
      {30, {13, 2, "Cabinet", P::Cabinet, {at("yuv_172", "cab")}}},
      {35, {14, 2, "Painting", P::Painting, {at("Clue_order", "clue")}, 0, "clue_seen7"}},
      {32, {26, 2, "Bookcase", P::Bookcase, {decor()}, 0, "", false}},
      {33, {27, 2, "Plant", P::Plant, {decor()}, 0, "", false}},
      // "main3"
      {17, {15, 3, "Puzzle board", P::Board, {at("Symbol1copy17_175", "puzzleMc")}}},
      {19, {16, 3, "Dice drawer", P::Drawer, {at("szjhsrt_185", "drawMc")}}},
      {20, {17, 3, "Chair", P::Chair, {pickup(3)}, 3}},
      {29, {18, 3, "Sofa", P::Sofa, {pickup(10)}, 10}},
      {31, {19, 3, "Basket", P::Basket, {pickup(12)}, 12}},
      {34, {20, 3, "Desk", P::Desk, {pickup(24)}, 24}},
      {40, {21, 3, "Fireplace", P::Fireplace, {pickup(17)}, 17}},
      {24, {22, 3, "Mirror", P::Mirror, {decor()}}},
      {36, {23, 3, "Vase", P::Vase, {decor()}}},
      {37, {24, 3, "Door lock", P::Keyhole, {at("YUYcopy3_280", "doorMc")}, 0, "", false}},
      {38, {28, 3, "Lamp", P::Lamp, {decor()}, 0, "", false}},
      {41, {29, 3, "Curtain", P::Curtain, {decor()}, 0, "", false}},
      {42, {30, 3, "Fan", P::Fan, {decor()}, 0, "", false}},
      {45, {31, 3, "Aquarium", P::Aquarium, {decor()}, 0, "", false}},
      {46, {9, 3, "Barrel", P::Barrel, {decor()}, 0, "", false}},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

Child roomButton(int n, double x) {
  return at("RoomButton" + std::to_string(n), "main" + std::to_string(n), x, 440);
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 16"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(12, "game", SceneKind::SetUp, "Getting ready..."));

  Scene main1 = engine::viewSpots(13, 1, zoomViews());
  main1.children.push_back(at("Symbol29copy4_27", "door", 560, 230));
  main1.children.push_back(roomButton(3, 560));
  all.push_back(main1);

  Scene main2 = engine::viewSpots(14, 2, zoomViews());
  main2.children.push_back(at("Ladder_place", "lhit", 560, 283));
  main2.children.push_back(at("Ladder_up", "lmc", 560, 283));
  main2.children.push_back(at("Spot_zoom10", "zoom10", 560, 150));
  main2.children.push_back(roomButton(1, 460));
  main2.children.push_back(roomButton(3, 580));
  // The ladder stands in its place once it is set up.
  main2.script = [](engine::GameMc& g) {
    if (platform::DisplayObject* lmc = g.at("lmc")) lmc->visible = engine::Data::flag("ladder_hitted");
  };
  all.push_back(main2);

  Scene main3 = engine::viewSpots(15, 3, zoomViews());
  main3.children.push_back(at("YUYcopy2_209", "exitDoor", 570, 220));
  main3.children.push_back(roomButton(1, 570));
  all.push_back(main3);

  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(viewCloseup(47, 1, "Dirty Plate",
                            {at("vhdk_283", "plateMc", 180), at("Symbol24copy3_41", "lock1", 500)}));
  all.push_back(viewCloseup(48, 2, "Crushed Paper", {at("jvvd_218", "lock2")}));
  all.push_back(viewCloseup(49, 3, "Suitcase", {at("Symbol39_163", "boxMc")}));
  all.push_back(viewCloseup(50, 4, "Badge", {at("Symbol1copy18_186", "badgeMc")}));
  all.push_back(viewCloseup(51, 5, "Balloon", {at("balloon_221", "balloonMc")}));
  all.push_back(viewCloseup(52, 6, "Clue Paper",
                            {at("gdjg_289", "cmc", 175, 185), at("Symbol16copy_231", "lock3", 455, 290)}));
  all.push_back(viewCloseup(53, 7, "Wooden Clock", {at("Symbol48_291", "lock4")}));
  all.push_back(viewCloseup(54, 8, "Pot", {at("Symbol5copy12_228", "potMc")}));
  all.push_back(makeScene(62, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  // The high box's button stands beside the ladder's place, not in the grid.
  engine::addSceneButton(lib, "Spot_zoom10", pictured(hotspot(104, 80, "High box"), P::Box));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // Where the ladder goes: its outline, pale, as the board shows its pieces'.
  Look ladder = pictured(hotspot(120, 150, "Where the ladder stands"), P::Ladder);
  ladder.swatches = {0xD8CBB8};
  lib.add("Ladder_place", shapeSymbol(ladder));
  lib.add("Ladder_up", engine::stillShape(engine::itemPicture(tables().items[8], 150)));
  addCard(lib, "Clue_clock", "Wooden clock: set its hands", {"4 3"});
  addCard(lib, "Clue_order", "Three buttons (room 2)", {"2 1 3 1 2 1 3 2"});
}

}  // namespace level16
