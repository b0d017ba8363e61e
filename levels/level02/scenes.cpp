// Level 2's scene table. Zoom frame F (20..53) carries "zoom" + (F - 19);
// zoom1..zoom26 have a button in the room their back arrow returns to, and
// zoom27..zoom34 have none and hold nothing. Close-ups are frames 58..63.
#include "engine/empty_zoom.h"
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level02/level02.h"
#include "platform/symbols.h"

namespace level02 {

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

// Builds the scene list of level 2 and the drawings those scenes place. One table of 26 zoom views
// is the shared source: roomScene hands it to viewRoom with a room number, scenes turns its rows
// into zoom scenes, and addSceneSymbols passes it to addViewButtons. A row's room, caption,
// picture and children are therefore edited here once. The names given to childAt are plain
// strings, so a clue name such as Clue_dial1 has to match the symbol added in addSceneSymbols. The
// table is built on the first call and then returned by reference.
const std::vector<View>& views() {
  static const std::vector<View> rows = {
      {.zoom = 1,
       .room = 1,
       .caption = "Small drawer",
       .picture = P::Drawer,
       .children = {childAt("draww_36", "drawer")}},
      {.zoom = 2,
       .room = 1,
       .caption = "Cabinet",
       .picture = P::Cabinet,
       .children = {childAt("drawercopy8_149", "cabinet")}},
      {.zoom = 3,
       .room = 1,
       .caption = "Hand on the wall",
       .picture = P::Hand,
       .children = {childAt("dt_255", "handMc")}},
      {.zoom = 4,
       .room = 2,
       .caption = "Table",
       .picture = P::Table,
       .children = {pickupChild(kSyringe)},
       .pickup = kSyringe},
      {.zoom = 5,
       .room = 3,
       .caption = "Chest",
       .picture = P::Chest,
       .children = {childAt("bm_41", "chest")}},
      {.zoom = 6,
       .room = 3,
       .caption = "Three-dial lock",
       .picture = P::Padlock,
       .children = {childAt("drawercopy2_151", "lock3")}},
      {.zoom = 7,
       .room = 1,
       .caption = "Shelf",
       .picture = P::Shelf,
       .children = {pickupChild(kLighter)},
       .pickup = kLighter},
      {.zoom = 8,
       .room = 2,
       .caption = "Four-dial box",
       .picture = P::Box,
       .children = {childAt("draedhcopy_11", "lock2")}},
      {.zoom = 9,
       .room = 1,
       .caption = "Five-dial box",
       .picture = P::Safe,
       .children = {childAt("_sadm__copy_257", "lock1")}},
      {.zoom = 10,
       .room = 2,
       .caption = "Coin box",
       .picture = P::Box,
       .children = {childAt("Symbol3copy3_248", "cmc", engine::kViewMidX - 70),
                    pickupChild(kZipOpener, 560, 330)},
       .pickup = kZipOpener},
      {.zoom = 11,
       .room = 3,
       .caption = "Sofa",
       .picture = P::Sofa,
       .children = {pickupChild(kHandBag)},
       .pickup = kHandBag},
      {.zoom = 12,
       .room = 3,
       .caption = "Wall safe",
       .picture = P::Safe,
       .children = {childAt("scm_24", "lock4")}},
      {.zoom = 13,
       .room = 2,
       .caption = "Painting",
       .picture = P::Painting,
       .children = {childAt("Clue_dial1", "clue")},
       .pickup = 0,
       .clue = "clue1"},
      {.zoom = 14,
       .room = 1,
       .caption = "Poster",
       .picture = P::Poster,
       .children = {childAt("Clue_dial2", "clue")},
       .pickup = 0,
       .clue = "clue2"},
      {.zoom = 15,
       .room = 3,
       .caption = "Clock",
       .picture = P::Clock,
       .children = {childAt("Clue_dial3", "clue")},
       .pickup = 0,
       .clue = "clue3"},
      {.zoom = 16,
       .room = 2,
       .caption = "Cage",
       .picture = P::Cage,
       .children = {childAt("sdd_236", "cageMc")}},
      {.zoom = 17,
       .room = 1,
       .caption = "Three-dial drawer",
       .picture = P::Drawer,
       .children = {childAt("drawercopy_216", "lock5")}},
      {.zoom = 18,
       .room = 3,
       .caption = "Covered box",
       .picture = P::Hatch,
       .children = {childAt("tjdry_280", "lock6")}},
      {.zoom = 19, .room = 1, .caption = "Window", .picture = P::Window, .children = {decor()}},
      {.zoom = 20,
       .room = 3,
       .caption = "Cupboard",
       .picture = P::Cupboard,
       .children = {pickupChild(kCup)},
       .pickup = kCup},
      {.zoom = 21,
       .room = 1,
       .caption = "Chair",
       .picture = P::Chair,
       .children = {pickupChild(kCloth)},
       .pickup = kCloth},
      {.zoom = 22,
       .room = 2,
       .caption = "Laptop stand",
       .picture = P::Laptop,
       .children = {childAt("lap_top_361", "laptop")}},
      {.zoom = 23,
       .room = 3,
       .caption = "Button panel",
       .picture = P::Keypad,
       .children = {childAt("dds_314", "puzzleMc")}},
      {.zoom = 24,
       .room = 1,
       .caption = "Desk",
       .picture = P::Desk,
       .children = {pickupChild(kLaptop)},
       .pickup = kLaptop},
      {.zoom = 25,
       .room = 3,
       .caption = "Four-dial chest",
       .picture = P::Chest,
       .children = {childAt("Symbol3copy2_240", "lock9")}},
      {.zoom = 26,
       .room = 1,
       .caption = "Floor board",
       .picture = P::Board,
       .children = {childAt("rae_225", "puzzleMc2"), childAt("Clue_chest", "clue", 105, 95)},
       .pickup = 0,
       .clue = "clue_seen9"},
  };
  return rows;
}

// Rooms 1 to 3 become frames 17 to 19, just below the first zoom frame, 20. The whole view table
// goes in along with the room number. The exit door is no zoom view and has no row there, so room
// 2 gets it appended after the children that viewRoom made.
Scene roomScene(int n) {
  Scene s = engine::viewRoom(16 + n, n, views());
  if (n == 2) s.children.push_back(childAt("bhghb_222", "exitdoor", 590, 230));
  return s;
}

// Close-up n sits on frame 57 + n, so close-up 4 is frame 61. The children are taken by value and
// moved on, which is why the callers can pass a braced list. A close-up that records no clue
// leaves the last argument out.
Scene closeup(int n, const std::string& caption, std::vector<Child> children, const std::string& clue = "") {
  return engine::viewCloseup(57 + n, n, caption, std::move(children), clue);
}

}  // namespace

