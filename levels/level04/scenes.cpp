// Level 4's scene table. Zoom frame F (20..48) carries "zoom" + (F - 19), with
// a hotspot in the room its back arrow returns to; frames 49 and 50 carry
// "zoom30" and "zoom31", have none and hold nothing. Close-ups are frames 58..63.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level04/level04.h"
#include "platform/symbols.h"

namespace level04 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::roomLabel;
using engine::zoomLabel;

using View = engine::ZoomView;

using engine::childAt;
using engine::decor;
using engine::pickupChild;
Child card(const std::string& symbol, double x = engine::kViewMidX, double y = engine::kViewMidY) {
  return childAt(symbol, "clue", x, y);
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // Room 1.
      {1, 1, "Drawer", P::Drawer, {childAt("Symbol20copy_30", "drawer")}},
      {2, 1, "Wall panel", P::Hatch, {childAt("ZXZXAXX_24", "panel")}},
      {3, 1, "Four-dial safe", P::Safe, {childAt("Symbol21copy_34", "lock1")}},
      {4, 1, "Toy box", P::Box, {childAt("Symbol25copy_169", "toybox")}},
      {5,
       1,
       "Screwed plate",
       P::Board,
       {childAt("Symbol1copy25_37", "smc", engine::kViewMidX + 60), pickupChild(kCrushedPaper, 110, 330)},
       kCrushedPaper},
      {6, 1, "Small lock box", P::Box, {childAt("Symbol24copy_172", "dmc1")}},
      {7, 1, "Cabinet", P::Cabinet, {childAt("Symbol3copy14_299", "cabinet")}},
      {16, 1, "Rug", P::Rug, {pickupChild(kSymbol1)}, kSymbol1},
      {21, 1, "Cupboard", P::Cupboard, {childAt("Symbol35copy_192", "cupboard")}},
      {25, 1, "Calendar", P::Calendar, {card("Clue_balldials")}, 0, "aclue2"},
      {26, 1, "Painting", P::Painting, {card("Clue_tiles12")}, 0, "bclue1"},
      {27, 1, "Poster", P::Poster, {card("Clue_tiles34")}, 0, "bclue2"},
      // Room 2.
      {8, 2, "Basket", P::Basket, {childAt("Symbol5copy14_33", "basket")}},
      {9, 2, "Bookcase", P::Bookcase, {childAt("Symbol27_207", "bookcase")}},
      {10, 2, "Shelf", P::Shelf, {pickupChild(kBook1)}, kBook1},
      {11, 2, "Clock", P::Clock, {card("Clue_dials12")}, 0, "clue1"},
      {12, 2, "Fireplace", P::Fireplace, {pickupChild(kPot)}, kPot},
      {13, 2, "Desk", P::Desk, {pickupChild(kPencil)}, kPencil},
      {14, 2, "Four-dial chest", P::Chest, {childAt("Symbol27copy2_43", "lock3")}},
      {15, 2, "Six-dial safe", P::Safe, {childAt("Symbol28copy2_218", "lock2")}},
      {17, 2, "Table", P::Table, {pickupChild(kSymbol2)}, kSymbol2},
      {18, 2, "Symbol panel", P::Keypad, {childAt("Symbol12_263", "hmc")}},
      {28,
       2,
       "Ball box",
       P::Box,
       {childAt("Symbol33_52", "cmc", engine::kViewMidX + 80), card("Clue_tiles56", 100, 110)},
       0,
       "bclue3"},
      // Room 3.
      {19, 3, "Vase", P::Vase, {pickupChild(kSymbol4)}, kSymbol4},
      {20, 3, "Big lock box", P::Crate, {childAt("Symbol23copy_273", "dmc2")}},
      {22, 3, "Window", P::Window, {childAt("zxj_276", "frame")}},
      {23, 3, "Bench", P::Bench, {pickupChild(kFruitBowl)}, kFruitBowl},
      {24, 3, "Lamp", P::Lamp, {decor()}},
      {29,
       3,
       "Exit door",
       P::Door,
       {childAt("ARhetcopy_295", "doorMc", engine::kViewMidX + 60), card("Clue_tiles78", 110, 110)},
       0,
       "bclue4"},
  };
  return rows;
}

// A tile clue's line: tile n and the face it must show, by its colour and picture.
std::string tileLine(int n, const std::string& gap) {
  static const char* const kFaceNames[] = {"", "red heart", "blue star", "green gem"};
  return "tile " + std::to_string(n) + ":" + gap + kFaceNames[kTileGoal[static_cast<std::size_t>(n - 1)]];
}

Scene roomScene(int n) {
  Scene s = engine::viewRoom(16 + n, n, views());
  if (n == 3) {
    s.children.push_back(childAt("ARhet_284", "door", 590, 215));
    s.children.push_back(childAt("dffdfg_290", "exitMc", 590, 215));
  }
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 4"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(19 + v.zoom, v));
  // Views without a hotspot hold nothing; their back arrow goes to the room of the table.
  for (int f = 49; f <= 50; ++f) {
    Scene s = makeScene(f, zoomLabel(f - 19), SceneKind::Zoom, "Nothing here", {decor()});
    s.room = roomLabel(f == 49 ? 1 : 3);
    all.push_back(s);
  }
  all.push_back(engine::viewCloseup(58, 1, "Crushed Paper", {card("Clue_iner1")}));
  all.push_back(engine::viewCloseup(59, 2, "Book", {card("Clue_iner2")}));
  all.push_back(engine::viewCloseup(60, 3, "Pot", {childAt("Tween4copy4_196", "pot")}));
  all.push_back(engine::viewCloseup(61, 4, "Book", {childAt("sprite9copy2_208", "bookMc")}));
  all.push_back(engine::viewCloseup(62, 5, "Fruit Bowl", {childAt("Symbol7copy3_256", "taps")}));
  all.push_back(engine::viewCloseup(63, 6, "Plate", {card("Clue_iner6")}, "aclue1"));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::codeText;
  using engine::dialText;
  engine::addViewButtons(lib, views(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The clue views and the clue items' close-ups.
  struct Card {
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
    double w = 340, h = 170;
  };
  const Card cards[] = {
      {"Clue_iner1", "Four-dial safe", {codeText(kSafeCode)}},
      {"Clue_iner2", "An old book", {"Its pages are blank."}},
      {"Clue_dials12", "Six-dial safe", {dialText(kSixDialCode, 1), dialText(kSixDialCode, 2)}},
      {"Clue_balldials", "Ball box", {dialText(kBallBoxCode, 1), dialText(kBallBoxCode, 2)}},
      {"Clue_iner6", "Ball box", {dialText(kBallBoxCode, 3)}},
      {"Clue_tiles12", "Ball box tiles", {tileLine(1, "  "), tileLine(2, "  ")}},
      {"Clue_tiles34", "Ball box tiles", {tileLine(3, "  "), tileLine(4, "  ")}},
      // The small cards beside a prop in its view.
      {"Clue_tiles56", "Ball box tiles", {tileLine(5, " "), tileLine(6, " ")}, 180, 110},
      {"Clue_tiles78", "Ball box tiles", {tileLine(7, " "), tileLine(8, " ")}, 180, 110},
  };
  for (auto& c : cards)
    lib.add(c.symbol, engine::stillShape(pictured(clue(c.w, c.h, c.caption, c.lines), P::Note)));
}

}  // namespace level04
