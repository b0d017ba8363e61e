// Level 26's scene table. Rooms "main1" to "main5" are frames 22 to 26 (play
// starts in "main1"); zoom view K stands on frame 27 + K, each with its button
// in the room its back arrow returns to, except "zoom13" (its button in
// "zoom12"), "zoom14" (its button in "main2", shown once the zoom14 lock is
// solved) and "zoom15" (its button on the main4 opening). The close-up
// "iner1" is frame 51, the score "cong" 53. No scene records anything.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level26/level26.h"
#include "platform/symbols.h"

namespace level26 {

using engine::Child;
using engine::childAt;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

constexpr int kRooms = 5;

View view(int zoom, int room, const char* caption, P picture, std::vector<Child> children, bool spot = true) {
  return {.frame = 27 + zoom,
          .view = {.zoom = zoom,
                   .room = room,
                   .caption = caption,
                   .picture = picture,
                   .children = std::move(children),
                   .spot = spot}};
}

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // "main1"
      view(1, 1, "Low shelf", P::Shelf, {childAt("Half1_holder", "holder_symbol_taken1")}),
      view(2, 1, "Flower pot", P::FlowerPot, {childAt("Half2_holder", "holder_symbol_taken2")}),
      view(3, 1, "Two-dial box", P::Safe, {childAt("Lock_zoom14", "dial_clickNum2_Corrected")}),
      view(4, 1, "Basket", P::Basket, {childAt("Star2_holder", "holder_star_taken2")}),
      view(8, 1, "Door to room 3", P::Door, {childAt("Lock_main3", "dial_clickNum3_Corrected")}),
      view(10, 1, "Painting", P::Painting, {childAt("Clue_zoom10", "clue")}),
      view(12, 1, "Poster", P::Poster, {childAt("Clue_zoom12", "clue"), engine::spotButton(13, 560, 90)}),
      view(17, 1, "Vase", P::Vase, {childAt("Half5_holder", "holder_symbol_taken5")}),
      view(18, 1, "Window", P::Window, {engine::decor()}),
      view(19, 1, "Drawer", P::Drawer, {childAt("Half6_holder", "holder_symbol_taken6")}),
      // "main2"
      view(5, 2, "Crate", P::Crate, {childAt("Star1_holder", "holder_star_taken1")}),
      view(6, 2, "Bench", P::Bench, {childAt("Half3_holder", "holder_symbol_taken3")}),
      view(11, 2, "Door to room 4", P::Door, {childAt("Lock_main4", "dial_clickNum4_Corrected")}),
      view(14, 2, "Hidden niche", P::Cabinet, {childAt("Clue_box", "openable_open1")}),
      // "main3"
      view(7, 3, "Wall code", P::Board, {childAt("Clue_zoom7", "clue")}),
      view(15, 3, "Four-dial chest", P::Chest, {childAt("Lock_half7", "dial_clickNum1_Corrected")}, false),
      view(21, 3, "Soft ground", P::Soil, {childAt("Ground", "ground")}),
      // "main4"
      view(9, 4, "Table", P::Table, {childAt("Half8_holder", "holder_symbol_taken8")}),
      view(16, 4, "Symbol door", P::Door, {childAt("Symbol_door", "door")}),
      view(20, 4, "Tool rack", P::Rack,
           {childAt("Star3_holder", "holder_star_taken3", 220),
            childAt("Hook_holder", "holder_hook_taken1", 460)}),
      view(22, 4, "Star box", P::Box, {childAt("Star_box", "box")}),
      // "main5"
      view(23, 5, "Final door", P::Door, {childAt("Final_door", "door")}),
      // Opened from "zoom12"; its back arrow returns there.
      view(13, 1, "Behind the poster", P::Hatch, {childAt("Half4_holder", "holder_symbol_taken4")}, false),
  };
  return rows;
}

const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// The rooms each room has a button to: "main1" everywhere but in "main1",
// "main2" everywhere but in "main2", "main3" in "main4" and "main5".
bool leadsTo(int from, int to) { return from != to && (to <= 2 || (to == 3 && from >= 4)); }

Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews(), kRooms, leadsTo);
  s.stores = false;
  if (n == 2) {
    // The cover stands over the zoom14 button until the zoom14 lock is solved.
    s.children.push_back(childAt("Cover", "mirror_clickNum2_Corrected", 411, 108));
    s.children.push_back(childAt("Opening_main3", "oneshot_puzzlesolved1", 470, 300));
    s.script = [](engine::GameMc& g) {
      if (auto* b = g.at("zoom14")) b->visible = engine::Data::flag("clickNum2_Corrected");
    };
  }
  if (n == 3) s.children.push_back(childAt("Opening_main4", "oneshot_puzzlesolved2", 470, 300));
  return s;
}

Scene zoom(const View& v) {
  Scene s = engine::viewZoom(v.frame, v.view);
  if (v.view.zoom == 13) s.room = "zoom12";
  // Seeing the two clue views is not stored.
  const std::pair<int, const char*> clues[] = {{10, "Clue2_Saw"}, {12, "Clue3_Saw"}};
  for (auto& [z, flag] : clues)
    if (v.view.zoom == z) {
      s.clue = flag;
      s.clueStored = false;
    }
  return s;
}

}  // namespace

std::vector<Scene> scenes() {
  using engine::makeScene;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 26");
  for (int n = 1; n <= kRooms; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(zoom(v));
  std::vector<Child> assemblies;
  for (int k = 1; k <= 4; ++k)
    assemblies.push_back(childAt("Assembly" + std::to_string(k),
                                 "assembly_symbol_taken" + std::to_string(2 * k - 1), 100 + 160 * (k - 1),
                                 engine::kViewMidY));
  all.push_back(engine::viewCloseup(51, 1, "Symbol halves", assemblies));
  all.push_back(makeScene(53, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, kRooms);
  engine::addSceneButton(lib, "Spot_zoom13",
                         platform::pictured(platform::hotspot(104, 80, "Behind the poster"), P::Hatch));
  lib.add("Decor", engine::stillShape(platform::label(360, 60, "Nothing useful here.", 20)));
  engine::addCard(lib, "Clue_zoom10", "Two-dial box (room 1): LEFT, RIGHT",
                  {engine::codeText(kBoxCode, "  ")}, 300, 130, P::Painting);
  engine::addCard(lib, "Clue_zoom12", "Door to room 3", {engine::codeText(kRoom3Code, "  ")}, 300, 130,
                  P::Poster);
  engine::addCard(lib, "Clue_zoom7", "Door to room 4", {engine::codeText(kRoom4Code, "  ")}, 300, 130,
                  P::Board);
}

}  // namespace level26
