// Level 29's scene table. Rooms "main1" to "main5" are frames 22 to 26 (play
// starts in "main1"; 27 carries no scene); zoom view K stands on frame 27 + K
// with its button in the room its back arrow returns to, except "zoom11"
// (its button is on the passage clip of "main2") and "zoom24" (on the wall
// of "zoom23"). Close-ups "iner1" 52, "iner2" 53, "iner3" 55; "cong" 56. No
// scene records itself: every game starts in "main1".
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}

constexpr int kRooms = 5;

const std::vector<View>& views() {
  static const std::vector<View> rows = [] {
    struct Row {
      int zoom, room;
      const char* caption;
      P picture;
      std::vector<Child> children;
      bool spot = true;
    };
    const Row table[] = {
        {1, 3, "Key door", P::Door, {at("Key_door", "door")}},
        {2, 1, "Shelf", P::Shelf, {at("Stand_holder", "holder_stand_taken1")}},
        {3, 1, "Pedestal", P::Altar, {at("Stand_target", "stand")}},
        {4, 2, "Drawer", P::Drawer, {at("Button1_holder", "holder_button_taken1")}},
        {5, 1, "Statue", P::Statue, {at("Eye1", "eye1", 180, 230), at("Eye2", "eye2", 500, 230)}},
        {6, 2, "Vase", P::Vase, {at("Button2_holder", "holder_button_taken2")}},
        {7, 2, "Basket", P::Basket, {at("Button3_holder", "holder_button_taken3")}},
        {8, 1, "Tool rack", P::Toolbox, {at("Chisel_holder", "holder_chisel_taken1")}},
        {9, 2, "Crate", P::Crate, {at("Button4_holder", "holder_button_taken4")}},
        {10, 2, "Button box", P::Box, {at("Button_box", "box")}},
        {11, 2, "Symbol door", P::Door, {at("Symbol_door", "door")}, false},
        {12, 3, "Soil", P::Soil, {at("Dig_spot1", "mv1")}},
        {13, 3, "Soil", P::Soil, {at("Dig_spot2", "mv2")}},
        {14, 3, "Soil", P::Soil, {at("Dig_spot3", "mv3")}},
        {15, 3, "Flower box", P::Box, {at("Flower_box", "box")}},
        {16, 3, "Flower bud", P::FlowerPot, {at("Flower_prop", "openable_open2")}},
        {17, 4, "Table", P::Table, {at("Pot_holder", "holder_pot_taken1")}},
        {18, 4, "Red button box", P::Box, {at("Redbutton_box", "box")}},
        {19, 5, "Round hole", P::Hatch, {at("Hole_target", "hole")}},
        {20, 4, "Cabinet", P::Cabinet, {at("Candle_holder", "holder_candle_taken1")}},
        {21, 5, "Dark board", P::Board, {at("Board_target", "board")}},
        {22, 5, "Paper box", P::Chest, {at("Paper_box", "openable_open4")}},
        {23, 5, "Old wall", P::Fireplace, {at("Wall_target", "wall")}},
        {24, 5, "Ring puzzle", P::Wheel, {at("Ring", "ring_puzzlesolved1", 250, 260)}, false},
    };
    std::vector<View> out;
    for (auto& r : table)
      out.push_back({27 + r.zoom, {r.zoom, r.room, r.caption, r.picture, r.children, 0, "", r.spot}});
    return out;
  }();
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// Room n: its views' buttons, what stands in it, and the buttons of the
// rooms it leads to ("main1" and "main2" from every other room, "main4"
// and "main5" to each other).
Scene room(int n) {
  Scene s = engine::viewSpots(21 + n, n, zoomViews());
  s.stores = false;
  std::vector<int> ways;
  for (int other : {1, 2})
    if (other != n) ways.push_back(other);
  if (n == 4) ways.push_back(5);
  if (n == 5) ways.push_back(4);
  double x = 560 - 100 * static_cast<double>(ways.size() - 1);
  for (int other : ways) {
    s.children.push_back(at("RoomButton" + std::to_string(other), "main" + std::to_string(other), x, 440));
    x += 100;
  }
  if (n == 2) s.children.push_back(at("Passage", "oneshot_animation_play2", 480, 260));
  if (n == 3) s.children.push_back(at("Lock_cover", "openable_open1", 540, 260));
  if (n == 4) s.children.push_back(at("Skeleton_lock", "dial_clickNum1_Corrected", 470, 240));
  if (n == 5) s.children.push_back(at("Ghost_target", "ghost", 480, 250));
  return s;
}

Scene zoom(const View& v) {
  Scene s = engine::viewZoom(v.frame, v.view);
  s.stores = false;
  if (v.view.zoom == 24) s.room = "zoom23";
  // The dig views wire their spot while its Flower is still to be taken.
  if (v.view.zoom >= 12 && v.view.zoom <= 14)
    s.script = [k = v.view.zoom - 11](engine::GameMc& g) {
      if (auto* game = dynamic_cast<level29::GameMc*>(&g)) game->c(k);
    };
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 29");
  for (int n = 1; n <= kRooms; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(zoom(v));
  all.push_back(viewCloseup(52, 1, "Symbol pieces", {at("Assembly", "assembly_doorpiece_taken1")}));
  all.push_back(viewCloseup(53, 2, "POt", {at("Pot_clip", "openable_open3")}));
  // Reading the Clue paper is seen, not stored.
  Scene paper = viewCloseup(55, 3, "Clue paper", {at("Clue_skeleton", "clue")}, "Clue2_Saw");
  paper.clueStored = false;
  all.push_back(paper);
  all.push_back(makeScene(56, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, kRooms);
  engine::addCard(lib, "Clue_skeleton", "Skeleton lock", {"Skull: right", "Ribs: right", "Legs: right"}, 320,
                  170, P::Note);
}

}  // namespace level29
