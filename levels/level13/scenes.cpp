// Level 13's scene table. Rooms "main1".."main3" on frames 17..19, zoom views
// on 20..50 (which frame carries which label is the view table below), the
// coin close-up "iner1" on 58, the clue paper's "iner2" on 59 (it sets
// clue_seen4), the Glimmerpot's "iner3" on 60, the book's "iner4" on 61 and
// "end" on 65. zoom1..zoom23 have a button in their room; zoom24..zoom31
// open from a button in another view of the same room.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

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
// The button of a view that opens from another view, in that view's corner.
Child spot(int zoom, double x = 600) {
  return at("Spot_zoom" + std::to_string(zoom), "zoom" + std::to_string(zoom), x, 395);
}
Child decor() { return at("Decor", "decor", kMidX, kMidY + 60); }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {20, {1, 1, "Four-dial lock", P::Safe, {at("ethjsrtjsryjy_165", "lock1")}}},
      {22, {2, 1, "Painting", P::Painting, {at("Clue_lock1", "clue")}, 0, "clue_seen1"}},
      {26, {3, 1, "Shelf", P::Shelf, {pickup(3)}, 3}},
      {21, {4, 1, "Little drawer A", P::Drawer, {at("Sprite268copy_169", "drawer1")}}},
      {28, {5, 1, "Little drawer B", P::Drawer, {at("Sprite268copy2_199", "drawer2")}}},
      {31, {9, 1, "Box", P::Box, {at("ghgfcopy_146", "boxMc")}}},
      {34, {10, 1, "Rug", P::Rug, {pickup(11)}, 11}},
      {40, {14, 1, "Skull", P::Skull, {at("AEWA_177", "skullMc"), spot(24)}}},
      {37, {11, 1, "Bench", P::Bench, {pickup(13)}, 13}},
      {43, {18, 1, "Weight stand", P::Scales, {at("sr_189", "cmc"), spot(25, 80)}}},
      {47, {24, 1, "Skull lock", P::Safe, {at("sacopy_185", "lock5")}, 0, "", false}},
      {48, {25, 1, "Window", P::Window, {decor()}, 0, "", false}},
      // "main2"
      {24, {6, 2, "Poster", P::Poster, {at("Clue_lock2", "clue")}, 0, "clue_seen2"}},
      {27, {7, 2, "Chair", P::Chair, {pickup(4)}, 4}},
      {30, {8, 2, "Three-dial lock", P::Safe, {at("ahae_172", "lock2")}}},
      {33, {13, 2, "Little drawer C", P::Drawer, {at("Sprite268copy3_201", "drawer3")}}},
      {42, {15, 2, "Coin lock", P::Slot, {at("sa_24", "lock3")}}},
      {44, {16, 2, "Little drawer D", P::Drawer, {at("Sprite268copy4_203", "drawer4")}}},
      // "main3"
      {23, {12, 3, "Sword stand", P::DisplayCase, {at("rahe_154", "smc"), spot(28)}}},
      {29, {17, 3, "Tool table", P::Table, {pickup(6)}, 6}},
      {32, {19, 3, "Wardrobe", P::Wardrobe, {pickup(9)}, 9}},
      {25, {20, 3, "Ring puzzle", P::Puzzle, {at("rhsetcopy2_196", "ringMc")}}},
      {35, {21, 3, "Pot", P::Pot, {at("sjrt_159", "potMc"), spot(26), spot(27, 80)}}},
      {36, {22, 3, "Fire", P::Fireplace, {at("czxzz_49", "fireMc"), spot(29)}}},
      {39, {23, 3, "Chest", P::Chest, {at("_6071935282copy_157", "chestMc"), spot(30), spot(31, 80)}}},
      {38, {26, 3, "Barrel", P::Barrel, {pickup(14)}, 14, "", false}},
      {41, {27, 3, "Cupboard", P::Cupboard, {pickup(17)}, 17, "", false}},
      {45, {28, 3, "Mirror lock", P::Mirror, {at("ewaaje_57", "lock6")}, 0, "", false}},
      {46, {29, 3, "Mirror", P::Mirror, {at("rhset_27", "mirror")}, 0, "", false}},
      {49, {30, 3, "Clock", P::Clock, {decor()}, 0, "", false}},
      {50, {31, 3, "Curtain", P::Curtain, {decor()}, 0, "", false}},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// The coin close-up shows the picture of each coin taken so far.
