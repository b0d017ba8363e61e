// Level 25's scene table. Rooms "main1" to "main3" are frames 22 to 24 (play
// starts in "main1"); "zoom31", opened from the boat's view "zoom32", is
// frame 26; "zoom1" to "zoom30" and "zoom32" stand on frames 27 to 57 as the
// table below says, each with its button in the room its back arrow returns
// to, except "zoom27" and "zoom30", whose buttons lie on the finished path.
// Close-ups "iner1" to "iner5" are frames 58 to 62, the score "cong" 66.
#include "engine/decor_view.h"
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level25/level25.h"
#include "platform/symbols.h"

namespace level25 {

using engine::Child;
using engine::childAt;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

// Each row pairs a frame with the view shown on it, and the two numbers run independently: frame
// 31 carries zoom 22, while zoom 31 sits on frame 26. Use a frame only where a frame is meant. The
// last name given to a child is what rules() aims at, as "ground" in "zoom14". Such a name is
// unique only together with its scene: "bird" is in both "zoom18" and "zoom20", and "box" in both
// "zoom5" and "zoom22".
const std::vector<View>& views() {
  // The 32 rows fill frames 26 to 57 with each frame used once, so a new row needs a frame outside
  // that range that no room, close-up or end scene holds. Designated fields must keep the order in
  // which the struct declares them, or the row does not compile.
  static const std::vector<View> rows = {
      // "main1"
      {.frame = 29,
       .view = {.zoom = 1,
                .room = 1,
                .caption = "Tool stump",
                .picture = P::Stump,
                .children = {childAt("Hammer_holder", "holder_hammer_taken1")}}},
      {.frame = 30,
       .view = {.zoom = 2,
                .room = 1,
                .caption = "Red flower",
                .picture = P::Flower,
                .children = {childAt("Flower1_holder", "holder_flower_taken1")}}},
      {.frame = 33,
       .view = {.zoom = 3,
                .room = 1,
                .caption = "Yellow flower",
                .picture = P::Flower,
                .children = {childAt("Flower2_holder", "holder_flower_taken2")}}},
      {.frame = 34,
       .view = {.zoom = 4,
                .room = 1,
                .caption = "Purple flower",
                .picture = P::Flower,
                .children = {childAt("Flower3_holder", "holder_flower_taken3")}}},
      {.frame = 38,
       .view = {.zoom = 5,
                .room = 1,
                .caption = "Flower box",
                .picture = P::Box,
                .children = {childAt("Flower_box", "box")}}},
      {.frame = 39,
       .view = {.zoom = 6,
                .room = 1,
                .caption = "Garden shed",
                .picture = P::Shed,
                .children = {childAt("Spade_holder", "holder_spade_taken1")}}},
      {.frame = 43,
       .view = {.zoom = 7,
                .room = 1,
                .caption = "Lake shore",
                .picture = P::Pond,
                .children = {engine::decor()}}},
      {.frame = 51,
       .view = {.zoom = 8,
                .room = 1,
                .caption = "Old fence",
                .picture = P::Fence,
                .children = {engine::decor()}}},
      {.frame = 57,
       .view = {.zoom = 32,
                .room = 1,
                .caption = "Boat",
                .picture = P::Boat,
                .children = {childAt("Boat_target", "boat"), engine::spotButton(31, 590, 90)}}},
      // "main2"
      {.frame = 27,
       .view = {.zoom = 9,
                .room = 2,
                .caption = "Rock pile",
                .picture = P::Rock,
                .children = {childAt("Stone_holder", "holder_stone_taken1")}}},
      {.frame = 35,
       .view = {.zoom = 10,
                .room = 2,
                .caption = "Nut tree",
                .picture = P::Tree,
                .children = {childAt("Nut_holder", "holder_nut_taken1")}}},
      {.frame = 37,
       .view = {.zoom = 11,
                .room = 2,
                .caption = "Stick bundle",
                .picture = P::Stick,
                .children = {childAt("Stick1_holder", "holder_plantsticks_taken1", 200),
                             childAt("Stick2_holder", "holder_plantsticks_taken2"),
                             childAt("Stick3_holder", "holder_plantsticks_taken3", 480)}}},
      {.frame = 40,
       .view = {.zoom = 12,
                .room = 2,
                .caption = "Bush",
                .picture = P::Bush,
                .children = {childAt("Leaf_holder", "holder_leafs_taken1")}}},
      {.frame = 42,
       .view = {.zoom = 13,
                .room = 2,
                .caption = "Wood pile",
                .picture = P::LogPile,
                .children = {childAt("Stick_holder", "holder_stick_taken1")}}},
      {.frame = 44,
       .view = {.zoom = 14,
                .room = 2,
                .caption = "Garden bed",
                .picture = P::Soil,
                .children = {childAt("Ground_target", "ground")}}},
      {.frame = 48,
       .view = {.zoom = 15,
                .room = 2,
                .caption = "Tree stump",
                .picture = P::Stump,
                .children = {childAt("Wood_target", "wood")}}},
      {.frame = 49,
       .view = {.zoom = 16,
                .room = 2,
                .caption = "Carved stone",
                .picture = P::Rock,
                .children = {childAt("Clue_wheel1", "clue")}}},
      {.frame = 50,
       .view = {.zoom = 17,
                .room = 2,
                .caption = "Frog pond",
                .picture = P::Pond,
                .children = {childAt("Bug_target", "bug")}}},
      {.frame = 52,
       .view = {.zoom = 18,
                .room = 2,
                .caption = "Big bird",
                .picture = P::Bird,
                .children = {childAt("Bird_bug", "bird")}}},
      {.frame = 54,
       .view = {.zoom = 19,
                .room = 2,
                .caption = "Reeds",
                .picture = P::Grass,
                .children = {childAt("Frog_holder", "holder_frog_taken1")}}},
      {.frame = 55,
       .view = {.zoom = 20,
                .room = 2,
                .caption = "Small bird",
                .picture = P::Bird,
                .children = {childAt("Bird_worm", "bird")}}},
      // "main3"
      {.frame = 28,
       .view = {.zoom = 21,
                .room = 3,
                .caption = "Flower bed",
                .picture = P::FlowerPot,
                .children = {childAt("Worm_holder", "holder_worm_taken1", 240),
                             childAt("Feather_holder", "holder_feather_taken3", 440)}}},
      {.frame = 31,
       .view = {.zoom = 22,
                .room = 3,
                .caption = "Feather box",
                .picture = P::Box,
                .children = {childAt("Feather_box", "box")}}},
      {.frame = 32,
       .view = {.zoom = 23,
                .room = 3,
                .caption = "Broken path",
                .picture = P::Stairs,
                .children = {childAt("Path_target", "path")}}},
      {.frame = 36,
       .view = {.zoom = 24,
                .room = 3,
                .caption = "Wheel lock, GREEN mark",
                .picture = P::Padlock,
                .children = {childAt("Lock_wheel1", "dial_clickNum1_Corrected")}}},
      {.frame = 41,
       .view = {.zoom = 25,
                .room = 3,
                .caption = "Rope post",
                .picture = P::Pillar,
                .children = {childAt("Rope_holder", "holder_rope_taken1")}}},
      {.frame = 45,
       .view = {.zoom = 26,
                .room = 3,
                .caption = "Tall grass",
                .picture = P::Grass,
                .children = {childAt("Grass_target", "grass")}}},
      {.frame = 46,
       .view = {.zoom = 27,
                .room = 3,
                .caption = "Stone box, BLUE mark",
                .picture = P::Box,
                .children = {childAt("Lock_wheel2", "dial_clickNum2_Corrected")},
                .spot = false}},
      {.frame = 47,
       .view = {.zoom = 28,
                .room = 3,
                .caption = "Deep water",
                .picture = P::Pond,
                .children = {childAt("Water_target", "water")}}},
      {.frame = 53,
       .view = {.zoom = 29,
                .room = 3,
                .caption = "Work bench",
                .picture = P::Table,
                .children = {childAt("Knife_holder", "holder_knife_taken1")}}},
      {.frame = 56,
       .view = {.zoom = 30,
                .room = 3,
                .caption = "Clay pot",
                .picture = P::Pot,
                .children = {childAt("Pot_target", "pot")},
                .spot = false}},
      // Opened from "zoom32"; its back arrow returns there.
      {.frame = 26, .view = engine::decorView(31, 1, "Under the boat", P::Boat)},
  };
  // The rows live until the program ends, so callers may hold references into them.
  return rows;
}

// The same rows in the form that the room builder and the button code take. They are derived from
// views() on the first call and then kept, so a view is edited in one place and both users follow.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// Takes the room number 1 to 3, not a frame. Adding 21 gives the frame: room 1 stands on 22 and
// room 3 on 24. A fourth room would land on 25, and a fifth on 26, which "zoom31" already uses.
Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews());
  // Rooms record their label, never "saved"; the third records nothing.
  if (n == 3) s.children.push_back(childAt("Rope_mirror", "mirror_rope_taken1", 600, 300));
  // The child's name ends in boatpart_hit1, the flag set by the rule that drops the boat part on
  // the boat in "zoom32". Renaming the flag there means renaming this child too.
  if (n == 1) s.children.push_back(childAt("Finale_boat", "finale_boatpart_hit1", 450, 345));
  return s;
}

