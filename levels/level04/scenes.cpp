// Level 4's scene table. Zoom frame F (20..48) carries "zoom" + (F - 19), with
// a hotspot in the room its back arrow returns to; frames 49 and 50 carry
// "zoom30" and "zoom31", have none and hold nothing. Close-ups are frames 58..63.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "levels/level04/level04.h"
#include "platform/symbols.h"

namespace level04 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

// A zoom view: its number, the room it belongs to, what its hotspot shows,
// what stands in it, the game clip pickup it arms and the clue flag it sets.
struct View {
  int zoom;
  int room;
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
Child decor() { return at("Decor", "decor", kMidX, kMidY + 110); }
Child card(const std::string& symbol, double x = kMidX, double y = kMidY) { return at(symbol, "clue", x, y); }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // Room 1.
      {1, 1, "Drawer", P::Drawer, {at("Symbol20copy_30", "drawer")}},
      {2, 1, "Wall panel", P::Hatch, {at("ZXZXAXX_24", "panel")}},
      {3, 1, "Four-dial safe", P::Safe, {at("Symbol21copy_34", "lock1")}},
      {4, 1, "Toy box", P::Box, {at("Symbol25copy_169", "toybox")}},
      {5, 1, "Screwed plate", P::Board, {at("Symbol1copy25_37", "smc", kMidX + 60), pickup(3, 110, 330)}, 3},
      {6, 1, "Small lock box", P::Box, {at("Symbol24copy_172", "dmc1")}},
      {7, 1, "Cabinet", P::Cabinet, {at("Symbol3copy14_299", "cabinet")}},
      {16, 1, "Rug", P::Rug, {pickup(13)}, 13},
      {21, 1, "Cupboard", P::Cupboard, {at("Symbol35copy_192", "cupboard")}},
      {25, 1, "Calendar", P::Calendar, {card("Clue_balldials")}, 0, "aclue2"},
      {26, 1, "Painting", P::Painting, {card("Clue_tiles12")}, 0, "bclue1"},
      {27, 1, "Poster", P::Poster, {card("Clue_tiles34")}, 0, "bclue2"},
      // Room 2.
      {8, 2, "Basket", P::Basket, {at("Symbol5copy14_33", "basket")}},
      {9, 2, "Bookcase", P::Bookcase, {at("Symbol27_207", "bookcase")}},
      {10, 2, "Shelf", P::Shelf, {pickup(8)}, 8},
      {11, 2, "Clock", P::Clock, {card("Clue_dials12")}, 0, "clue1"},
      {12, 2, "Fireplace", P::Fireplace, {pickup(9)}, 9},
      {13, 2, "Desk", P::Desk, {pickup(10)}, 10},
      {14, 2, "Four-dial chest", P::Chest, {at("Symbol27copy2_43", "lock3")}},
      {15, 2, "Six-dial safe", P::Safe, {at("Symbol28copy2_218", "lock2")}},
      {17, 2, "Table", P::Table, {pickup(14)}, 14},
      {18, 2, "Symbol panel", P::Keypad, {at("Symbol12_263", "hmc")}},
      {28,
       2,
       "Ball box",
       P::Rack,
       {at("Symbol33_52", "cmc", kMidX + 80), card("Clue_tiles56", 100, 110)},
       0,
       "bclue3"},
      // Room 3.
      {19, 3, "Vase", P::Vase, {pickup(16)}, 16},
      {20, 3, "Big lock box", P::Crate, {at("Symbol23copy_273", "dmc2")}},
      {22, 3, "Window", P::Window, {at("zxj_276", "frame")}},
      {23, 3, "Bench", P::Bench, {pickup(19)}, 19},
      {24, 3, "Lamp", P::Lamp, {decor()}},
      {29,
       3,
       "Exit door",
       P::Door,
       {at("ARhetcopy_295", "doorMc", kMidX + 60), card("Clue_tiles78", 110, 110)},
       0,
       "bclue4"},
  };
  return rows;
}

std::string room(int n) { return "main" + std::to_string(n); }
std::string zoomLabel(int n) { return "zoom" + std::to_string(n); }

platform::Point spotAt(std::size_t i) {
  return {75 + static_cast<double>(i % 4) * 112, 108 + static_cast<double>(i / 4) * 92};
}

using engine::makeScene;

