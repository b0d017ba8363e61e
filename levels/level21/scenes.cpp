// Level 21's scene table. Rooms "main1" to "main3" are frames 18 to 20, the
// zoom views 21 to 53 (which label each frame carries is the table below;
// frames 42, 47, 51 and 53 hold nothing), the close-ups "iner1" to "iner5"
// 54 to 58, the final view "zoom31" 60 and the score 67. Every view has a
// button in the room its back arrow returns to; "zoom29" answers only once
// the shark attempt has failed. Rooms 1 and 3 lead to each other; room 2 is
// reached through the door of "zoom20" and leads back to both.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level21/level21.h"
#include "platform/symbols.h"

namespace level21 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

// The shark pool's view carries the one label that is not "zoom" + a number.
constexpr int kPoolZoom = 3;
// The view's own label and its button in room 2 both get this text through pooled(), so the two
// stay equal when it changes.
const std::string kPoolLabel = "zoom3a";

// Views place their children about their middle (engine::kViewMidX, kViewMidY).
using engine::childAt;
using engine::pickupChild;

// One row here feeds both a view's scene and its room button. Rows are grouped by room, and each
// writes out its frame because neither the row order nor the zoom number gives it: frame 26 holds
// zoom 7, frame 27 holds zoom 6, and frame 25 stands among the rows of room 3. A row with a pickup
// names its item twice, in the child and in .pickup, and the two must agree. A row with a clue
// also needs its card registered in addSceneSymbols().
const std::vector<View>& views() {
  // Built on the first call and then kept, so the reference returned stays valid and later callers
  // see the same rows.
  static const std::vector<View> rows = {
      // "main1"
      {21,
       {.zoom = 1,
        .room = 1,
        .caption = "Egg box lock",
        .picture = P::Safe,
        .children = {childAt("dial_puzzlesolved1", "dial_puzzlesolved1")}}},
      {22,
       {.zoom = 2,
        .room = 1,
        .caption = "Mud patch",
        .picture = P::Mud,
        .children = {childAt("mudMc", "mudMc")}}},
      {23,
       {.zoom = 4,
        .room = 1,
        .caption = "Flower bed edge",
        .picture = P::FlowerBed,
        .children = {pickupChild(kDigger)},
        .pickup = kDigger}},
      {24,
       {.zoom = 5,
        .room = 1,
        .caption = "Tool rack",
        .picture = P::PegRack,
        .children = {childAt("holder_hacksaw_taken", "holder_hacksaw_taken")}}},
      {26,
       {.zoom = 7,
        .room = 1,
        .caption = "Log",
        .picture = P::Log,
        .children = {pickupChild(kBug1)},
        .pickup = kBug1}},
      {27,
       {.zoom = 6,
        .room = 1,
        .caption = "Old tree",
        .picture = P::Tree,
        .children = {childAt("treeMc", "treeMc")}}},
      {28,
       {.zoom = 8,
        .room = 1,
        .caption = "Sewing box",
        .picture = P::Box,
        .children = {childAt("openable_open1", "openable_open1")}}},
      {29,
       {.zoom = 9,
        .room = 1,
        .caption = "Well",
        .picture = P::Well,
        .children = {childAt("waterMc", "waterMc")}}},
      {30,
       {.zoom = 13,
        .room = 1,
        .caption = "Bin",
        .picture = P::Bucket,
        .children = {pickupChild(kEmptyCan)},
        .pickup = kEmptyCan}},
      {31,
       {.zoom = 10, .room = 1, .caption = "Plant", .picture = P::Plant, .children = {childAt("rmc", "rmc")}}},
      {32,
       {.zoom = 11,
        .room = 1,
        .caption = "Flower bed",
        .picture = P::FlowerBed,
        .children = {childAt("woodMc", "woodMc")}}},
      {33,
       {.zoom = 12,
        .room = 1,
        .caption = "Bug box",
        .picture = P::Box,
        .children = {childAt("bugMc", "bugMc")}}},
      {34,
       {.zoom = 14,
        .room = 1,
        .caption = "Scroll safe",
        .picture = P::Safe,
        .children = {childAt("dial_puzzlesolved2", "dial_puzzlesolved2")}}},
      {35,
       {.zoom = 15,
        .room = 1,
        .caption = "Grass",
        .picture = P::Grass,
        .children = {pickupChild(kEgg2)},
        .pickup = kEgg2}},
      {36,
       {.zoom = 16,
        .room = 1,
        .caption = "Sign",
        .picture = P::Board,
        .children = {childAt("Clue_zoom16", "clue")},
        .clue = "clue_seen1"}},
      {37,
       {.zoom = 19,
        .room = 1,
        .caption = "Nest",
        .picture = P::Nest,
        .children = {childAt("eggMc", "eggMc")}}},
      {39,
       {.zoom = 20,
        .room = 1,
        .caption = "Door",
        .picture = P::Door,
        .children = {childAt("doorMc", "doorMc")}}},
      {41,
       {.zoom = 21,
        .room = 1,
        .caption = "Lid",
        .picture = P::Box,
        .children = {childAt("openable_open2", "openable_open2")}}},
      // "main2"
      {43,
       {.zoom = kPoolZoom,
        .room = 2,
        .caption = "Shark pool",
        .picture = P::Pond,
        .children = {childAt("sharkMc", "sharkMc", engine::kViewMidX, 200),
                     childAt("ObjectSlot1", "o1", 190, 385), childAt("ObjectSlot2", "o2", 490, 385),
                     childAt("ObjectDrop", "ohit", engine::kViewMidX, 385)}}},
      {44,
       {.zoom = 27,
        .room = 2,
        .caption = "Cabinet",
        .picture = P::Cabinet,
        .children = {childAt("fmc", "fmc")}}},
      {45,
       {.zoom = 28,
        .room = 2,
        .caption = "Poster",
        .picture = P::Poster,
        .children = {childAt("Clue_zoom28", "clue")},
        .clue = "clue_seen4"}},
      {46,
       {.zoom = 22,
        .room = 2,
        .caption = "Scroll chest",
        .picture = P::Chest,
        .children = {childAt("dial_puzzlesolved4", "dial_puzzlesolved4")}}},
      {48,
       {.zoom = 23,
        .room = 2,
        .caption = "Shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kPot)},
        .pickup = kPot}},
      {49,
       {.zoom = 29,
        .room = 2,
        .caption = "Trapdoor",
        .picture = P::Hatch,
        .children = {childAt("openable_open5", "openable_open5")}}},
      {50,
       {.zoom = 26,
        .room = 2,
        .caption = "Calendar",
        .picture = P::Calendar,
        .children = {childAt("Clue_zoom26", "clue")},
        .clue = "clue_seen6"}},
      // "main3"
      {25,
       {.zoom = 17,
        .room = 3,
        .caption = "Soft ground",
        .picture = P::Soil,
        .children = {childAt("holeMc", "holeMc")}}},
      {38,
       {.zoom = 24,
        .room = 3,
        .caption = "Wood pile",
        .picture = P::LogPile,
        .children = {pickupChild(kAxe)},
        .pickup = kAxe}},
      {40,
       {.zoom = 18,
        .room = 3,
        .caption = "Chest",
        .picture = P::Chest,
        .children = {childAt("chestMc", "chestMc")}}},
      {52,
       {.zoom = 25,
        .room = 3,
        .caption = "Lever box",
        .picture = P::Cabinet,
        .children = {childAt("openable_open3", "openable_open3")}}},
  };
  return rows;
}

