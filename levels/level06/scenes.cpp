// Level 6's scene table: rooms on frames 12..14, zoom views on 15..55 (each
// frame's label and room below), close-ups "iner1".."iner8" on 57..64.
// A view's button stands in the room its back arrow returns to; the views
// without a button hold nothing.
#include "engine/empty_zoom.h"
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level06/level06.h"
#include "platform/compose.h"
#include "platform/symbols.h"

namespace level06 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::roomLabel;
using engine::zoomLabel;

using engine::childAt;
using engine::pickupChild;
// A cover beside the lock it guards.
std::vector<Child> coverAndLock(const std::string& cover, int n, const std::string& lock) {
  // The instance names take their number from n: n = 2 gives "cover2" at x 120 and "lock2" at x
  // 440. One numbering runs through the whole level: lock1, lock3 and lock6 stand alone in their
  // views, while 2, 4, 5 and 7 are made here, so a new pair needs a number none of these uses.
  return {childAt(cover, "cover" + std::to_string(n), 120), childAt(lock, "lock" + std::to_string(n), 440)};
}
using engine::decor;

// The zoom views on their frames; the frame leads, as the table is read by frames.
const std::vector<engine::FramedView>& views() {
  // Row order matters within a room. spotsIn composes a room from its views in this order, so
  // adding, removing or moving a row changes the input for every button of that room. The last row
  // of room 3 must stay the final panel, because roomScene and addSceneSymbols both take the last
  // room 3 view as the one the camera covers. The zoom number can't be worked out from the frame:
  // frame 36 holds zoom 22, but frame 37 holds zoom 43.
  static const std::vector<engine::FramedView> rows = {
      // Room 1: what the first handle needs.
      {15,
       {.zoom = 1,
        .room = 1,
        .caption = "Shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kSymbol1)},
        .pickup = kSymbol1}},
      {16,
       {.zoom = 2,
        .room = 1,
        .caption = "Basket",
        .picture = P::Basket,
        .children = {pickupChild(kWheel1)},
        .pickup = kWheel1}},
      {17,
       {.zoom = 3,
        .room = 1,
        .caption = "Plant",
        .picture = P::Plant,
        .children = {pickupChild(kStick1)},
        .pickup = kStick1}},
      {18,
       {.zoom = 4,
        .room = 1,
        .caption = "Wardrobe",
        .picture = P::Wardrobe,
        .children = {childAt("Symbol6_74", "phit1")}}},
      {19,
       {.zoom = 5,
        .room = 1,
        .caption = "Tall vase",
        .picture = P::Vase,
        .children = {childAt("ste_85", "phit2")}}},
      {20,
       {.zoom = 6,
        .room = 1,
        .caption = "Chair",
        .picture = P::Chair,
        .children = {pickupChild(kSymbol3)},
        .pickup = kSymbol3}},
      {21,
       {.zoom = 7,
        .room = 1,
        .caption = "Drawer",
        .picture = P::Drawer,
        .children = {childAt("harhcopy_79", "drawer")}}},
      {22,
       {.zoom = 8,
        .room = 1,
        .caption = "Rug",
        .picture = P::Rug,
        .children = {pickupChild(kWheel2)},
        .pickup = kWheel2}},
      {23,
       {.zoom = 9,
        .room = 1,
        .caption = "Desk",
        .picture = P::Desk,
        .children = {pickupChild(kCluePaper1)},
        .pickup = kCluePaper1}},
      {25,
       {.zoom = 11,
        .room = 1,
        .caption = "Four-dial safe",
        .picture = P::Safe,
        .children = {childAt("harh_57", "lock1")}}},
      {26,
       {.zoom = 12,
        .room = 1,
        .caption = "Symbol panel",
        .picture = P::Altar,
        .children = {childAt("Symbol2copy19_89", "phit9")}}},
      {28,
       {.zoom = 14,
        .room = 1,
        .caption = "Covered box",
        .picture = P::Hatch,
        .children = coverAndLock("ghghhnhmj_341", 2, "Symbol1copy20_42")}},
      {30,
       {.zoom = 16,
        .room = 1,
        .caption = "Two-dial drawer",
        .picture = P::Drawer,
        .children = {childAt("ssrtcopy_27", "lock3")}}},
      {31,
       {.zoom = 17,
        .room = 1,
        .caption = "Painting",
        .picture = P::Painting,
        .children = {childAt("Clue_tiles", "clue")},
        .pickup = 0,
        .clue = "Clue12_Saw"}},
      {32,
       {.zoom = 18,
        .room = 1,
        .caption = "Door",
        .picture = P::Door,
        .children = {childAt("XCXCcopy_14", "phit3")}}},
      // Room 2: what the second handle needs, and the knife's sack.
      {33,
       {.zoom = 19,
        .room = 2,
        .caption = "Cart",
        .picture = P::Cart,
        .children = {pickupChild(kWheel3)},
        .pickup = kWheel3}},
      {34,
       {.zoom = 20,
        .room = 2,
        .caption = "Bench",
        .picture = P::Bench,
        .children = {pickupChild(kSymbol6)},
        .pickup = kSymbol6}},
      {35,
       {.zoom = 21,
        .room = 2,
        .caption = "Toolbox",
        .picture = P::Toolbox,
        .children = {pickupChild(kScrewDriver)},
        .pickup = kScrewDriver}},
      {36,
       {.zoom = 22,
        .room = 2,
        .caption = "Vent",
        .picture = P::Fan,
        .children = {childAt("Symbol2_242", "phit4")}}},
      {42,
       {.zoom = 28,
        .room = 2,
        .caption = "Covered chest",
        .picture = P::Hatch,
        .children = coverAndLock("Symbol1_346", 4, "TJSRT_243")}},
      {45,
       {.zoom = 31,
        .room = 2,
        .caption = "Swap panel",
        .picture = P::Board,
        .children = {childAt("Symbol5copy_267", "phit10")}}},
      {46,
       {.zoom = 32,
        .room = 2,
        .caption = "Door",
        .picture = P::Door,
        .children = {childAt("XCXCcopy2_214", "phit5")}}},
      {47,
       {.zoom = 33,
        .room = 2,
        .caption = "Covered box",
        .picture = P::Hatch,
        .children = coverAndLock("sprite9copy_354", 5, "Symbol32_253")}},
      {50,
       {.zoom = 36,
        .room = 2,
        .caption = "Sack",
        .picture = P::Bag,
        .children = {childAt("Symbol48_265", "phit6")}}},
      {52,
       {.zoom = 38,
        .room = 2,
        .caption = "Jewel box",
        .picture = P::Box,
        .children = {childAt("Symbol49_281", "box")}}},
      // Room 3: the laptop chain and the way out.
      {37,
       {.zoom = 43,
        .room = 3,
        .caption = "Pipe",
        .picture = P::Pipe,
        .children = {childAt("rae_300", "phit8")}}},
      {39,
       {.zoom = 44,
        .room = 3,
        .caption = "Wheel panel",
        .picture = P::Door,
        .children = {childAt("jbtuj_315", "phit11")}}},
      {44,
       {.zoom = 30,
        .room = 3,
        .caption = "Four-dial safe",
        .picture = P::Safe,
        .children = {childAt("TJSRTcopy_235", "lock6")}}},
      {49,
       {.zoom = 35,
        .room = 3,
        .caption = "Cupboard",
        .picture = P::Cupboard,
        .children = {childAt("Symbol51_276", "cupboard")}}},
      {51,
       {.zoom = 37,
        .room = 3,
        .caption = "Locked cabinet",
        .picture = P::Cabinet,
        .children = {childAt("VYH_218", "phit7")}}},
      {53,
       {.zoom = 42,
        .room = 3,
        .caption = "Covered chest",
        .picture = P::Hatch,
        .children = coverAndLock("Symbol2copy20_356", 7, "Symbol52_279")}},
      {54,
       {.zoom = 40,
        .room = 3,
        .caption = "Laptop",
        .picture = P::Laptop,
        .children = {childAt("LAPTOP_282", "laptop")}}},
      {55,
       {.zoom = 45,
        .room = 3,
        .caption = "Final panel",
        .picture = P::Safe,
        .children = {childAt("Symbol4_287", "panel")}}},
  };
  return rows;
}