Scene roomScene(int n) {
  Scene s = makeScene(16 + n, room(n), SceneKind::Room, "Room " + std::to_string(n));
  s.storesSaved = n != 1;
  s.stores = n != 3;  // the third room records no resume point
  std::size_t i = 0;
  for (auto& v : views()) {
    if (v.room != n) continue;
    auto p = spotAt(i++);
    s.children.push_back(at("Spot_" + zoomLabel(v.zoom), zoomLabel(v.zoom), p.x, p.y));
    if (v.pickup) {
      // The room shows what the view holds, until it is taken.
      s.children.push_back(
          at("pic" + std::to_string(v.pickup), "pt" + std::to_string(v.pickup), p.x + 32, p.y + 23));
      s.hides.push_back(v.pickup);
    }
  }
  // Each room has the arrows of the other two.
  double x = 560;
  for (int other = 1; other <= 3; ++other)
    if (other != n) {
      s.children.push_back(at("RoomButton" + std::to_string(other), room(other), x, 440));
      x += 100;
    }
  if (n == 3) {
    s.children.push_back(at("ARhet_284", "door", 590, 250));
    s.children.push_back(at("dffdfg_290", "exitMc", 590, 250));
  }
  return s;
}

Scene zoomScene(const View& v) {
  Scene s = makeScene(19 + v.zoom, zoomLabel(v.zoom), SceneKind::Zoom, v.caption, v.children);
  s.room = room(v.room);
  s.clue = v.clue;
  if (v.pickup) s.pickups = {v.pickup};
  return s;
}

Scene closeup(int n, const std::string& caption, std::vector<Child> children, const std::string& clue = "") {
  Scene s = makeScene(57 + n, "iner" + std::to_string(n), SceneKind::Closeup, caption, std::move(children));
  s.clue = clue;
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 4"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(zoomScene(v));
  // Views without a hotspot hold nothing; their back arrow goes to the room of the table.
  for (int f = 49; f <= 50; ++f) {
    Scene s = makeScene(f, zoomLabel(f - 19), SceneKind::Zoom, "Nothing here", {decor()});
    s.room = room(f == 49 ? 1 : 3);
    all.push_back(s);
  }
  all.push_back(closeup(1, "Crushed Paper", {card("Clue_iner1")}));
  all.push_back(closeup(2, "Book", {card("Clue_iner2")}));
  all.push_back(closeup(3, "Pot", {at("Tween4copy4_196", "pot")}));
  all.push_back(closeup(4, "Book", {at("sprite9copy2_208", "bookMc")}));
  all.push_back(closeup(5, "Fruit Bowl", {at("Symbol7copy3_256", "taps")}));
  all.push_back(closeup(6, "Plate", {card("Clue_iner6")}, "aclue1"));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  for (auto& v : views())
    engine::addSceneButton(lib, "Spot_" + zoomLabel(v.zoom),
                           pictured(hotspot(104, 80, v.caption), v.picture));
  for (int n = 1; n <= 3; ++n)
    engine::addSceneButton(lib, "RoomButton" + std::to_string(n),
                           button(100, 44, "Room " + std::to_string(n), {}, engine::kButtonFace));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  for (auto& v : views()) {
    if (!v.pickup) continue;
    Look l = engine::itemIcon(tables().items[static_cast<std::size_t>(v.pickup)], true);
    l.w = l.h = 36;
    l.caption = "";
    lib.add("pic" + std::to_string(v.pickup), engine::stillShape(l));
  }
  // The clue views and the clue items' close-ups.
  struct Card {
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
    double w = 340, h = 170;
  };
  const Card cards[] = {
      {"Clue_iner1", "Four-dial safe", {"9 5 7 3"}},
      {"Clue_iner2", "An old book", {"Its pages are blank."}},
      {"Clue_dials12", "Six-dial safe", {"dial 1:  2", "dial 2:  1"}},
      {"Clue_balldials", "Ball box", {"dial 1:  8", "dial 2:  6"}},
      {"Clue_iner6", "Ball box", {"dial 3:  7"}},
      {"Clue_tiles12", "Ball box tiles", {"tile 1:  blue star", "tile 2:  green gem"}},
      {"Clue_tiles34", "Ball box tiles", {"tile 3:  red heart", "tile 4:  blue star"}},
      {"Clue_tiles56", "Ball box tiles", {"tile 5: red heart", "tile 6: green gem"}, 180, 110},
      {"Clue_tiles78", "Ball box tiles", {"tile 7: blue star", "tile 8: green gem"}, 180, 110},
  };
  for (auto& c : cards)
    lib.add(c.symbol, engine::stillShape(pictured(clue(c.w, c.h, c.caption, c.lines), P::Note)));
}

}  // namespace level04
