// Level 23's scene table. Rooms "main1" to "main3" are frames 22 to 24 (play
// starts in "main1"; the third room records nothing), the zoom views frames 26
// to 48 (the view table below says which label each carries and which room its
// back arrow returns to), the close-ups "iner1" to "iner3" 49 to 51 and the
// score "cong" 57. "zoom4" and "zoom5", the pot's views, open from the pot in
// the first room; the rest from buttons in their back rooms.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level23/level23.h"
#include "platform/symbols.h"

namespace level23 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

using engine::childAt;
Child card(const std::string& symbol) { return childAt(symbol, "clue"); }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      {26, {1, 1, "Rope", P::PegRack, {childAt("Holder_rope", "holder_rope_taken1")}}},
      {36, {2, 1, "Note", P::Note, {card("Clue_blue1")}, 0, "Clue2_Saw"}},
      {42, {3, 1, "Board", P::Board, {card("Clue_green")}, 0, "Clue5_Saw"}},
      {32, {4, 1, "Clay pot", P::Pot, {childAt("Pot", "pot1")}, 0, "", false}},
      {35, {5, 1, "The opened pot", P::Pot, {card("Pot_empty")}, 0, "", false}},
      {41, {6, 1, "Bow", P::PegRack, {childAt("Holder_bow", "holder_bow_taken1")}}},
      {47, {7, 1, "Red lock", P::Box, {childAt("Lock_red", "dial_num1_Corrected")}}},
      {48, {23, 1, "Statue", P::Statue, {childAt("Statue", "statue")}}},
      // "main2"
      {27, {8, 2, "Barrel", P::Barrel, {childAt("Barrel", "parrel")}}},
      {29, {9, 2, "Arrow", P::PegRack, {childAt("Holder_arrow", "holder_arrow_taken1")}}},
      {30, {10, 2, "Small box", P::Box, {childAt("Box1", "box1")}}},
      {31, {11, 2, "Poster", P::Poster, {card("Clue_red")}, 0, "Clue1_Saw"}},
      {37, {12, 2, "Painting", P::Painting, {card("Clue_blue2")}, 0, "Clue3_Saw"}},
      {40, {13, 2, "Bench", P::Bench, {childAt("Holder_hammer", "holder_hammer_taken1")}}},
      {43, {14, 2, "Blue lock", P::Box, {childAt("Lock_blue", "dial_num2_Corrected")}}},
      {45, {15, 2, "Box of hollows", P::Box, {childAt("Box2", "box2")}}},
      {46, {16, 2, "Big stone", P::Rock, {childAt("BigStone", "bigstone")}}},
      // "main3"
      {28,
       {17,
        3,
        "Shoe and yellow lock",
        P::Shoe,
        {childAt("Holder_shoe", "holder_shoe_taken1", 180, 230),
         childAt("Lock_yellow", "dial_num4_Corrected", 460, 255)}}},
      {38, {18, 3, "Calendar", P::Calendar, {card("Clue_blue3")}, 0, "Clue4_Saw"}},
      {33, {19, 3, "Weighing machine", P::Scales, {childAt("Machine", "weightmachine")}}},
      {34, {20, 3, "Skull", P::Skull, {childAt("Skull", "skull")}}},
      {39, {21, 3, "Chest", P::Chest, {childAt("Box3", "box3")}}},
      {44, {22, 3, "Green lock", P::Box, {childAt("Lock_green", "dial_num3_Corrected")}}},
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// A room records its label without "saved"; the third records nothing.
Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews());
  if (n == 1) {
    s.children.push_back(childAt("PotTwin", "jump_bow_hit1", 150, 330));
    s.children.push_back(childAt("Finale", "finale_chain_hit1", 470, 300));
  }
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 23");
  for (int n = 1; n <= 3; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  all.push_back(viewCloseup(49, 1, "Bow", {childAt("Bow", "bow1")}));
  all.push_back(viewCloseup(50, 2, "Shoe", {childAt("Open_open1", "openable_open1")}));
  all.push_back(viewCloseup(51, 3, "Pot", {childAt("Open_open2", "openable_open2")}));
  all.push_back(engine::makeScene(57, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addMarkedCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
                   const std::string& code, platform::Colour mark) {
  platform::Look card = platform::pictured(platform::clue(300, 120, caption, {code}), P::Card);
  card.fill = mark;
  card.swatches = {mark};
  lib.add(symbol, engine::stillShape(card));
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 3);
  addMarkedCard(lib, "Clue_red", "RED lock (room 1)", engine::codeText(kRedCode), kRed);
  addMarkedCard(lib, "Clue_blue1", "BLUE lock (room 2): FIRST wheel", std::to_string(kBlueCode[0]), kBlue);
  addMarkedCard(lib, "Clue_blue2", "BLUE lock (room 2): SECOND wheel", std::to_string(kBlueCode[1]), kBlue);
  addMarkedCard(lib, "Clue_blue3", "BLUE lock (room 2): THIRD wheel", std::to_string(kBlueCode[2]), kBlue);
  addMarkedCard(lib, "Clue_green", "GREEN lock (room 3)", engine::codeText(kGreenCode), kGreen);
  engine::addCard(lib, "Pot_empty", "The opened pot", {"Nothing more in here."});
}

}  // namespace level23