// The views without a button: frame, number and the room their arrow returns to.
constexpr int kEmpty[][3] = {{24, 10, 2}, {27, 13, 2}, {29, 15, 3}, {38, 23, 2},
                             {40, 24, 2}, {41, 25, 2}, {43, 26, 2}, {48, 27, 2}};

// The views of the table, in its order.
const std::vector<engine::ZoomView>& zoomed() {
  // Built once on the first call and handed out by reference, so each view keeps one address for
  // the whole run. spotOf depends on that, since it finds a view by comparing addresses. Returning
  // the vector by value would break the search.
  static const std::vector<engine::ZoomView> all = engine::viewsOf(views());
  return all;
}

// Room n composed from its views' pictures, in the table's order: where each view's button stands.
std::vector<platform::Rect> spotsIn(int n) {
  // The result has one box per view of room n, in the same order as the pictures passed in. spotOf
  // indexes it by a view's rank within its room, so nothing may be skipped or sorted between the
  // two loops.
  std::vector<P> pieces;
  for (auto& v : zoomed())
    if (v.room == n) pieces.push_back(v.picture);
  std::vector<platform::Rect> out;
  for (auto& p : platform::composeRoom(engine::Layout{}.scene, pieces).pieces) out.push_back(p.box);
  return out;
}