// Scenes are appended in rising frame order: the opening, rooms on 17 to 19, table views on 20 to
// 45, empty views on 46 to 53, close-ups on 58 to 63 and the end on 65. The frame numbers are
// computed from the table, so a 27th row would land on frame 46 and collide with the first empty
// view unless the loop below starts later.
std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 2", 6, 16);
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(19 + v.zoom, v));
  // Views without a button hold nothing; their back arrow goes to the room of the table.
  for (int f = 46; f <= 53; ++f) {
    // Frame 47, which is zoom 28, goes back to room 2 and frame 48, zoom 29, to room 1. The other
    // six frames go back to room 3.
    int back = f == 47 ? 2 : f == 48 ? 1 : 3;
    all.push_back(engine::emptyZoom(f, f - 19, back));
  }
  all.push_back(closeup(1, "SIM Card", {childAt("RAEWhtcopy_345", "simMc")}));
  all.push_back(closeup(2, "Hand Bag", {childAt("t_245", "purseMc")}));
  // Close-ups 3 and 5 pass a clue name as well as a card. The Clue_iner symbols carry the number
  // of the close-up that shows them, here 3, 5 and 6.
  all.push_back(closeup(3, "Clue Paper", {childAt("Clue_iner3", "clue")}, "clue_seen4"));
  all.push_back(closeup(4, "Cup", {childAt("ydmut_357", "cupMc")}));
  all.push_back(closeup(5, "Cluepaper", {childAt("Clue_iner5", "clue")}, "clue_seen7"));
  all.push_back(closeup(6, "Laptop", {childAt("Clue_iner6", "clue")}));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Adds the symbols that the scenes refer to by name. The view buttons are made from the same rows
// as the zoom scenes, so a new row in views() reaches both without a change here.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  engine::addViewButtons(lib, views(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The clue views and the clue items' close-ups.
  struct Card {
    // The name under which a scene's childAt finds the card; a spelling that differs from the
    // scene's leaves the two unconnected.
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
  };
  // The three dial cards share one code and differ in the position they pass to dialText, 1 to 3,
  // so the player needs all three. The texts are made from the code constants, and a changed code
  // changes its card too.
  const Card cards[] = {
      {"Clue_dial1", "Three-dial lock", {engine::dialText(kThreeDialCode, 1)}},
      {"Clue_dial2", "Three-dial lock", {engine::dialText(kThreeDialCode, 2)}},
      {"Clue_dial3", "Three-dial lock", {engine::dialText(kThreeDialCode, 3)}},
      {"Clue_iner3", "Wall safe", {engine::codeText(kWallSafeCode)}},
      {"Clue_iner5", "Laptop", {engine::codeText(kLaptopPassword)}},
      {"Clue_iner6", "On the screen: the button panel", {engine::codeText(kButtonPanelCode)}},
  };
  for (auto& c : cards) {
    lib.add(c.symbol, engine::stillShape(pictured(clue(340, 170, c.caption, c.lines), P::Note)));
  }
  // Kept out of the table above because it is smaller, 180 by 70 against 340 by 170: zoom 26 shows
  // it together with the floor board puzzle.
  lib.add("Clue_chest", engine::stillShape(pictured(
                            clue(180, 70, "Four-dial chest", {engine::codeText(kChestCode)}), P::Note)));
}

}  // namespace level02
