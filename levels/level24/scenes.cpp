// Level 24's scene table. Rooms "main1" to "main4" are frames 22 to 25 (play
// starts in "main1"; each room records its label without "saved"), zoom view
// K stands on frame 26 + K with its button in the room its back arrow returns
// to, the close-ups are "iner1" 26 and "iner2" to "iner7" 46 to 51, the score
// "cong" 54. The finale waits in "main3", where the statue of "zoom18" sends
// the game.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level24/level24.h"
#include "platform/symbols.h"

namespace level24 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

// Bounds the room loop in scenes() and goes to both viewRoom and addViewButtons. Raising it is not
// enough to add a room: room(5) would land on frame 21 + 5 = 26, which "iner1" already holds.
constexpr int kRooms = 4;

using engine::childAt;

// Holders, targets and the dial lock by view; everything a gate needs lies in
// a view before it on the way.
const std::vector<View>& views() {
  // The rows are grouped by room, so their frames do not run in order (27, 37, 38, 40, then 28).
  // The zoom numbers still cover 1 to 19 without a gap or a repeat, and the last, 19, takes frame
  // 45. A twentieth would need frame 46, which belongs to "iner2", so the close-ups would have to
  // move first.
  static const std::vector<View> rows = {
      // "main1"
      {27,
       {.zoom = 1,
        .room = 1,
        .caption = "Well",
        .picture = P::Well,
        .children = {childAt("Holder_water", "holder_water_taken1")}}},
      {37,
       {.zoom = 11,
        .room = 1,
        .caption = "Bare tree",
        .picture = P::BareTree,
        .children = {childAt("Tree_yellow", "tree")}}},
      {38,
       {.zoom = 12,
        .room = 1,
        .caption = "Shelf",
        .picture = P::Shelf,
        .children = {childAt("Holder_yellowsymbol3", "holder_yellowsymbol_taken3")}}},
      {40,
       {.zoom = 14,
        .room = 1,
        .caption = "Flower bed",
        .picture = P::Plant,
        .children = {childAt("Holder_leaf", "holder_leaf_taken1", 240),
                     childAt("Holder_stick", "holder_stick_taken1", 440)}}},
      // "main2"
      {28,
       {.zoom = 2,
        .room = 2,
        .caption = "Shed",
        .picture = P::Shed,
        .children = {childAt("Holder_spade", "holder_spade_taken1")}}},
      {29,
       {.zoom = 3,
        .room = 2,
        .caption = "Dry ground",
        .picture = P::Soil,
        .children = {childAt("Ground", "ground")}}},
      {30,
       {.zoom = 4,
        .room = 2,
        .caption = "Bench",
        .picture = P::Bench,
        .children = {childAt("Holder_bag", "holder_bag_taken1")}}},
      {31,
       {.zoom = 5,
        .room = 2,
        .caption = "Old tree",
        .picture = P::Tree,
        .children = {childAt("Tree_symbols", "tree")}}},
      {39,
       {.zoom = 13,
        .room = 2,
        .caption = "Log",
        .picture = P::Log,
        .children = {childAt("Holder_bug", "holder_bug_taken1")}}},
      {42,
       {.zoom = 16,
        .room = 2,
        .caption = "Pond",
        .picture = P::Pond,
        .children = {childAt("Frog_pond", "frog")}}},
      // "main3"
      {32,
       {.zoom = 6,
        .room = 3,
        .caption = "Stone",
        .picture = P::Rock,
        .children = {childAt("Holder_symbol1", "holder_symbol_taken1")}}},
      {33,
       {.zoom = 7,
        .room = 3,
        .caption = "Pillar",
        .picture = P::Pillar,
        .children = {childAt("Holder_symbol2", "holder_symbol_taken2")}}},
      {35,
       {.zoom = 9,
        .room = 3,
        .caption = "Small statue",
        .picture = P::Statue,
        .children = {childAt("Statue_arrow", "statue")}}},
      {43,
       {.zoom = 17,
        .room = 3,
        .caption = "Chest",
        .picture = P::Chest,
        .children = {childAt("Box_chain", "box")}}},
      {44,
       {.zoom = 18,
        .room = 3,
        .caption = "Great statue",
        .picture = P::Statue,
        .children = {childAt("Statue_chain", "statue")}}},
      {45,
       {.zoom = 19,
        .room = 3,
        .caption = "Green dial box",
        .picture = P::Safe,
        .children = {childAt("Lock_keybox", "dial_clickNum1_Corrected")},
        .colour = kGreenBox}},
      // "main4"
      {34,
       {.zoom = 8,
        .room = 4,
        .caption = "Gate",
        .picture = P::Door,
        .children = {childAt("Door_key", "door")}}},
      {36,
       {.zoom = 10,
        .room = 4,
        .caption = "Basket",
        .picture = P::Basket,
        .children = {childAt("Holder_yellowsymbol2", "holder_yellowsymbol_taken2")}}},
      {41,
       {.zoom = 15,
        .room = 4,
        .caption = "Magic well",
        .picture = P::Well,
        .children = {childAt("Magic_well", "magic")}}},
  };
  return rows;
}

