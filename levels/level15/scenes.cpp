// Level 15's scene table. Rooms "main1" to "main3" are frames 15 to 17, the
// zoom views 18 to 48 (which label each frame carries is the table below),
// the close-ups "iner1" to "iner6" 56 to 61 and the score 63. "zoom1" to
// "zoom23" have a button in the room their back arrow returns to; "zoom24"
// to "zoom31" open from a button in another view of the same room.
#include "engine/decor_view.h"
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level15/level15.h"
#include "platform/symbols.h"

namespace level15 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using View = engine::FramedView;

using engine::childAt;
using engine::decor;
using engine::decorView;
using engine::pickupChild;
// The button of a view with no spot in its room.
Child beyond(int zoom, double x) { return engine::spotButton(zoom, x, 355); }

// A row pairs a frame with its view, and the two numbers are unrelated: zoom 2 sits on frame 18,
// zoom 1 on 19. The second argument of `childAt` is the name the rules aim at, so "holeMc" must
// match rules.cpp. Such a name need be unique just within its view: "lmc" is the hiding place in
// zoom 3 and the door in zoom 23.
const std::vector<View>& views() {
  // The table is built on the first call and kept, so the reference returned stays valid and
  // `scenes()` and `zoomViews()` read the same rows. A view with an item names it twice, as a
  // child and as `pickup`, and both must be the same id. A `clue` is the flag that goes with
  // looking: `clue_seen5` and `clue_seen6` are gates of the locks they explain. Views marked `spot
  // = false` need a `beyond` button in another view, or there is no way to them.
  static const std::vector<View> rows = {
      // "main1"
      {18,
       {.zoom = 2,
        .room = 1,
        .caption = "Hole in the wall",
        .picture = P::Hatch,
        .children = {childAt("areet_19", "holeMc")}}},
      {19,
       {.zoom = 1,
        .room = 1,
        .caption = "Doll safe",
        .picture = P::Safe,
        .children = {childAt("VYH_23", "lock1")}}},
      {21,
       {.zoom = 4,
        .room = 1,
        .caption = "Cupboard",
        .picture = P::Cupboard,
        .children = {childAt("Symbol2copy11_303", "cupboard")}}},
      {26,
       {.zoom = 25,
        .room = 1,
        .caption = "Poster",
        .picture = P::Poster,
        .children = {childAt("arjcopy2_13", "link")},
        .spot = false}},
      {27,
       {.zoom = 7,
        .room = 1,
        .caption = "Rug",
        .picture = P::Rug,
        .children = {pickupChild(kCoin1)},
        .pickup = kCoin1}},
      {36,
       {.zoom = 8,
        .room = 1,
        .caption = "Window",
        .picture = P::Window,
        .children = {decor(), beyond(24, 200), beyond(25, 480)}}},
      {38, decorView(24, 1, "Window sill", P::Plant)},
      {40,
       {.zoom = 10,
        .room = 1,
        .caption = "Chair",
        .picture = P::Chair,
        .children = {pickupChild(kDoll5)},
        .pickup = kDoll5}},
      {45,
       {.zoom = 22,
        .room = 1,
        .caption = "Doll stand",
        .picture = P::DisplayCase,
        .children = {childAt("raher_418", "dollMc")}}},
      {46,
       {.zoom = 23,
        .room = 1,
        .caption = "The way out",
        .picture = P::Door,
        .children = {childAt("srtjytdj_321", "lmc")}}},
      // "main2"
      {20,
       {.zoom = 11,
        .room = 2,
        .caption = "Shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kMagnet), beyond(26, 160), beyond(27, 340), beyond(28, 520)},
        .pickup = kMagnet}},
      {24,
       {.zoom = 3,
        .room = 2,
        .caption = "Hiding place",
        .picture = P::Cabinet,
        .children = {childAt("rhe_369", "lmc")}}},
      {25,
       {.zoom = 12,
        .room = 2,
        .caption = "Number safe",
        .picture = P::Safe,
        .children = {childAt("aetyr_305", "lock2")}}},
      {28,
       {.zoom = 26,
        .room = 2,
        .caption = "Top shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kCoin2)},
        .pickup = kCoin2,
        .spot = false}},
      {29,
       {.zoom = 14,
        .room = 2,
        .caption = "Three-dial box",
        .picture = P::Box,
        .children = {childAt("tjdy__89", "lock3")}}},
      {32,
       {.zoom = 15,
        .room = 2,
        .caption = "Table",
        .picture = P::Table,
        .children = {pickupChild(kPiggyBank)},
        .pickup = kPiggyBank}},
      {35,
       {.zoom = 16,
        .room = 2,
        .caption = "Painting",
        .picture = P::Painting,
        .children = {childAt("Clue_box1", "clue")},
        .clue = "clue_seen5"}},
      {37,
       {.zoom = 17,
        .room = 2,
        .caption = "Calendar",
        .picture = P::Calendar,
        .children = {childAt("Clue_box2", "clue")},
        .clue = "clue_seen6"}},
      {39, decorView(27, 2, "Clock", P::Clock)},
      {42, decorView(28, 2, "Vase", P::Vase)},
      // "main3"
      {22,
       {.zoom = 6,
        .room = 3,
        .caption = "Lamp",
        .picture = P::Lamp,
        .children = {childAt("tjrs_309", "lampMc")}}},
      {23,
       {.zoom = 5,
        .room = 3,
        .caption = "Bench",
        .picture = P::Bench,
        .children = {pickupChild(kDuster), beyond(29, 160), beyond(30, 340), beyond(31, 520)},
        .pickup = kDuster}},
      {30,
       {.zoom = 9,
        .room = 3,
        .caption = "Basket",
        .picture = P::Basket,
        .children = {pickupChild(kCoin4)},
        .pickup = kCoin4}},
      {31,
       {.zoom = 13,
        .room = 3,
        .caption = "Sofa",
        .picture = P::Sofa,
        .children = {pickupChild(kCoin5)},
        .pickup = kCoin5}},
      {33,
       {.zoom = 18,
        .room = 3,
        .caption = "Paper box",
        .picture = P::Box,
        .children = {childAt("tjdy_copy_73", "lock4")}}},
      {34,
       {.zoom = 19,
        .room = 3,
        .caption = "Six-dial chest",
        .picture = P::Chest,
        .children = {childAt("raetj_344", "lock5")}}},
      {41,
       {.zoom = 20,
        .room = 3,
        .caption = "Button panel",
        .picture = P::Keypad,
        .children = {childAt("ghar_371", "lock6")}}},
      {43,
       {.zoom = 21,
        .room = 3,
        .caption = "Dial with OK",
        .picture = P::Safe,
        .children = {childAt("awhasecopy5_395", "lock7")}}},
      {44, decorView(29, 3, "Bookcase", P::Bookcase)},
      {47, decorView(30, 3, "Fireplace", P::Fireplace)},
      {48, decorView(31, 3, "Mirror", P::Mirror)},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  // Derived from `views()` and kept, so that rooms and button symbols work from the same rows as
  // the zoom scenes.
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

}  // namespace

// Builds the level's scenes in the order opening, rooms, zoom views, close-ups, end. `tables()`
// calls this while it is still filling its own static table, so nothing here may call `tables()`
// back; `addSceneSymbols` may, as it runs on the finished tables.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 15", 6, 14);
  for (int n = 1; n <= 3; ++n) {
    // Rooms 1 to 3 land on frames 15 to 17, just before the first zoom view on 18.
    Scene room = engine::viewRoom(14 + n, n, zoomViews());
    if (n == 1) {
      // The clue paper lies in the room itself.
      room.children.push_back(pickupChild(kCreamCluePaper, 600, 330));
      // The paper is listed as a pickup as well as drawn as a child, the same pairing the zoom
      // views have.
      room.pickups.push_back(kCreamCluePaper);
    }
    // The scene is copied into the list here, so changes to `room` have to come before this line.
    all.push_back(room);
  }
  // The rows are grouped by room, so the frames are appended out of order: 46 is followed by 20.
  // That is why the frame travels with its view and is not counted from the position in the list.
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // Close-up n is on frame 55 + n and is the "iner" name that items.cpp gives as an item's
  // `closeup`: number 1 is "iner1". The plate is a working prop here, and the torn piece and the
  // duster are dropped on `pmc` in this scene.
  all.push_back(viewCloseup(56, 1, "Number Plate", {childAt("tz_446", "pmc")}));
  // Pink paper: `clue_seen3` is the gate of the dial with OK.
  all.push_back(viewCloseup(57, 2, "Clue Paper", {childAt("Clue_paper21", "clue")}, "clue_seen3"));
  // Blue paper: `clue_seen7` is the gate of the six-dial chest.
  all.push_back(viewCloseup(58, 3, "Clue Paper", {childAt("Clue_paper16", "clue")}, "clue_seen7"));
  // The coin rules address this prop as "pigMc" in "iner4", so the player has to open the bank's
  // close-up to feed it.
  all.push_back(viewCloseup(59, 4, "Piggy Bank", {childAt("are_315", "pigMc")}));
  // Cream paper: `clue_seen4` is the gate of the button panel.
  all.push_back(viewCloseup(60, 5, "Clue Paper", {childAt("Clue_paper20", "clue")}, "clue_seen4"));
  // The Clue Box is never given, so nothing leads here.
  all.push_back(viewCloseup(61, 6, "Clue Box", {childAt("Decor", "decor")}, "clue_seen5a"));
  // Frame 63 is also `totalFrames` in root.cpp; the two must change together.
  all.push_back(makeScene(63, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Adds the symbols the scenes place by name: view buttons, the plain "Decor" text and the clue
// cards. The cards take their digits from the constants in level15.h, so they can't drift from
// what the locks check.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  // Views without a spot in their room get a button symbol of their own, for the `beyond` children
  // that lead to them.
  for (auto& v : zoomViews())
    if (!v.spot) engine::addSpotButton(lib, v);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The painting gives the box's first dials; the button panel the last.
  std::vector<std::string> painted;
  // With the code {3, 4, 6} and two painted dials this gives "dial 1: 3", "dial 2: 4" and "dial 3:
  // ?". The question mark tells the player that the last digit is found elsewhere.
  for (std::size_t k = 0; k < kBoxCode.size(); ++k)
    painted.push_back("dial " + std::to_string(k + 1) + ": " +
                      (k < kBoxDialsPainted ? std::to_string(kBoxCode[k]) : "?"));
  addCard(lib, "Clue_box1", "Three-dial box (room 2)", painted);
  addCard(lib, "Clue_box2", "Paper box (room 3)", {engine::codeText(kPaperBoxCode)});
  // Naming OK matters, as this lock doesn't check the dial while it is being turned.
  addCard(lib, "Clue_paper21", "Dial with OK (room 3)",
          {"turn the dial to " + std::to_string(kOkDialCode) + ", then OK"});
  addCard(lib, "Clue_paper16", "Six-dial chest (room 3)", {engine::codeText(kChestCode)});
  // The panel's twelve dials in two rows of six.
  const std::vector<int> top(kPanelCode.begin(), kPanelCode.begin() + 6),
      bottom(kPanelCode.begin() + 6, kPanelCode.end());
  // The split after six entries gives 4 5 3 6 2 1 above 2 5 1 4 6 3. It relies on `kPanelCode`
  // having at least six entries; with fewer, the iterators would run past its end.
  const std::vector<std::string> panelLines = {engine::codeText(top), engine::codeText(bottom)};
  addCard(lib, "Clue_paper20", "Button panel (room 3)", panelLines, 300, 140);
}

}  // namespace level15
