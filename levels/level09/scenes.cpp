// Level 9's scene table. The zoom views stand on frames 20..54, each with its
// button in the room its back arrow returns to; the frame of each label is
// written once, in the table below. Close-ups: "iner1" 55, "iner3" 56,
// "iner4" 57 and the Clue Paper's "iner2" 67; the score "cong" 73.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

// A zoom view: its frame, its label's number, its room, what its button
// shows, what stands in it, the game clip pickup it arms and the clue flag it
// sets; the frame leads, as the table is read by frames.
struct View {
  int frame, zoom, room;
  std::string caption;
  P picture;
  std::vector<Child> children;
  int pickup = 0;
  std::string clue;
};

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return {symbol, name, x, y};
}
Child pickup(int item, double x = kMidX, double y = kMidY) {
  return at(engine::itemSymbol(item), "pt" + std::to_string(item), x, y);
}
Child card(const std::string& symbol) { return at(symbol, "clue"); }

// A card showing `lines`, added to `lib` as `symbol`; taps go through it.
void addCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
             std::vector<std::string> lines, double w = 300, double h = 150) {
  engine::addCard(lib, symbol, caption, std::move(lines), w, h, P::Note);
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // Room 1
      {20, 1, 1, "Three buttons", P::PushButton, {at("ar_240", "orderMc")}},
      {21, 2, 1, "Cabinet", P::Cabinet, {at("Symbol2copy13_272", "cabinet")}},
      {22, 4, 1, "Wall scratches", P::Board, {card("Clue_order")}, 0, "clue_seen1"},
      {25, 5, 1, "Safe", P::Safe, {at("Symbol70_276", "safeLock")}},
      {28, 6, 1, "Wall shelf", P::Shelf, {pickup(4)}, 4},
      {32, 11, 1, "Red skull stand", P::Pillar, {at("harehae_43", "smc1")}},
      {33, 12, 1, "Blue skull stand", P::Pillar, {at("harehaecopy_39", "smc2")}},
      {39, 15, 1, "Bone rack", P::Shelf, {at("rhaet_293", "bmc")}},
      {40, 16, 1, "Basket", P::Basket, {at("wtey_45", "pieceMc")}},
      {42, 17, 1, "Painting", P::Painting, {card("Clue_safe1")}, 0, "clue1"},
      {43, 19, 1, "Poster", P::Poster, {card("Clue_safe2")}, 0, "clue2"},
      {44, 21, 1, "Clock", P::Clock, {card("Clue_safe3")}, 0, "clue3"},
      {54, 33, 1, "Crown stand", P::Altar, {at("tuscopy_422", "crownMc")}},
      // Room 2
      {23, 7, 2, "Drawer", P::Drawer, {at("arcopy_32", "drawerLock")}},
      {26, 8, 2, "Note on the wall", P::Note, {card("Clue_box")}, 0, "clue_seen3"},
      {29, 9, 2, "Table", P::Table, {pickup(5)}, 5},
      {34, 13, 2, "Green skull stand", P::Pillar, {at("harehaecopy2_249", "smc3")}},
      {35, 18, 2, "Snake", P::Snake, {at("st_20", "snakeMc")}},
      {37, 22, 2, "Fireplace", P::Fireplace, {pickup(10)}, 10},
      {41, 23, 2, "Cigarette case", P::Box, {at("yaeyeu_304", "caseMc")}},
      {45, 24, 2, "Mirror", P::Mirror, {card("Clue_safe4")}, 0, "clue4"},
      {47, 26, 2, "Cup", P::Cup, {at("yae5u_259", "cupMc")}},
      {51, 27, 2, "Vase", P::Vase, {pickup(20)}, 20},
      {53, 28, 2, "Cupboard", P::Cupboard, {pickup(22)}, 22},
      // Room 3
      {24, 10, 3, "Note on the door", P::Note, {card("Clue_drawer")}, 0, "clue_seen2"},
      {27, 3, 3, "Gauge", P::Gauge, {at("egare_284", "gauge")}},
      {30, 25, 3, "Bench", P::Bench, {pickup(6)}, 6},
      {31, 14, 3, "Gold skull stand", P::Pillar, {at("harehaecopy4_251", "smc4")}},
      {36, 20, 3, "Statue", P::Statue, {at("eaeryu_255", "smc")}},
      {38, 29, 3, "Box", P::Box, {at("tsrsryk_290", "boxLock")}},
      {46, 31, 3, "Chest", P::Chest, {at("_6071935282copy_403", "chestMc")}},
      {48, 30, 3, "Four-latch case", P::Crate, {at("sprite9copy2_274", "caseLatch")}},
      {49, 32, 3, "Bookcase", P::Bookcase, {pickup(18)}, 18},
      {50, 34, 3, "Desk", P::Desk, {at("jsdtk_398", "deskLock")}},
      {52, 35, 3, "Trunk", P::Chest, {at("jsdtkcopy_417", "trunkLock")}},
  };
  return rows;
}

// The rows as the engine's view table.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = [] {
    std::vector<engine::ZoomView> out;
    for (auto& v : views())
      out.push_back({v.zoom, v.room, v.caption, v.picture, v.children, v.pickup, v.clue});
    return out;
  }();
  return rows;
}

Scene closeup(int frame, int n, const std::string& caption, std::vector<Child> children,
              const std::string& clue = "") {
  return engine::viewCloseup(frame, n, caption, std::move(children), clue);
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  all.push_back(engine::makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 9"));
  all.push_back(engine::makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(engine::makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) {
    all.push_back(engine::viewRoom(16 + n, n, zoomViews()));
    // The gauge moves in the room too.
    if (n == 3) all.back().children.push_back(at("egare_284", "gauge", 575, 230));
  }
  for (std::size_t i = 0; i < views().size(); ++i)
    all.push_back(engine::viewZoom(views()[i].frame, zoomViews()[i]));
  all.push_back(closeup(55, 1, "Wood", {at("ryqaeucopy_428", "woodMc")}));
  all.push_back(closeup(56, 3, "Book", {card("Clue_book")}));
  all.push_back(closeup(57, 4, "Jewel Box", {at("zczscszczsczsc_436", "boxMc")}));
  // The Clue Paper's close-up: the only scene that shows the desk's code.
  all.push_back(closeup(67, 2, "Clue Paper", {card("Clue_paper")}, "clue_seen5"));
  all.push_back(engine::makeScene(73, "cong", SceneKind::End, "The crown is home!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items);
  // Each code names the lock it opens, as the lock's own caption does.
  addCard(lib, "Clue_order", "Three buttons: press in this order", {"S1  S2  S2  S3  S1  S3"}, 420, 130);
  addCard(lib, "Clue_drawer", "Drawer", {"3 2 5 4"});
  addCard(lib, "Clue_box", "Box", {"3 4 1 2"});
  addCard(lib, "Clue_safe1", "Safe", {"dial 1:  2"});
  addCard(lib, "Clue_safe2", "Safe", {"dial 2:  3"});
  addCard(lib, "Clue_safe3", "Safe", {"dial 3:  4"});
  addCard(lib, "Clue_safe4", "Safe", {"dial 4:  1"});
  addCard(lib, "Clue_paper", "Desk", {"4 3 1 2"});
  addCard(lib, "Clue_book", "Trunk", {"4 5 7 9"});
}

}  // namespace level09
