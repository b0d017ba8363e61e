// Level 28's scene table. Rooms "main1" and "main2" are frames 22 and 23
// (play starts in "main1"); zoom view K is frame 24 + K, its button in the
// room its back arrow returns to; the Scroll's close-up "iner1" is frame 58
// (seeing it sets `Clue9_Saw`), the score "cong" 59. Frames 24 and 57 carry
// no scene. No room or view writes anything into the record.
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}
Child card(const std::string& symbol) { return at(symbol, "clue", kMidX, kMidY - 20); }

// Each view with what stands in it and the clue seen there.
const std::vector<engine::ZoomView>& views() {
  static const std::vector<engine::ZoomView> rows = {
      {1, 2, "Carved wall", P::Poster, {card("Clue_lock1")}, 0, "Clue1_Saw"},
      {2, 1, "Clue lock", P::Padlock, {at("Lock_clue", "dial_clickNum1_Corrected")}},
      {3, 2, "Stick chest", P::Chest, {at("Lock_stick1", "dial_clickNum2_Corrected")}},
      {4, 2, "Painting", P::Painting, {card("Clue_spade")}, 0, "Clue3_Saw"},
      {5, 1, "Spade locker", P::Cabinet, {at("Lock_spade", "dial_clickNum3_Corrected")}},
      {6, 1, "Buried box", P::Box, {at("Spade_box", "box")}},
      {7, 1, "Note on the wall", P::Note, {card("Clue_stick2")}, 0, "Clue4_Saw"},
      {8, 1, "Stick crate", P::Crate, {at("Lock_stick2", "dial_clickNum4_Corrected")}},
      {9, 1, "Left half of a tablet", P::Stone, {card("Clue_stick3a")}, 0, "Clue5_Saw"},
      {10, 2, "Right half of a tablet", P::Stone, {card("Clue_stick3b")}, 0, "Clue6_Saw"},
      {11, 2, "Stick barrel", P::Barrel, {at("Lock_stick3", "dial_clickNum5_Corrected")}},
      {12, 2, "Tree with pegs", P::Tree, {at("Peg_tree", "tree")}},
      {13, 2, "Arrow case", P::DisplayCase, {at("Lock_arrow", "dial_clickNum6_Corrected")}},
      {14, 1, "Calendar", P::Calendar, {card("Clue_key")}, 0, "Clue8_Saw"},
      {15, 1, "Key safe", P::Safe, {at("Lock_key", "dial_clickNum7_Corrected")}},
      {16, 2, "Locked casket", P::Chest, {at("Key_box", "box")}},
      {17, 1, "Hammer cabinet", P::Cabinet, {at("Lock_hammer", "dial_clickNum8_Corrected")}},
      {18, 2, "Nailed box", P::Box, {at("Plier_box", "box")}},
      {19, 1, "Sign", P::Poster, {card("Clue_bow")}, 0, "Clue10_Saw"},
      {20, 2, "Bow rack", P::PegRack, {at("Lock_bow", "dial_clickNum9_Corrected")}},
      {21, 1, "Button drawer", P::Drawer, {at("Lock_button", "dial_clickNum10_Corrected")}},
      {22, 1, "High box", P::Box, {at("Hook_box", "box")}},
      {23, 2, "Tool shelf", P::Shelf, {at("Cutter_holder", "holder_cutter_taken1")}},
      {24, 2, "Leafy tree", P::Tree, {at("Cutter_tree", "tree")}},
      {25, 1, "Cold hearth", P::Fireplace, {at("Leaf_fire", "fire")}},
      {26, 2, "Ice block", P::Fireplace, {at("Fire_target", "fire")}},
      {27, 1, "Vase", P::Vase, {at("Symbol_holder", "holder_symbol_taken3")}},
      {28, 2, "Symbol box", P::Box, {at("Symbol_box", "box")}},
      {29, 1, "Target board", P::Board, {at("Bow_board", "board")}},
      {30, 1, "Basket", P::Basket, {at("Button_holder", "holder_button_taken4")}},
      {31,
       1,
       "Behind the glass",
       P::Window,
       {at("Hook_holder", "holder_hook_taken1"), at("Glass_pane", "through")}},
      {32, 1, "Button box", P::Box, {at("Button_box", "box", kMidX, kMidY - 20)}},
  };
  return rows;
}

Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, views(), 2);
  s.stores = false;
  if (n == 1) s.children.push_back(at("Exit_door", "finale_puzzlesolved1", 240, 380));
  return s;
}

Scene zoom(const engine::ZoomView& v) {
  Scene s = engine::viewZoom(24 + v.zoom, v);
  s.clueStored = false;
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 28");
  for (int n = 1; n <= 2; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(zoom(v));
  Scene scroll = engine::viewCloseup(58, 1, "Scroll", {card("Clue_hammer")}, "Clue9_Saw");
  scroll.clueStored = false;
  all.push_back(scroll);
  all.push_back(makeScene(59, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, views(), tables().items, 2);
  struct Card {
    const char* symbol;
    const char* caption;
    const char* code;
    P picture;
  };
  const Card cards[] = {
      {"Clue_lock1", "Code of the CLUE lock (five dials)", "6 5 4 4 3", P::Poster},
      {"Clue_spade", "Code of the SPADE locker", "4 7 5 6", P::Painting},
      {"Clue_stick2", "Code of the STICK CRATE", "1 3 8 10", P::Note},
      {"Clue_stick3a", "STICK BARREL, dials 1 and 2", "3 1", P::Stone},
      {"Clue_stick3b", "STICK BARREL, dials 3 and 4", "4 2", P::Stone},
      {"Clue_key", "Code of the KEY safe", "7 5 6 4", P::Calendar},
      {"Clue_bow", "Code of the BOW rack", "2 3 4", P::Poster},
      {"Clue_hammer", "Code of the HAMMER cabinet", "1 2 3 4", P::Scroll},
  };
  for (auto& c : cards) engine::addCard(lib, c.symbol, c.caption, {c.code}, 320, 130, c.picture);
}

}  // namespace level28
