// Level 13's scene table. Rooms "main1".."main3" on frames 17..19, zoom views
// on 20..50 (which frame carries which label is the view table below), the
// coin close-up "iner1" on 58, the clue paper's "iner2" on 59 (it sets
// clue_seen4), the Glimmerpot's "iner3" on 60, the book's "iner4" on 61 and
// "end" on 65. zoom1..zoom23 have a button in their room; zoom24..zoom31
// open from a button in another view of the same room.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level13/level13.h"
#include "platform/symbols.h"

namespace level13 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::childAt;
using engine::pickupChild;

// The button of a view that opens from another view, in that view's corner.
Child spot(int zoom, double x = 600) { return engine::spotButton(zoom, x, 395); }
// The views' scenery stands higher than the engine's.
constexpr double kDecorY = engine::kViewMidY + 60;

// The one table behind the zoom scenes and the buttons that lead to them. Rows are grouped by
// room, and neither frames nor zoom numbers run in order, so a new row must state both and share
// neither with another row. The list is built on the first call and then kept, so the reference
// stays good.
const std::vector<engine::FramedView>& views() {
  // A row with .spot = false has no button in its room, so another row of the same room must list
  // spot with its zoom number or the view can't be opened. Zoom 14, for example, holds spot(24),
  // which leads to the skull lock on frame 47. Rows with a pickup name the item twice, in
  // .children and in .pickup, and the two must agree. The flags in .clue are the gates of the
  // first two locks in locks.cpp.
  static const std::vector<engine::FramedView> rows = {
      // "main1"
      {.frame = 20,
       .view = {.zoom = 1,
                .room = 1,
                .caption = "Four-dial lock",
                .picture = P::Safe,
                .children = {childAt("ethjsrtjsryjy_165", "lock1")}}},
      {.frame = 22,
       .view = {.zoom = 2,
                .room = 1,
                .caption = "Painting",
                .picture = P::Painting,
                .children = {childAt("Clue_lock1", "clue")},
                .clue = "clue_seen1"}},
      {.frame = 26,
       .view = {.zoom = 3,
                .room = 1,
                .caption = "Shelf",
                .picture = P::Shelf,
                .children = {pickupChild(kCoin3)},
                .pickup = kCoin3}},
      {.frame = 21,
       .view = {.zoom = 4,
                .room = 1,
                .caption = "Little drawer A",
                .picture = P::Drawer,
                .children = {childAt("Sprite268copy_169", "drawer1")}}},
      {.frame = 28,
       .view = {.zoom = 5,
                .room = 1,
                .caption = "Little drawer B",
                .picture = P::Drawer,
                .children = {childAt("Sprite268copy2_199", "drawer2")}}},
      {.frame = 31,
       .view = {.zoom = 9,
                .room = 1,
                .caption = "Box",
                .picture = P::Box,
                .children = {childAt("ghgfcopy_146", "boxMc")}}},
      {.frame = 34,
       .view = {.zoom = 10,
                .room = 1,
                .caption = "Rug",
                .picture = P::Rug,
                .children = {pickupChild(kStone)},
                .pickup = kStone}},
      {.frame = 40,
       .view = {.zoom = 14,
                .room = 1,
                .caption = "Skull",
                .picture = P::Skull,
                .children = {childAt("AEWA_177", "skullMc"), spot(24)}}},
      {.frame = 37,
       .view = {.zoom = 11,
                .room = 1,
                .caption = "Bench",
                .picture = P::Bench,
                .children = {pickupChild(kWeight3)},
                .pickup = kWeight3}},
      {.frame = 43,
       .view = {.zoom = 18,
                .room = 1,
                .caption = "Weight stand",
                .picture = P::Scales,
                .children = {childAt("sr_189", "cmc"), spot(25, 80)}}},
      {.frame = 47,
       .view = {.zoom = 24,
                .room = 1,
                .caption = "Skull lock",
                .picture = P::Safe,
                .children = {childAt("sacopy_185", "lock5")},
                .spot = false}},
      {.frame = 48,
       .view = {.zoom = 25,
                .room = 1,
                .caption = "Window",
                .picture = P::Window,
                .children = {engine::decor(kDecorY)},
                .spot = false}},
      // "main2"
      {.frame = 24,
       .view = {.zoom = 6,
                .room = 2,
                .caption = "Poster",
                .picture = P::Poster,
                .children = {childAt("Clue_lock2", "clue")},
                .clue = "clue_seen2"}},
      {.frame = 27,
       .view = {.zoom = 7,
                .room = 2,
                .caption = "Chair",
                .picture = P::Chair,
                .children = {pickupChild(kCoin4)},
                .pickup = kCoin4}},
      {.frame = 30,
       .view = {.zoom = 8,
                .room = 2,
                .caption = "Three-dial lock",
                .picture = P::Safe,
                .children = {childAt("ahae_172", "lock2")}}},
      {.frame = 33,
       .view = {.zoom = 13,
                .room = 2,
                .caption = "Little drawer C",
                .picture = P::Drawer,
                .children = {childAt("Sprite268copy3_201", "drawer3")}}},
      {.frame = 42,
       .view = {.zoom = 15,
                .room = 2,
                .caption = "Coin lock",
                .picture = P::Slot,
                .children = {childAt("sa_24", "lock3")}}},
      {.frame = 44,
       .view = {.zoom = 16,
                .room = 2,
                .caption = "Little drawer D",
                .picture = P::Drawer,
                .children = {childAt("Sprite268copy4_203", "drawer4")}}},
      // "main3"
      {.frame = 23,
       .view = {.zoom = 12,
                .room = 3,
                .caption = "Sword stand",
                .picture = P::DisplayCase,
                .children = {childAt("rahe_154", "smc"), spot(28)}}},
      {.frame = 29,
       .view = {.zoom = 17,
                .room = 3,
                .caption = "Tool table",
                .picture = P::Table,
                .children = {pickupChild(kHammer)},
                .pickup = kHammer}},
      {.frame = 32,
       .view = {.zoom = 19,
                .room = 3,
                .caption = "Wardrobe",
                .picture = P::Wardrobe,
                .children = {pickupChild(kSword2)},
                .pickup = kSword2}},
      {.frame = 25,
       .view = {.zoom = 20,
                .room = 3,
                .caption = "Ring puzzle",
                .picture = P::Puzzle,
                .children = {childAt("rhsetcopy2_196", "ringMc")}}},
      {.frame = 35,
       .view = {.zoom = 21,
                .room = 3,
                .caption = "Pot",
                .picture = P::Pot,
                .children = {childAt("sjrt_159", "potMc"), spot(26), spot(27, 80)}}},
      {.frame = 36,
       .view = {.zoom = 22,
                .room = 3,
                .caption = "Fire",
                .picture = P::Fireplace,
                .children = {childAt("czxzz_49", "fireMc"), spot(29)}}},
      {.frame = 39,
       .view = {.zoom = 23,
                .room = 3,
                .caption = "Chest",
                .picture = P::Chest,
                .children = {childAt("_6071935282copy_157", "chestMc"), spot(30), spot(31, 80)}}},
      {.frame = 38,
       .view = {.zoom = 26,
                .room = 3,
                .caption = "Barrel",
                .picture = P::Barrel,
                .children = {pickupChild(kWeight4)},
                .pickup = kWeight4,
                .spot = false}},
      {.frame = 41,
       .view = {.zoom = 27,
                .room = 3,
                .caption = "Cupboard",
                .picture = P::Cupboard,
                .children = {pickupChild(kTumbler)},
                .pickup = kTumbler,
                .spot = false}},
      {.frame = 45,
       .view = {.zoom = 28,
                .room = 3,
                .caption = "Mirror lock",
                .picture = P::Mirror,
                .children = {childAt("ewaaje_57", "lock6")},
                .spot = false}},
      {.frame = 46,
       .view = {.zoom = 29,
                .room = 3,
                .caption = "Mirror",
                .picture = P::Mirror,
                .children = {childAt("rhset_27", "mirror")},
                .spot = false}},
      {.frame = 49,
       .view = {.zoom = 30,
                .room = 3,
                .caption = "Clock",
                .picture = P::Clock,
                .children = {engine::decor(kDecorY)},
                .spot = false}},
      {.frame = 50,
       .view = {.zoom = 31,
                .room = 3,
                .caption = "Curtain",
                .picture = P::Curtain,
                .children = {engine::decor(kDecorY)},
                .spot = false}},
  };
  return rows;
}