// The button of a view in its room and where what it holds lies on it.
platform::Rect spotOf(const engine::ZoomView& v) {
  // Counts how many views of the same room come before v, then takes the box of that rank. For
  // zoom 20, the fifteen rows of room 1 add 0, zoom 19 adds 1 and the walk stops at zoom 20,
  // giving spotsIn(2)[1]. The match is by address, so v must be an element of zoomed() itself; a
  // copy, or the view inside a row of views(), would never match and i would end one past the
  // room's last box.
  std::size_t i = 0;
  for (auto& o : zoomed()) {
    if (&o == &v) break;
    i += o.room == v.room;
  }
  return spotsIn(v.room)[i];
}
// The 36 passed here is the same side length that addSceneSymbols gives the item pictures, so the
// two must change together.
platform::Point pictureOn(const engine::ZoomView& v) {
  return platform::restPoint(v.picture, spotOf(v), 0, 1, 36);
}

using engine::makeScene;

// The rooms' pictures of what their views hold stand inside a child of their own.
const char* const kPicturesIn[] = {"", "pj", "pl.pl", ""};

// Rooms 1 to 3 land on frames 12 to 14. The buttons come from the same spotOf boxes that
// addSceneSymbols uses for their symbols, so the position set here and the size set there belong
// together. Only views with a nonzero pickup add an entry to hides.
Scene roomScene(int n) {
  Scene s = makeScene(11 + n, roomLabel(n), SceneKind::Room, "Room " + std::to_string(n));
  s.storesSaved = n != 1;
  s.stores = n != 3;  // the third room records no resume point
  // After the loop this points at the room's last view in table order. Only room 3 uses it, to
  // find the final panel. Every room has at least one view, so it is set by then.
  const engine::ZoomView* last = nullptr;
  for (auto& v : zoomed()) {
    if (v.room != n) continue;
    auto p = spotOf(v).centre();
    s.children.push_back(engine::spotButton(v.zoom, p.x, p.y));
    if (v.pickup) s.hides.push_back(v.pickup);
    last = &v;
  }
  // The path must match the nesting built in addSceneSymbols. Room 1's pictures lie directly in
  // the child "pj". In room 2 the child "pl" added below holds another "pl", which holds the
  // pictures, hence "pl.pl". Both children stand at 0, 0, so the points from pictureOn need no
  // shift.
  s.hidesIn = kPicturesIn[n];
  if (n == 1) s.children.push_back(childAt("Pictures1", "pj", 0, 0));
  if (n == 2) s.children.push_back(childAt("Pictures2", "pl", 0, 0));
  // Room 1 is left through the door of zoom18; main2 and main3 lead back.
  double x = 560;
  // Only lower-numbered rooms get a button. Room 1 gets none, room 2 gets Room 1 at 560, and room
  // 3 gets Room 1 at 560 and Room 2 at 660. The step of 100 equals the width of the button
  // symbols, so a wider button needs a wider step.
  for (int other = 1; other < n; ++other) {
    s.children.push_back(engine::roomButton(other, x));
    x += 100;
  }
  if (n == 3) {
    // The camera covers the final panel's button until the laptop is unlocked.
    auto p = spotOf(*last).centre();
    // The camera is added after all the buttons, at the centre of the final panel's box. Its
    // symbol has that box's width and height, so the two outlines coincide.
    s.children.push_back(childAt("camera", "camera", p.x, p.y));
    // The script only ever hides the camera and has no branch that shows it again. The lookup may
    // give null, so the pointer is tested before use. The lambda captures nothing, since last and
    // p are locals that are gone by the time it runs.
    s.script = [](engine::GameMc& g) {
      if (engine::Data::flag("puzzlesolved8"))
        if (auto* c = g.at("camera")) c->visible = false;
    };
  }
  return s;
}

