// Level 25's scene table. Rooms "main1" to "main3" are frames 22 to 24 (play
// starts in "main1"); "zoom31", opened from the boat's view "zoom32", is
// frame 26; "zoom1" to "zoom30" and "zoom32" stand on frames 27 to 57 as the
// table below says, each with its button in the room its back arrow returns
// to, except "zoom27" and "zoom30", whose buttons lie on the finished path.
// Close-ups "iner1" to "iner5" are frames 58 to 62, the score "cong" 66.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level25/level25.h"
#include "platform/symbols.h"

namespace level25 {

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
      {29, {1, 1, "Tool stump", P::Stump, {at("Hammer_holder", "holder_hammer_taken1")}}},
      {30, {2, 1, "Red flower", P::Flower, {at("Flower1_holder", "holder_flower_taken1")}}},
      {33, {3, 1, "Yellow flower", P::Flower, {at("Flower2_holder", "holder_flower_taken2")}}},
      {34, {4, 1, "Purple flower", P::Flower, {at("Flower3_holder", "holder_flower_taken3")}}},
      {38, {5, 1, "Flower box", P::Box, {at("Flower_box", "box")}}},
      {39, {6, 1, "Garden shed", P::Shed, {at("Spade_holder", "holder_spade_taken1")}}},
      {43, {7, 1, "Lake shore", P::Pond, {engine::decor()}}},
      {51, {8, 1, "Old fence", P::Fence, {engine::decor()}}},
      {57, {32, 1, "Boat", P::Boat, {at("Boat_target", "boat"), at("Spot_zoom31", "zoom31", 590, 90)}}},
      // "main2"
      {27, {9, 2, "Rock pile", P::Rock, {at("Stone_holder", "holder_stone_taken1")}}},
      {35, {10, 2, "Nut tree", P::Tree, {at("Nut_holder", "holder_nut_taken1")}}},
      {37,
       {11,
        2,
        "Stick bundle",
        P::Stick,
        {at("Stick1_holder", "holder_plantsticks_taken1", 200),
         at("Stick2_holder", "holder_plantsticks_taken2"),
         at("Stick3_holder", "holder_plantsticks_taken3", 480)}}},
      {40, {12, 2, "Bush", P::Bush, {at("Leaf_holder", "holder_leafs_taken1")}}},
      {42, {13, 2, "Wood pile", P::LogPile, {at("Stick_holder", "holder_stick_taken1")}}},
      {44, {14, 2, "Garden bed", P::Soil, {at("Ground_target", "ground")}}},
      {48, {15, 2, "Tree stump", P::Stump, {at("Wood_target", "wood")}}},
      {49, {16, 2, "Carved stone", P::Rock, {at("Clue_wheel1", "clue")}}},
      {50, {17, 2, "Frog pond", P::Pond, {at("Bug_target", "bug")}}},
      {52, {18, 2, "Big bird", P::Bird, {at("Bird_bug", "bird")}}},
      {54, {19, 2, "Reeds", P::Grass, {at("Frog_holder", "holder_frog_taken1")}}},
      {55, {20, 2, "Small bird", P::Bird, {at("Bird_worm", "bird")}}},
      // "main3"
      {28,
       {21,
        3,
        "Flower bed",
        P::FlowerPot,
        {at("Worm_holder", "holder_worm_taken1", 240), at("Feather_holder", "holder_feather_taken3", 440)}}},
      {31, {22, 3, "Feather box", P::Box, {at("Feather_box", "box")}}},
      {32, {23, 3, "Broken path", P::Stairs, {at("Path_target", "path")}}},
      {36, {24, 3, "Wheel lock, GREEN mark", P::Padlock, {at("Lock_wheel1", "dial_clickNum1_Corrected")}}},
      {41, {25, 3, "Rope post", P::Pillar, {at("Rope_holder", "holder_rope_taken1")}}},
      {45, {26, 3, "Tall grass", P::Grass, {at("Grass_target", "grass")}}},
      {46,
       {27,
        3,
        "Stone box, BLUE mark",
        P::Box,
        {at("Lock_wheel2", "dial_clickNum2_Corrected")},
        0,
        "",
        false}},
      {47, {28, 3, "Deep water", P::Pond, {at("Water_target", "water")}}},
      {53, {29, 3, "Work bench", P::Table, {at("Knife_holder", "holder_knife_taken1")}}},
      {56, {30, 3, "Clay pot", P::Pot, {at("Pot_target", "pot")}, 0, "", false}},
      // Opened from "zoom32"; its back arrow returns there.
      {26, {31, 1, "Under the boat", P::Boat, {engine::decor()}, 0, "", false}},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews());
  // Rooms record their label, never "saved"; the third records nothing.
  if (n == 3) s.children.push_back(at("Rope_mirror", "mirror_rope_taken1", 600, 300));
  if (n == 1) s.children.push_back(at("Finale_boat", "finale_boatpart_hit1", 450, 345));
  return s;
}

Scene zoom(const View& v) {
  Scene s = engine::viewZoom(v.frame, v.view);
  if (v.view.zoom == 31) s.room = "zoom32";
  // The carved stone shows the first wheel's code; seeing it is not stored.
  if (v.frame == 49) s.script = [](engine::GameMc&) { engine::Data::set("Clue1_Saw", true); };
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 25");
  for (int n = 1; n <= 3; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(zoom(v));
  all.push_back(viewCloseup(58, 1, "Nut", {at("Nut_target", "nut")}));
  all.push_back(viewCloseup(59, 2, "Big nut", {at("Inner_nut_holder", "holder_nut_taken4")}));
  all.push_back(viewCloseup(60, 3, "Rope", {at("Hook_target", "hook")}));
  all.push_back(viewCloseup(61, 4, "Shoe", {at("Shoe_target", "shoe")}));
  all.push_back(viewCloseup(62, 5, "Clue piece", {at("Clue_paper", "cluepaper")}));
  all.push_back(makeScene(66, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 3);
  // The button of the view under the boat stands in the boat's view.
  for (auto& v : zoomViews())
    if (v.zoom == 31) engine::addSpotButton(lib, v);
  lib.add("Decor", engine::stillShape(platform::label(360, 60, "Nothing useful here.", 20)));
  engine::addCard(lib, "Clue_wheel1", "Wheel lock, GREEN mark (room 3)", {"6 9 3"}, 300, 130, P::Stone);
}

}  // namespace level25
