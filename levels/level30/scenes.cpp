// Level 30's scene table. Rooms "main1" to "main5" are frames 22 to 26, each
// with the buttons of the other four and no back arrow. "zoom1" to "zoom15"
// are frames 27 to 41 and "zoom16", a view of "main2", frame 42: each with
// its button in the room its back arrow returns to, except "zoom11" (its
// button stands on the ladder in "zoom10"), "zoom14" and "zoom15", which
// only the cage and the closing animation reach. Close-ups "iner1" (the
// Bag) 43 and "iner2" (the first Wooden Piece) 44; "cong" 57; "ll" 58.
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level30/level30.h"
#include "platform/symbols.h"

namespace level30 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {28, {2, 1, "Wall writing", P::Poster, {at("Clue_lock", "clue")}}},
      {30, {4, 1, "Swap board", P::Board, {at("Swap_board", "Bhit", 250)}}},
      {33, {7, 1, "Two-button lock", P::Padlock, {at("Lock_buttons", "dial_num1_Corrected")}}},
      {39, {13, 1, "Empty stand", P::Altar, {at("Caste_target", "ahit")}}},
      // "main2"
      {27, {1, 2, "Tool rack", P::Toolbox, {at("Screwdriver_holder", "holder_screwdriver_taken1")}}},
      {32, {6, 2, "Knight", P::Statue, {at("Sword_target", "Shit")}}},
      {34, {8, 2, "Weapon rack", P::PegRack, {at("Sword_holder", "holder_sword_taken1")}}},
      {36, {10, 2, "High wall", P::Hatch, {at("Ladder_target", "Lhit")}}},
      {38, {12, 2, "Cage", P::Cage, {at("Cage_target", "khit")}}},
      {42, {16, 2, "Shelf", P::Shelf, {at("Caste_holder", "holder_caste_taken1")}}},
      // "main3"
      {29, {3, 3, "Chair", P::Chair, {at("Bag_holder", "holder_bag_taken1")}}},
      {31, {5, 3, "Barrel", P::Barrel, {at("Rope_holder", "holder_rop_taken1")}}},
      {35, {9, 3, "Furnace", P::Fireplace, {at("Furnace_target", "Chit")}}},
      // Opened from the ladder in "zoom10"; its back arrow returns there.
      {37, {11, 2, "Up the ladder", P::Box, {at("Box_target", "Chit")}, 0, "", false}},
      // Reached by the cage and the closing animation only.
      {40, {14, 4, "The cage closes", P::Cage, {at("Closing", "jump")}, 0, "", false}},
      {41, {15, 4, "Free!", P::Door, {engine::decor()}, 0, "", false}},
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
      return {at("Sword_mirror", "mirror_sword_taken1", 150, 330),
              at("Caste_mirror", "mirror_caste_taken1", 530, 330)};
    case 3:
      return {at("Bag_mirror", "mirror_bag_taken1", 520, 300)};
    case 4:
      return {at("Wood1_holder", "holder_wood_taken1", 200, 250),
              at("Woods_holder", "holder_wood_taken3", 470, 250)};
    case 5:
      return {at("Screw_target", "Screwhit", 240, 240), at("Wood2_holder", "holder_wood_taken2", 530, 250)};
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
  all.push_back(viewCloseup(43, 1, "Bag", {at("Bag_cover", "openable_open1")}));
  all.push_back(viewCloseup(44, 2, "Wooden Piece", {at("Ladder_assembly", "Lhit")}));
  all.push_back(makeScene(57, "cong", SceneKind::End, "Well done!"));
  Scene ll = makeScene(58, "ll", SceneKind::Pass, "");
  ll.script = [](engine::GameMc& g) { g.goScene("start"); };
  all.push_back(ll);
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 5);
  lib.add("Decor", engine::stillShape(platform::label(360, 60, "The door stands open.", 20)));
  engine::addCard(lib, "Clue_lock", "Two-button lock (room 1)", {"LEFT 4   RIGHT 11"}, 320, 140, P::Poster);
}

}  // namespace level30