// One close-up's texts and code. The code is held by reference, so the table has no copy of its
// own: what a row names must outlive the table, and the number shown is the very one defined for
// the lock.
struct Closeup {
  const char* caption;
  const char* clue;
  const char* lock;
  const std::vector<int>& code;
};
// A row's position is its identity: index k - 1 belongs to "iner" + k on frame 56 + k. The fourth
// row, the scroll, is therefore iner4 on frame 60. Reordering rows moves captions, clue names and
// codes to other frames, and a ninth row needs the bound of 8 raised in both scenes() and
// addSceneSymbols.
const Closeup kCloseups[] = {
    {.caption = "Clue paper", .clue = "clue1", .lock = "Four-dial safe, room 1", .code = kRoom1SafeCode},
    {.caption = "Clue paper", .clue = "clue2", .lock = "Covered box, room 1", .code = kRoom1BoxCode},
    {.caption = "Clue paper", .clue = "clue3", .lock = "Two-dial drawer", .code = kDrawerCode},
    {.caption = "Scroll", .clue = "clue_seen4", .lock = "Five-dial chest", .code = kChestCode},
    {.caption = "Book", .clue = "clue_seen7", .lock = "Covered box, room 2", .code = kRoom2BoxCode},
    {.caption = "Clue paper", .clue = "Clue9_Saw", .lock = "Four-dial safe, room 3", .code = kRoom3SafeCode},
    {.caption = "Clue paper", .clue = "Clue10_Saw", .lock = "Covered chest, room 3", .code = kRoom3ChestCode},
    {.caption = "ID card", .clue = "Clue11_Saw", .lock = "Laptop password", .code = kLaptopPassword},
};

}  // namespace