// The same rows without their frame numbers, in the form the room scenes and the button symbols
// take. It is built once from views(), so a view is added there and not here.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// The coin close-up shows the picture of each coin taken so far.
void coinView(engine::GameMc& g) {
  // Clip s1 follows coin_taken1, and so on to s4. Visibility is set both ways on each run, so a
  // coin not yet taken is hidden. Its digit is part of the coin's clip and is hidden with it,
  // which keeps the coin lock's code incomplete until all four are found. A clip that isn't found
  // is passed over.
  for (int k = 1; k <= 4; ++k)
    if (platform::DisplayObject* c = g.at("s" + std::to_string(k)))
      c->visible = engine::Data::flag("coin_taken" + std::to_string(k));
}

}  // namespace

// Called while tables() is still building its static value, so nothing in here, in views() or in
// zoomViews() may call tables(): that would enter the same initialisation again. Symbols are
// therefore only named here, and addSceneSymbols draws the ones that need the item table.
std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 13", 6, 16);
  using engine::makeScene;
  // Rooms 1 to 3 land on frames 17 to 19. Each is handed the whole zoom list, whose rows carry
  // their room number.
  for (int n = 1; n <= 3; ++n) all.push_back(engine::viewRoom(16 + n, n, zoomViews()));
  // The frame comes from the row and not from its position, so the table can stay sorted by room.
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // One x for each coin, 140 apart, read with k - 1 because the coins count from 1.
  const double xs[] = {130, 270, 410, 550};
  std::vector<Child> coins;
  // The instance names s1 to s4 are the ones coinView looks up, and the symbols Coin_s1 to Coin_s4
  // are made in addSceneSymbols.
  for (int k = 1; k <= 4; ++k)
    coins.push_back(childAt("Coin_s" + std::to_string(k), "s" + std::to_string(k), xs[k - 1], 230));
  Scene coinsScene = engine::viewCloseup(58, 1, "Coins", coins);
  // The script has to be set before the push, because push_back stores a copy of the scene.
  coinsScene.script = coinView;
  all.push_back(coinsScene);
  // The flag in the last argument is the one the ring puzzle checks before it accepts the right
  // pictures.
  all.push_back(engine::viewCloseup(59, 2, "Clue Paper", {childAt("Clue_rings", "clue")}, "clue_seen4"));
  // The symbol is the wish entry of wish.cpp, so the last act of the level takes place in this
  // close-up and not in a room.
  all.push_back(engine::viewCloseup(60, 3, "Glimmerpot", {childAt("_ClipGroup__207", "wish")}));
  // This is the working book prop, not just a picture of it: the key goes in here and the button
  // is taken from here.
  all.push_back(engine::viewCloseup(61, 4, "Book", {childAt("Symbol29copy_212", "bookMc")}));
  // The frame equals totalFrames in root.cpp, so the two must change together.
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Makes the pictures that the scenes refer to by name: view buttons, clues, coins and the clue
// paper. A name spelled differently here and in scenes() or views() would no longer join the two.
// Unlike scenes(), this takes the library and runs with the finished tables, so it may read
// tables().items.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  const auto& rows = zoomViews();
  engine::addViewButtons(lib, rows, tables().items);
  // Only the views without a button in their room, zoom 24 to 31, get a spot button symbol.
  for (auto& v : rows)
    if (!v.spot) engine::addSpotButton(lib, v);
  lib.add("Decor", engine::stillShape(label(300, 40, "Nothing more here.", 18)));
  // The clue is written from the constant the lock checks, so a new code needs a change in one
  // place only. The picture is the same one the view uses.
  lib.add("Clue_lock1",
          engine::stillShape(
              pictured(clue(340, 170, "Four-dial lock", {engine::codeText(kFourDialCode)}), P::Painting)));
  lib.add("Clue_lock2",
          engine::stillShape(
              pictured(clue(340, 170, "Three-dial lock", {engine::codeText(kThreeDialCode)}), P::Poster)));
  // Each coin carries one digit of the coin lock, in its place.
  for (std::size_t k = 0; k < kCoins.size(); ++k) {
    // The index k starts at 0 and the names at 1, so the first coin becomes Coin_s1 with its label
    // in Coin_s1.digit.
    Look coin = engine::itemPicture(engine::itemOf(tables().items, kCoins[k]), 100);
    std::string n = std::to_string(k + 1), sym = "Coin_s" + n;
    // The label gives both the place and the digit, so the order is known whichever coin is found
    // first. The code needs at least as many digits as there are coins in kCoins.
    lib.add(sym + ".digit", engine::stillShape(label(
                                140, 60, "Coin lock " + n + ": " + std::to_string(kCoinLockCode[k]), 18)));
    // The label is placed inside the coin's clip, 90 below its origin, so that showing or hiding
    // the coin takes the digit along.
    lib.add(sym, clipSymbol(coin, frames(1, {place(sym + ".digit", "digit", 0, 90)})));
  }
  // The clue paper: the picture each ring's first tile must show, ring 1 to ring 5.
  std::vector<Placement> tiles;
  for (int r = 1; r <= 5; ++r) {
    // The paper and the puzzle's check both read ringGoal(), so they can't differ. Ring 1 has 8
    // there, which tilePicture draws as the feather.
    int picture = ringGoal()[static_cast<std::size_t>(r - 1)];
    std::string sym = "Clue_rings.t" + std::to_string(r);
    // The same function draws the puzzle's own tiles at size 40, so shape and colour match and
    // only the size differs.
    lib.add(sym, engine::stillShape(tilePicture(picture, 64)));
    lib.add(sym + ".n", engine::stillShape(label(70, 24, "ring " + std::to_string(r), 15)));
    // The five tiles stand at -200, -100, 0, 100 and 200, an even row about the middle, each with
    // its ring number 50 below.
    tiles.push_back(place(sym, "t" + std::to_string(r), -200 + (r - 1) * 100, 10));
    tiles.push_back(place(sym + ".n", "n" + std::to_string(r), -200 + (r - 1) * 100, 60));
  }
  // The clue gets an empty list of lines because the answer is in the pictures placed on it. The
  // tiles are moved into the clip, so the vector must not be used after this.
  lib.add("Clue_rings", clipSymbol(clue(560, 200, "Ring puzzle: the first tile of each ring", {}),
                                   frames(1, std::move(tiles))));
}

}  // namespace level13