// The rows of views() in the form the engine's button helpers take, converted once on first use.
// The shark pool is still plain number 3 here; its special label is put in afterwards by pooled().
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// Only the exact name "zoom3" is replaced. Names such as "zoom23" or "zoom31" come back unchanged,
// so callers can run every name through this without picking out the pool first.
std::string pooled(const std::string& name) { return name == "zoom3" ? kPoolLabel : name; }

// Room n with its views' buttons and the buttons of the rooms it leads to.
Scene room(int n) {
  // Room n lies on frame 17 + n: room 1 gives 18, room 3 gives 20.
  Scene s = engine::viewSpots(17 + n, n, zoomViews());
  // The loop takes each child by reference so that the new name lands in the scene itself. Without
  // this step room 2's button would be named "zoom3" while scenes() labels the view "zoom3a".
  for (auto& c : s.children) c.name = pooled(c.name);
  // For rooms 1 and 3, 4 - n gives the opposite room: 1 gives 3 and 3 gives 1, which works for
  // three rooms only. The braces make a vector holding that one number; parentheses would make one
  // of 4 - n zeros.
  const std::vector<int> leads = n == 2 ? std::vector<int>{1, 3} : std::vector<int>{4 - n};
  // The first room button stands at 560 and the next 100 further on: room 2 has room 1 at 560 and
  // room 3 at 660, while rooms 1 and 3 use 560 alone.
  double x = 560;
  for (int other : leads) {
    s.children.push_back(engine::roomButton(other, x));
    x += 100;
  }
  return s;
}

}  // namespace