// Derived once from views(), so a view is edited in one place. The rooms and the button symbols
// both take this list, which keeps what room() places in step with what addSceneSymbols()
// registers.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// Expects n from 1 to kRooms: room 1 gets frame 21 + 1 = 22 and room 4 gets frame 25, just below
// the first close-up on 26.
Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews(), kRooms);
  s.stores = true;
  // Only room 3 carries the finale, appended after the children viewRoom has already given the
  // scene. Its instance name ends in "chain_hit1", the flag that the kChain rule for "zoom18"
  // sets.
  if (n == 3) s.children.push_back(childAt("Finale", "finale_chain_hit1", engine::kViewMidX, 320));
  return s;
}

}  // namespace

// Gathers the scenes kind by kind, not by frame: "iner1" on frame 26 follows the zoom views that
// end on 45. A scene's frame is therefore the number passed with it, never its position in this
// list. It runs while tables() is being built, so it may use views() and zoomViews() but not
// tables().
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 24");
  for (int n = 1; n <= kRooms; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // The first close-up stands apart from the others on frame 26. From the second on, the frame is
  // 44 plus the close-up's number: 44 + 2 = 46 for the Bag, 44 + 7 = 51 for the Key box.
  all.push_back(viewCloseup(26, 1, "Shoe", {childAt("Shoe_inside", "openable_open1")}));
  all.push_back(viewCloseup(46, 2, "Bag", {childAt("Bag_knife", "bag")}));
  all.push_back(viewCloseup(47, 3, "Leaf", {childAt("Leaf_bug", "leaf")}));
  // This close-up and the next share both the caption "Magic water" and the instance name "pot".
  // The rules tell them apart by scene alone: "iner4" takes kStick2 and "iner5" takes kBugEgg.
  all.push_back(viewCloseup(48, 4, "Magic water", {childAt("Pot_stick", "pot")}));
  all.push_back(viewCloseup(49, 5, "Magic water", {childAt("Pot_bugegg", "pot")}));
  // The instance name "frog" is also used in "zoom16". There the rule wants kEgg, here it wants
  // kMagicWater4, so the scene name decides which one fires.
  all.push_back(viewCloseup(50, 6, "Frog", {childAt("Frog_code", "frog")}));
  all.push_back(viewCloseup(51, 7, "Key box", {childAt("Keybox_inside", "openable_open2")}));
  all.push_back(makeScene(54, "cong", SceneKind::End, "Well done!"));
  return all;
}

// Reads tables().items, so it belongs to the building of the library, after the tables are
// complete. Calling it from scenes() would enter tables() while its static is still under
// construction.
void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, kRooms);
}

}  // namespace level24
