// Level 30's scene table. Rooms "main1" to "main5" are frames 22 to 26, each
// with the buttons of the other four and no back arrow. "zoom1" to "zoom15"
// are frames 27 to 41 and "zoom16", a view of "main2", frame 42: each with
// its button in the room its back arrow returns to, except "zoom11" (its
// button stands on the ladder in "zoom10"), "zoom14" and "zoom15", which
// only the cage and the closing animation reach. Close-ups "iner1" (the
// Bag) 43 and "iner2" (the first Wooden Piece) 44; "cong" 57; "ll" 58.
#include "engine/decor_view.h"
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level30/level30.h"
#include "platform/symbols.h"

namespace level30 {

using engine::Child;
using engine::childAt;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {.frame = 28,
       .view = {.zoom = 2,
                .room = 1,
                .caption = "Wall writing",
                .picture = P::Poster,
                .children = {childAt("Clue_lock", "clue")}}},
      {.frame = 30,
       .view = {.zoom = 4,
                .room = 1,
                .caption = "Swap board",
                .picture = P::Board,
                .children = {childAt("Swap_board", "Bhit", 250)}}},
      {.frame = 33,
       .view = {.zoom = 7,
                .room = 1,
                .caption = "Two-button lock",
                .picture = P::Padlock,
                .children = {childAt("Lock_buttons", "dial_num1_Corrected")}}},
      {.frame = 39,
       .view = {.zoom = 13,
                .room = 1,
                .caption = "Empty stand",
                .picture = P::Altar,
                .children = {childAt("Caste_target", "ahit")}}},
      // "main2"
      {.frame = 27,
       .view = {.zoom = 1,
                .room = 2,
                .caption = "Tool rack",
                .picture = P::Toolbox,
                .children = {childAt("Screwdriver_holder", "holder_screwdriver_taken1")}}},
      {.frame = 32,
       .view = {.zoom = 6,
                .room = 2,
                .caption = "Knight",
                .picture = P::Statue,
                .children = {childAt("Sword_target", "Shit")}}},
      {.frame = 34,
       .view = {.zoom = 8,
                .room = 2,
                .caption = "Weapon rack",
                .picture = P::PegRack,
                .children = {childAt("Sword_holder", "holder_sword_taken1")}}},
      {.frame = 36,
       .view = {.zoom = 10,
                .room = 2,
                .caption = "High wall",
                .picture = P::Hatch,
                .children = {childAt("Ladder_target", "Lhit")}}},
      {.frame = 38,
       .view = {.zoom = 12,
                .room = 2,
                .caption = "Cage",
                .picture = P::Cage,
                .children = {childAt("Cage_target", "khit")}}},
      {.frame = 42,
       .view = {.zoom = 16,
                .room = 2,
                .caption = "Shelf",
                .picture = P::Shelf,
                .children = {childAt("Caste_holder", "holder_caste_taken1")}}},
      // "main3"
      {.frame = 29,
       .view = {.zoom = 3,
                .room = 3,
                .caption = "Chair",
                .picture = P::Chair,
                .children = {childAt("Bag_holder", "holder_bag_taken1")}}},
      {.frame = 31,
       .view = {.zoom = 5,
                .room = 3,
                .caption = "Barrel",
                .picture = P::Barrel,
                .children = {childAt("Rope_holder", "holder_rop_taken1")}}},
      {.frame = 35,
       .view = {.zoom = 9,
                .room = 3,
                .caption = "Furnace",
                .picture = P::Fireplace,
                .children = {childAt("Furnace_target", "Chit")}}},
      // Opened from the ladder in "zoom10"; its back arrow returns there.
      {.frame = 37,
       .view = {.zoom = 11,
                .room = 2,
                .caption = "Up the ladder",
                .picture = P::Box,
                .children = {childAt("Box_target", "Chit")},
                .spot = false}},
      // Reached by the cage and the closing animation only.
      {.frame = 40,
       .view = {.zoom = 14,
                .room = 4,
                .caption = "The cage closes",
                .picture = P::Cage,
                .children = {childAt("Closing", "jump")},
                .spot = false}},
      {.frame = 41, .view = engine::decorView(15, 4, "Free!", P::Door)},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// What else stands in each room: the mirrors, two pickups and the screw panel.
std::vector<Child> roomThings(int n) {
  switch (n) {
    case 2:
      return {childAt("Sword_mirror", "mirror_sword_taken1", 150, 330),
              childAt("Caste_mirror", "mirror_caste_taken1", 530, 330)};
    case 3:
      return {childAt("Bag_mirror", "mirror_bag_taken1", 520, 300)};
    case 4:
      return {childAt("Wood1_holder", "holder_wood_taken1", 200, 250),
              childAt("Woods_holder", "holder_wood_taken3", 470, 250)};
    case 5:
      return {childAt("Screw_target", "Screwhit", 240, 240),
              childAt("Wood2_holder", "holder_wood_taken2", 530, 250)};
    default:
      return {};
  }
}

// The back target each room sets ("" none): rooms have no back arrow, so it
// only matters to the views that follow.
const char* const kRoomBack[] = {"", "", "main1", "", "main1", "main3"};

Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews(), 5);
  for (auto& c : roomThings(n)) s.children.push_back(c);
  // "main1" sets the resume scene without recording it; "main3" does nothing.
  s.stores = n != 1 && n != 3;
  s.storesSaved = false;
  std::string back = kRoomBack[n];
  s.script = [n, back](engine::GameMc& g) {
    if (n == 1) engine::Data::currentlabel = "main1";
    if (!back.empty()) g.backFrame = back;
  };
  return s;
}

Scene zoom(const View& v) {
  Scene s = engine::viewZoom(v.frame, v.view);
  s.storesSaved = false;
  if (v.view.zoom == 11) s.room = "zoom10";
  if (v.view.zoom == 2) s.clue = "Clue1_Saw";
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 30");
  for (int n = 1; n <= 5; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(zoom(v));
  all.push_back(viewCloseup(43, 1, "Bag", {childAt("Bag_cover", "openable_open1")}));
  all.push_back(viewCloseup(44, 2, "Wooden Piece", {childAt("Ladder_assembly", "Lhit")}));
  all.push_back(makeScene(57, "cong", SceneKind::End, "Well done!"));
  Scene ll = makeScene(58, "ll", SceneKind::Pass, "");
  ll.script = [](engine::GameMc& g) { g.goScene("start"); };
  all.push_back(ll);
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 5);
  lib.add("Decor", engine::stillShape(platform::label(360, 60, "The door stands open.", 20)));
  engine::addCard(lib, "Clue_lock", "Two-button lock (room 1)",
                  {"LEFT " + std::to_string(kLockCode[0]) + "   RIGHT " + std::to_string(kLockCode[1])}, 320,
                  140, P::Poster);
}

}  // namespace level30
