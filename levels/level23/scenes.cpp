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
// Places a clue card under the instance name "clue", at the default position of childAt. The
// symbol passed in has to be one that addSceneSymbols adds to the library under the same name,
// such as "Clue_red" or "Pot_empty".
Child card(const std::string& symbol) { return childAt(symbol, "clue"); }

// The one table behind the zoom scenes, the rooms and their buttons. The leading number is the
// frame and .zoom the number in the "zoomN" label, and the two run independently: zoom 5 sits on
// frame 35, zoom 23 on frame 48. The second argument of childAt is the instance name that the
// item-use rules address, so "parrel" or "weightmachine" must stay spelled exactly as in
// rules.cpp. Both pot views have .spot off because PotTwin in the first room carries their buttons
// itself.
const std::vector<View>& views() {
  // Built on the first call and kept for the whole run, so the reference handed out stays valid
  // for each later caller.
  static const std::vector<View> rows = {
      // "main1"
      {26,
       {.zoom = 1,
        .room = 1,
        .caption = "Rope",
        .picture = P::PegRack,
        .children = {childAt("Holder_rope", "holder_rope_taken1")}}},
      {36,
       {.zoom = 2,
        .room = 1,
        .caption = "Note",
        .picture = P::Note,
        .children = {card("Clue_blue1")},
        .clue = "Clue2_Saw"}},
      {42,
       {.zoom = 3,
        .room = 1,
        .caption = "Board",
        .picture = P::Board,
        .children = {card("Clue_green")},
        .clue = "Clue5_Saw"}},
      {32,
       {.zoom = 4,
        .room = 1,
        .caption = "Clay pot",
        .picture = P::Pot,
        .children = {childAt("Pot", "pot1")},
        .spot = false}},
      {35,
       {.zoom = 5,
        .room = 1,
        .caption = "The opened pot",
        .picture = P::Pot,
        .children = {card("Pot_empty")},
        .spot = false}},
      {41,
       {.zoom = 6,
        .room = 1,
        .caption = "Bow",
        .picture = P::PegRack,
        .children = {childAt("Holder_bow", "holder_bow_taken1")}}},
      {47,
       {.zoom = 7,
        .room = 1,
        .caption = "Red lock",
        .picture = P::Box,
        .children = {childAt("Lock_red", "dial_num1_Corrected")}}},
      {48,
       {.zoom = 23,
        .room = 1,
        .caption = "Statue",
        .picture = P::Statue,
        .children = {childAt("Statue", "statue")}}},
      // "main2"
      {27,
       {.zoom = 8,
        .room = 2,
        .caption = "Barrel",
        .picture = P::Barrel,
        .children = {childAt("Barrel", "parrel")}}},
      {29,
       {.zoom = 9,
        .room = 2,
        .caption = "Arrow",
        .picture = P::PegRack,
        .children = {childAt("Holder_arrow", "holder_arrow_taken1")}}},
      {30,
       {.zoom = 10,
        .room = 2,
        .caption = "Small box",
        .picture = P::Box,
        .children = {childAt("Box1", "box1")}}},
      {31,
       {.zoom = 11,
        .room = 2,
        .caption = "Poster",
        .picture = P::Poster,
        .children = {card("Clue_red")},
        .clue = "Clue1_Saw"}},
      {37,
       {.zoom = 12,
        .room = 2,
        .caption = "Painting",
        .picture = P::Painting,
        .children = {card("Clue_blue2")},
        .clue = "Clue3_Saw"}},
      {40,
       {.zoom = 13,
        .room = 2,
        .caption = "Bench",
        .picture = P::Bench,
        .children = {childAt("Holder_hammer", "holder_hammer_taken1")}}},
      {43,
       {.zoom = 14,
        .room = 2,
        .caption = "Blue lock",
        .picture = P::Box,
        .children = {childAt("Lock_blue", "dial_num2_Corrected")}}},
      {45,
       {.zoom = 15,
        .room = 2,
        .caption = "Box of hollows",
        .picture = P::Box,
        .children = {childAt("Box2", "box2")}}},
      {46,
       {.zoom = 16,
        .room = 2,
        .caption = "Big stone",
        .picture = P::Rock,
        .children = {childAt("BigStone", "bigstone")}}},
      // "main3"
      {28,
       {.zoom = 17,
        .room = 3,
        .caption = "Shoe and yellow lock",
        .picture = P::Shoe,
        .children = {childAt("Holder_shoe", "holder_shoe_taken1", 180, 230),
                     childAt("Lock_yellow", "dial_num4_Corrected", 460, 255)}}},
      {38,
       {.zoom = 18,
        .room = 3,
        .caption = "Calendar",
        .picture = P::Calendar,
        .children = {card("Clue_blue3")},
        .clue = "Clue4_Saw"}},
      {33,
       {.zoom = 19,
        .room = 3,
        .caption = "Weighing machine",
        .picture = P::Scales,
        .children = {childAt("Machine", "weightmachine")}}},
      {34,
       {.zoom = 20,
        .room = 3,
        .caption = "Skull",
        .picture = P::Skull,
        .children = {childAt("Skull", "skull")}}},
      {39,
       {.zoom = 21,
        .room = 3,
        .caption = "Chest",
        .picture = P::Chest,
        .children = {childAt("Box3", "box3")}}},
      {44,
       {.zoom = 22,
        .room = 3,
        .caption = "Green lock",
        .picture = P::Box,
        .children = {childAt("Lock_green", "dial_num3_Corrected")}}},
  };
  return rows;
}