// Builds a new list on each call. Every scene added here is given its frame explicitly, and the
// views come in the row order of views(), not by rising frame: frame 25 follows frame 50.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 21", 7, 17);
  for (int n = 1; n <= 3; ++n) all.push_back(room(n));
  for (auto& v : views()) {
    Scene s = engine::viewZoom(v.frame, v.view);
    // The label must go through the same change as the button names in room(): the row with zoom 3
    // comes out as "zoom3a", and the others keep their label.
    s.label = pooled(s.label);
    all.push_back(s);
  }
  // The close-ups have no row in views(), so room() makes no button for them. The second argument
  // is the number in the label and the frame is 53 more: 1 is "iner1" on frame 54, 5 is "iner5" on
  // frame 58. Among them only this one places its child by hand, at 250.
  all.push_back(viewCloseup(54, 1, "Scroll",
                            {childAt("order_puzzlesolved3", "order_puzzlesolved3", engine::kViewMidX, 250)}));
  all.push_back(viewCloseup(55, 2, "Scroll", {childAt("dial_puzzlesolved5", "dial_puzzlesolved5")}));
  all.push_back(viewCloseup(56, 3, "Pot", {childAt("openable_open8", "openable_open8")}));
  all.push_back(viewCloseup(57, 4, "Box", {childAt("dial_puzzlesolved6", "dial_puzzlesolved6")}));
  all.push_back(viewCloseup(58, 5, "Gun", {childAt("gunMc", "gunMc")}));
  // Reached only when the last object is in; the final animation plays there.
  Scene last = makeScene(60, "zoom31", SceneKind::Zoom, "Out of the garden",
                         {childAt("exit_allobject_hitted", "exit_allobject_hitted")});
  // This view has no row in views() either, so no room button is made for it and its home room is
  // set by hand. Both fields must be set before the push below, which stores a copy.
  last.stores = false;
  last.homeRoom = "main2";
  all.push_back(last);
  all.push_back(makeScene(67, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Registers the symbols that the scenes name as text. The first argument of each clue card must
// match the symbol in its row of views(), as "Clue_zoom16" does in the row of frame 36.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The cards print the code constants instead of digits of their own, so a changed constant shows
  // on its card without an edit here. The caption tells the player which lock the code belongs to.
  addCard(lib, "Clue_zoom16", "Egg box lock (room 1)", {engine::codeText(kSignCode)}, 300, 130, P::Board);
  addCard(lib, "Clue_zoom28", "Scroll chest (room 2)", {engine::codeText(kPosterCode)}, 300, 130, P::Poster);
  addCard(lib, "Clue_zoom26", "Lock on the Box", {engine::codeText(kCalendarCode)}, 300, 130, P::Calendar);
}

}  // namespace level21