// Turns one row into its scene, then patches the two views that a row alone does not fully
// describe. One patch is chosen by zoom number and the other by frame number, so check which one
// is compared before changing either.
Scene zoom(const View& v) {
  Scene s = engine::viewZoom(v.frame, v.view);
  // The row for this view says room 1, which would send the back arrow to "main1". Overriding the
  // room after the scene is built returns the player to the boat's view, where the button that
  // opens it lies.
  if (v.view.zoom == 31) s.room = "zoom32";
  // The carved stone shows the first wheel's code; seeing it is not stored.
  if (v.frame == 49) s.script = [](engine::GameMc&) { engine::Data::set("Clue1_Saw", true); };
  return s;
}

}  // namespace

// Runs while tables() is still building its static value, so nothing called from here may call
// tables(): re-entering a static's initialisation is undefined behaviour. The result is three
// rooms, 32 views, five close-ups and the end scene, 41 in all, after whatever the opening scenes
// contribute.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  // The same title is passed to tableLevelRoot in makeRoot(), so change both together.
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 25");
  for (int n = 1; n <= 3; ++n) all.push_back(room(n));
  // Every row becomes a scene here, so a view added to the table needs no extra line.
  for (auto& v : views()) all.push_back(zoom(v));
  // A close-up's frame is 57 plus its number, so number 1 is on 58 and number 5 on 62. The child
  // names "nut", "hook", "shoe" and "cluepaper" are the targets that rules() uses for "iner1",
  // "iner3", "iner4" and "iner5".
  all.push_back(viewCloseup(58, 1, "Nut", {childAt("Nut_target", "nut")}));
  // The one close-up without a use rule: it holds something to take instead. Its nut_taken4 is
  // also the flag in closeRemovals that uses up kNut2 once this close-up is closed.
  all.push_back(viewCloseup(59, 2, "Big nut", {childAt("Inner_nut_holder", "holder_nut_taken4")}));
  all.push_back(viewCloseup(60, 3, "Rope", {childAt("Hook_target", "hook")}));
  all.push_back(viewCloseup(61, 4, "Shoe", {childAt("Shoe_target", "shoe")}));
  all.push_back(viewCloseup(62, 5, "Clue piece", {childAt("Clue_paper", "cluepaper")}));
  // Frame 66 is also given to freshStartTables in tables(), so the two numbers have to move
  // together.
  all.push_back(makeScene(66, "cong", SceneKind::End, "Well done!"));
  return all;
}

// Handed to tableLevelRoot by makeRoot(), whose tables() argument is evaluated before the call.
// The tables are therefore complete by the time this runs, and calling tables() is allowed here,
// unlike in scenes().
void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 3);
  // The button of the view under the boat stands in the boat's view.
  for (auto& v : zoomViews())
    if (v.zoom == 31) engine::addSpotButton(lib, v);
  lib.add("Decor", engine::stillShape(platform::label(360, 60, "Nothing useful here.", 20)));
  // This card is the child of "zoom16". Its heading repeats the caption of "zoom24", which is how
  // the player links the clue to its lock, so reword both or neither. The code text is built from
  // kGreenCode, so a new code needs no edit here.
  engine::addCard(lib, "Clue_wheel1", "Wheel lock, GREEN mark (room 3)", {engine::codeText(kGreenCode)}, 300,
                  130, P::Stone);
}

}  // namespace level25
