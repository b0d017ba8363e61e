// Level 27's scene table. Rooms "main1" to "main4" are frames 22 to 25 (play
// starts in "main1"); zoom view K is frame 26 + K, its button in the room its
// back arrow returns to; close-ups "iner1" to "iner6" are frames 51 to 56,
// the score "cong" 60. No frame of play writes the record: the rooms and
// views store no label, and the four clue views set their clue unstored.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level27/level27.h"
#include "platform/symbols.h"

namespace level27 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using engine::ZoomView;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}

// The clue views of the four-wheel lock: each shows one wheel and sets its clue.
struct ClueView {
  int zoom;
  const char* flag;
};
const ClueView kClueViews[] = {{8, "Clue1_Saw"}, {9, "Clue2_Saw"}, {10, "Clue3_Saw"}, {11, "Clue4_Saw"}};

const std::vector<ZoomView>& zoomViews() {
  static const std::vector<ZoomView> rows = {
      {1, 1, "Stone shelf", P::Shelf, {at("Symbol_holder", "holder_symbol_taken1")}},
      {2, 4, "Chopping block", P::Stump, {at("Axe_holder", "holder_hammer_taken1")}},
      {3, 2, "Old tree", P::Tree, {at("Tree_target", "tree")}},
      {4, 2, "Symbol box", P::Box, {at("Symbol_box", "box")}},
      {5,
       3,
       "Tool rack",
       P::Rack,
       {at("Stick_holder", "holder_stick_taken1", 200), at("Clue_opening2", "openable_open3", 470)}},
      {6, 1, "Palm tree", P::Tree, {at("Coconut_holder", "holder_coconut_taken1")}},
      {7, 2, "Reed basket", P::Basket, {at("Pipe_holder", "holder_magudipart_taken1")}},
      {8, 2, "Carved wheel", P::Poster, {at("Clue_wheel1", "clue")}},
      {9, 3, "Carved wheel", P::Poster, {at("Clue_wheel2", "clue")}},
      {10, 1, "Carved wheel", P::Poster, {at("Clue_wheel3", "clue")}},
      {11, 4, "Carved wheel", P::Poster, {at("Clue_wheel4", "clue")}},
      {12, 4, "Wood pile", P::LogPile, {at("Wood_holder", "holder_wood_taken1")}},
      {13, 2, "Clay jar", P::Pot, {at("Ball1_holder", "holder_ball_taken1")}},
      {14, 1, "Clay pot", P::Vase, {at("Ball2_holder", "holder_ball_taken2")}},
      {15, 4, "Four-wheel lock", P::Safe, {at("Lock_four", "dial_clickNum1_Corrected")}},
      {16, 1, "Ball box", P::Crate, {at("Ball_box", "box")}},
      {17, 2, "Tent pole", P::Pillar, {at("Rope_holder", "holder_rope_taken1")}},
      {18, 2, "Camp table", P::Table, {at("Knife_holder", "holder_knife_taken1")}},
      {19, 3, "Parrot's home", P::House, {at("Parrot_home", "parrothome")}},
      {20, 4, "Snake pit", P::Pit, {at("Snake_target", "snake")}},
      {21, 3, "Bird nest", P::Nest, {at("Birds_target", "birds")}},
      {22,
       2,
       "Two-wheel lock",
       P::Chest,
       {at("Lock_two", "dial_clickNum2_Corrected", 230), at("Clue_opening1", "openable_open2", 500)}},
      {23, 1, "Flower box", P::Chest, {at("Flower_box", "box")}},
      {24, 1, "Locked door", P::Hatch, {at("Door_target", "door")}},
  };
  return rows;
}

Scene quiet(Scene s) {
  s.stores = false;
  return s;
}

Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews(), 4);
  if (n == 1) s.children.push_back(at("Exit_door", "finale_key_hit1", 200, 293));
  return quiet(s);
}

Scene zoom(const ZoomView& v) {
  Scene s = engine::viewZoom(26 + v.zoom, v);
  for (auto& c : kClueViews)
    if (c.zoom == v.zoom) {
      std::string flag = c.flag;
      s.script = [flag](engine::GameMc&) { engine::Data::set(flag, true); };
    }
  return quiet(s);
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 27");
  for (int n = 1; n <= 4; ++n) all.push_back(room(n));
  for (auto& v : zoomViews()) all.push_back(zoom(v));
  const std::pair<const char*, Child> closeups[] = {
      {"Stick", at("Body_target", "magudi")},         {"Wood", at("Magudi_target", "magudi")},
      {"Wood", at("Ball_opening", "openable_open1")}, {"Steel", at("Hook_target", "hook")},
      {"Cage", at("House_target", "house")},          {"Egg", at("Egg_picture", "egg")},
  };
  int n = 0;
  for (auto& [caption, child] : closeups) {
    ++n;
    all.push_back(quiet(viewCloseup(50 + n, n, caption, {child})));
  }
  all.push_back(makeScene(60, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 4);
  const char* places[] = {"FIRST", "SECOND", "THIRD", "FOURTH"};
  const char* codes[] = {"4", "3", "1", "2"};
  for (int k = 0; k < 4; ++k)
    engine::addCard(lib, "Clue_wheel" + std::to_string(k + 1),
                    std::string("Four-wheel lock: the ") + places[k] + " wheel", {codes[k]}, 300, 130,
                    P::Stone);
  lib.add("Egg_picture", engine::stillShape(engine::itemPicture(tables().items[17], 140)));
}

}  // namespace level27