void coinView(engine::GameMc& g) {
  for (int k = 1; k <= 4; ++k)
    if (platform::DisplayObject* c = g.at("s" + std::to_string(k)))
      c->visible = engine::Data::flag("coin_taken" + std::to_string(k));
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  using engine::makeScene;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 13"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) all.push_back(engine::viewRoom(16 + n, n, zoomViews()));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  const double xs[] = {130, 270, 410, 550};
  std::vector<Child> coins;
  for (int k = 1; k <= 4; ++k)
    coins.push_back(at("Coin_s" + std::to_string(k), "s" + std::to_string(k), xs[k - 1], 230));
  Scene coinsScene = engine::viewCloseup(58, 1, "Coins", coins);
  coinsScene.script = coinView;
  all.push_back(coinsScene);
  all.push_back(engine::viewCloseup(59, 2, "Clue Paper", {at("Clue_rings", "clue")}, "clue_seen4"));
  all.push_back(engine::viewCloseup(60, 3, "Glimmerpot", {at("_ClipGroup__207", "wish")}));
  all.push_back(engine::viewCloseup(61, 4, "Book", {at("Symbol29copy_212", "bookMc")}));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  const auto& rows = zoomViews();
  engine::addViewButtons(lib, rows, tables().items);
  for (auto& v : rows)
    if (!v.spot) engine::addSpotButton(lib, v);
  lib.add("Decor", engine::stillShape(label(300, 40, "Nothing more here.", 18)));
  lib.add("Clue_lock1",
          engine::stillShape(pictured(clue(340, 170, "Four-dial lock", {"5 4 7 1"}), P::Painting)));
  lib.add("Clue_lock2",
          engine::stillShape(pictured(clue(340, 170, "Three-dial lock", {"3 6 9"}), P::Poster)));
  // Each coin carries one digit of the coin lock, in its place.
  const char* digits[] = {"7", "6", "2", "3"};
  for (int k = 1; k <= 4; ++k) {
    Look coin = engine::itemPicture(tables().items[static_cast<std::size_t>(k)], 100);
    std::string sym = "Coin_s" + std::to_string(k);
    lib.add(sym + ".digit",
            engine::stillShape(
                label(140, 60, "Coin lock " + std::to_string(k) + ": " + std::string(digits[k - 1]), 18)));
    lib.add(sym, clipSymbol(coin, frames(1, {place(sym + ".digit", "digit", 0, 90)})));
  }
  // The clue paper: the picture each ring's first tile must show, ring 1 to ring 5.
  std::vector<Placement> tiles;
  for (int r = 1; r <= 5; ++r) {
    int picture = ringGoal()[static_cast<std::size_t>(r - 1)];
    std::string sym = "Clue_rings.t" + std::to_string(r);
    lib.add(sym, engine::stillShape(tilePicture(picture, 64)));
    lib.add(sym + ".n", engine::stillShape(label(70, 24, "ring " + std::to_string(r), 15)));
    tiles.push_back(place(sym, "t" + std::to_string(r), -200 + (r - 1) * 100, 10));
    tiles.push_back(place(sym + ".n", "n" + std::to_string(r), -200 + (r - 1) * 100, 60));
  }
  lib.add("Clue_rings", clipSymbol(clue(560, 200, "Ring puzzle: the first tile of each ring", {}),
                                   frames(1, std::move(tiles))));
}

}  // namespace level13