// The vector is not in frame order: the views come grouped by room, so frame 37 follows frame 52,
// and the empty views come after all of them. A scene's frame is the number it carries, not its
// place here. Together the two view tables fill frames 15 to 55 once each, 33 rows with content
// and 8 without.
std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 6", 5, 11);
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  for (auto& e : kEmpty) all.push_back(engine::emptyZoom(e[0], e[1], e[2]));
  for (int k = 1; k <= 8; ++k) {
    const Closeup& c = kCloseups[k - 1];
    // The child's symbol is found by name, so "Clue_iner" + k must match what addSceneSymbols
    // registers for the same k.
    Scene s = makeScene(56 + k, "iner" + std::to_string(k), SceneKind::Closeup, c.caption,
                        {childAt("Clue_iner" + std::to_string(k), "clue")});
    s.clue = c.clue;
    all.push_back(s);
  }
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  engine::addPlaces(lib, zoomed());
  const engine::ZoomView* last = nullptr;
  for (auto& v : zoomed()) {
    // The symbol takes only the width and height of the box; roomScene uses the centre of the same
    // box to place it. Each call composes the whole room again, which keeps the two in step
    // without a stored layout.
    Rect b = spotOf(v);
    engine::addSceneButton(lib, "Spot_" + zoomLabel(v.zoom),
                           pictured(hotspot(b.w, b.h, v.caption), v.picture));
    if (v.room == 3) last = &v;
  }
  // Two buttons are enough, because roomScene only links to rooms with a lower number and there
  // are three rooms.
  for (int n = 1; n <= 2; ++n)
    engine::addSceneButton(lib, "RoomButton" + std::to_string(n),
                           button(100, 44, "Room " + std::to_string(n), {}, engine::kButtonFace));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The camera covers the final panel's button whole.
  Rect finalPanel = spotOf(*last);
  lib.add("camera",
          shapeSymbol(pictured(hotspot(finalPanel.w, finalPanel.h, "A camera watches"), P::Camera)));
  // The rooms' pictures of the items their views hold, beside each view's button.
  for (int n = 1; n <= 2; ++n) {
    // Room 3 is left out since none of its views has a pickup. Each item gets a symbol "pic" + id
    // and an instance "pt" + id, and the instances of one room share one clip of a single frame.
    std::vector<Placement> pics;
    for (auto& v : zoomed()) {
      if (v.room != n || !v.pickup) continue;
      auto p = pictureOn(v);
      std::string pic = "pic" + std::to_string(v.pickup);
      // The icon's own size and caption are overwritten, because the picture stands in the room at
      // the 36 by 36 that pictureOn reckons with and carries no text.
      Look l = engine::itemIcon(engine::itemOf(tables().items, v.pickup), true);
      l.w = l.h = 36;
      l.caption = "";
      lib.add(pic, engine::stillShape(l));
      pics.push_back(place(pic, "pt" + std::to_string(v.pickup), p.x, p.y));
    }
    if (n == 1) {
      lib.add("Pictures1", clipSymbol(Look{}, frames(1, pics)));
    } else {
      // Room 2 keeps them one level deeper.
      lib.add("Pictures2.pl", clipSymbol(Look{}, frames(1, pics)));
      lib.add("Pictures2", clipSymbol(Look{}, frames(1, {place("Pictures2.pl", "pl", 0, 0)})));
    }
  }
  // Each clue item's close-up shows its lock's code.
  for (int k = 1; k <= 8; ++k) {
    // The lock's name and code come from the same row as the scene's caption, so card and close-up
    // can't drift apart. The explicit std::string is needed because two C strings can't be joined
    // with +. Row 8 reads "For the Laptop password".
    const Closeup& c = kCloseups[k - 1];
    lib.add("Clue_iner" + std::to_string(k),
            engine::stillShape(pictured(
                clue(360, 180, std::string("For the ") + c.lock, {engine::codeText(c.code)}), P::Note)));
  }
  // The painting shows the swap panel's goal: one row of tiles per face.
  std::vector<Placement> tiles;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      // Tiles are numbered row by row from 0, while their instance names start at 1. Row 1, column
      // 2 is tile 6, named "t7", at x = -93 + 2 * 62 = 31 and y = -80 + 62 = -18. The columns fall
      // at -93, -31, 31 and 93, evenly about the middle. kTileGoal must have 16 entries, and each
      // must name a face that exists as a symbol of the swap panel, since its own faces are reused
      // here.
      int tile = row * 4 + col;
      tiles.push_back(
          place("Symbol5copy_267.face" + std::to_string(kTileGoal[static_cast<std::size_t>(tile)]),
                "t" + std::to_string(tile + 1), -93 + col * 62, -80 + row * 62));
    }
  Look card = panel(300, 300, "");
  lib.add("Clue_tiles", clipSymbol(card, frames(1, tiles)));
}

}  // namespace level06