// Derived from views() instead of being written out again, so a changed row reaches the rooms, the
// buttons and the zoom scenes together. Calling views() in the initialiser also guarantees that
// the source table exists before this one is built.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// A room records its label without "saved"; the third records nothing.
Scene room(int n) {
  // Rooms sit on consecutive frames, so n = 1 gives frame 22 and n = 3 gives frame 24. The whole
  // view list is passed for each room; the .room value in a row tells which room it belongs to.
  Scene s = engine::viewRoom(21 + n, n, zoomViews());
  // Only the first room holds these two. PotTwin leads to "zoom4" and "zoom5", and the Finale has
  // to be here because the statue's last frame sends the game clip to "main1".
  if (n == 1) {
    s.children.push_back(childAt("PotTwin", "jump_bow_hit1", 150, 330));
    s.children.push_back(childAt("Finale", "finale_chain_hit1", 470, 300));
  }
  return s;
}

}  // namespace

// The position of a scene in this list is not its frame: the zooms follow the order of views(),
// where frame 26 is followed by 36 and then 42. Each scene therefore brings its own frame number
// along.
std::vector<Scene> scenes() {
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 23");
  for (int n = 1; n <= 3; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // The rope and arrow rules aim at "bow1" inside "iner1", which is this child. The symbols of the
  // next two close-ups are names that addOpenables in props.cpp puts together from "Open_" and the
  // flag, so "open1" becomes "Open_open1"; renaming either flag means changing the symbol here as
  // well.
  all.push_back(viewCloseup(49, 1, "Bow", {childAt("Bow", "bow1")}));
  all.push_back(viewCloseup(50, 2, "Shoe", {childAt("Open_open1", "openable_open1")}));
  all.push_back(viewCloseup(51, 3, "Pot", {childAt("Open_open2", "openable_open2")}));
  // "cong" is the end scene that the Finale names, and frame 57 is the number also given to
  // freshStartTables in root.cpp, so they have to change together.
  all.push_back(engine::makeScene(57, "cong", SceneKind::End, "Well done!"));
  return all;
}

// Kept outside the unnamed namespace because props.cpp uses it too, for the yellow code inside the
// chest. The mark is set after the picture is applied, as the fill and as the only swatch, so the
// card shows the colour of the lock it belongs to.
void addMarkedCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
                   const std::string& code, platform::Colour mark) {
  platform::Look card = platform::pictured(platform::clue(300, 120, caption, {code}), P::Card);
  card.fill = mark;
  card.swatches = {mark};
  lib.add(symbol, engine::stillShape(card));
}

// Adds the view buttons and the cards that views() places by name. The yellow lock has no card
// here, since its code is added along with the chest that hides it.
void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 3);
  addMarkedCard(lib, "Clue_red", "RED lock (room 1)", engine::codeText(kRedCode), kRed);
  // The red and green codes each fit on one card, while the blue one is split over three cards in
  // three rooms, one wheel each. That split reads entries 0 to 2 of kBlueCode, which must
  // therefore hold at least three digits.
  addMarkedCard(lib, "Clue_blue1", "BLUE lock (room 2): FIRST wheel", std::to_string(kBlueCode[0]), kBlue);
  addMarkedCard(lib, "Clue_blue2", "BLUE lock (room 2): SECOND wheel", std::to_string(kBlueCode[1]), kBlue);
  addMarkedCard(lib, "Clue_blue3", "BLUE lock (room 2): THIRD wheel", std::to_string(kBlueCode[2]), kBlue);
  addMarkedCard(lib, "Clue_green", "GREEN lock (room 3)", engine::codeText(kGreenCode), kGreen);
  engine::addCard(lib, "Pot_empty", "The opened pot", {"Nothing more in here."});
}

}  // namespace level23
