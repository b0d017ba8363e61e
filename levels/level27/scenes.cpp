// Level 27's scene table. Rooms "main1" to "main4" are frames 22 to 25 (play
// starts in "main1"); zoom view K is frame 26 + K, its button in the room its
// back arrow returns to; close-ups "iner1" to "iner6" are frames 51 to 56,
// the score "cong" 60. No frame of play writes the record: the rooms and
// views store no label, and the four clue views set their clue unstored.
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level27/level27.h"
#include "platform/symbols.h"

namespace level27 {

using engine::Child;
using engine::childAt;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using engine::ZoomView;

// The clue views of the four-wheel lock: each shows one wheel and sets its clue.
struct ClueView {
  // The view's own number, matched with ZoomView's zoom and not with a frame: 8 here means frame
  // 34.
  int zoom;
  const char* flag;
};
// Each number must be that of the zoomViews() row which hangs the matching wheel card: zoom 10
// holds "Clue_wheel3" and sets "Clue3_Saw". If a wheel moves to another view, its row here must
// move too, or the clue is set by a view that doesn't show it.
const ClueView kClueViews[] = {{8, "Clue1_Saw"}, {9, "Clue2_Saw"}, {10, "Clue3_Saw"}, {11, "Clue4_Saw"}};

// The one table behind the rooms, the zoom scenes and the view buttons, so a view is added or
// moved here and all three follow. In a child, the first string is a library symbol and the second
// the instance name that rules use as a target, such as "snake" in "zoom20".
const std::vector<ZoomView>& zoomViews() {
  // Built on the first call and kept for the whole run, so the reference handed out stays valid.
  static const std::vector<ZoomView> rows = {
      {.zoom = 1,
       .room = 1,
       .caption = "Stone shelf",
       .picture = P::Shelf,
       .children = {childAt("Symbol_holder", "holder_symbol_taken1")}},
      {.zoom = 2,
       .room = 4,
       .caption = "Chopping block",
       .picture = P::Stump,
       .children = {childAt("Axe_holder", "holder_hammer_taken1")}},
      {.zoom = 3,
       .room = 2,
       .caption = "Old tree",
       .picture = P::Tree,
       .children = {childAt("Tree_target", "tree")}},
      {.zoom = 4,
       .room = 2,
       .caption = "Symbol box",
       .picture = P::Box,
       .children = {childAt("Symbol_box", "box")}},
      {.zoom = 5,
       .room = 3,
       .caption = "Tool rack",
       .picture = P::Rack,
       .children = {childAt("Stick_holder", "holder_stick_taken1", 200),
                    childAt("Clue_opening2", "openable_open3", 470)}},
      {.zoom = 6,
       .room = 1,
       .caption = "Palm tree",
       .picture = P::Tree,
       .children = {childAt("Coconut_holder", "holder_coconut_taken1")}},
      {.zoom = 7,
       .room = 2,
       .caption = "Reed basket",
       .picture = P::Basket,
       .children = {childAt("Pipe_holder", "holder_magudipart_taken1")}},
      {.zoom = 8,
       .room = 2,
       .caption = "Carved wheel",
       .picture = P::Poster,
       .children = {childAt("Clue_wheel1", "clue")}},
      {.zoom = 9,
       .room = 3,
       .caption = "Carved wheel",
       .picture = P::Poster,
       .children = {childAt("Clue_wheel2", "clue")}},
      {.zoom = 10,
       .room = 1,
       .caption = "Carved wheel",
       .picture = P::Poster,
       .children = {childAt("Clue_wheel3", "clue")}},
      {.zoom = 11,
       .room = 4,
       .caption = "Carved wheel",
       .picture = P::Poster,
       .children = {childAt("Clue_wheel4", "clue")}},
      {.zoom = 12,
       .room = 4,
       .caption = "Wood pile",
       .picture = P::LogPile,
       .children = {childAt("Wood_holder", "holder_wood_taken1")}},
      {.zoom = 13,
       .room = 2,
       .caption = "Clay jar",
       .picture = P::Pot,
       .children = {childAt("Ball1_holder", "holder_ball_taken1")}},
      {.zoom = 14,
       .room = 1,
       .caption = "Clay pot",
       .picture = P::Vase,
       .children = {childAt("Ball2_holder", "holder_ball_taken2")}},
      {.zoom = 15,
       .room = 4,
       .caption = "Four-wheel lock",
       .picture = P::Safe,
       .children = {childAt("Lock_four", "dial_clickNum1_Corrected")}},
      {.zoom = 16,
       .room = 1,
       .caption = "Ball box",
       .picture = P::Crate,
       .children = {childAt("Ball_box", "box")}},
      {.zoom = 17,
       .room = 2,
       .caption = "Tent pole",
       .picture = P::Pillar,
       .children = {childAt("Rope_holder", "holder_rope_taken1")}},
      {.zoom = 18,
       .room = 2,
       .caption = "Camp table",
       .picture = P::Table,
       .children = {childAt("Knife_holder", "holder_knife_taken1")}},
      {.zoom = 19,
       .room = 3,
       .caption = "Parrot's home",
       .picture = P::House,
       .children = {childAt("Parrot_home", "parrothome")}},
      {.zoom = 20,
       .room = 4,
       .caption = "Snake pit",
       .picture = P::Pit,
       .children = {childAt("Snake_target", "snake")}},
      {.zoom = 21,
       .room = 3,
       .caption = "Bird nest",
       .picture = P::Nest,
       .children = {childAt("Birds_target", "birds")}},
      {.zoom = 22,
       .room = 2,
       .caption = "Two-wheel lock",
       .picture = P::Chest,
       .children = {childAt("Lock_two", "dial_clickNum2_Corrected", 230),
                    childAt("Clue_opening1", "openable_open2", 500)}},
      {.zoom = 23,
       .room = 1,
       .caption = "Flower box",
       .picture = P::Chest,
       .children = {childAt("Flower_box", "box")}},
      {.zoom = 24,
       .room = 1,
       .caption = "Locked door",
       .picture = P::Hatch,
       .children = {childAt("Door_target", "door")}},
  };
  return rows;
}

// Works on its own copy and returns it, so it can wrap any scene as it is built. Rooms, zoom views
// and close-ups pass through it; the opening scenes and the score don't.
Scene quiet(Scene s) {
  s.stores = false;
  return s;
}

Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, zoomViews(), 4);
  // Only "main1" gets the exit door, added to the children that viewRoom has already put in the
  // scene.
  if (n == 1) s.children.push_back(childAt("Exit_door", "finale_key_hit1", 200, 293));
  return quiet(s);
}

// Builds the scene from its table row, then gives it a script only if kClueViews lists its number;
// the other views keep what viewZoom gave them.
Scene zoom(const ZoomView& v) {
  Scene s = engine::viewZoom(26 + v.zoom, v);
  for (auto& c : kClueViews)
    if (c.zoom == v.zoom) {
      // The script captures its own copy of the flag name, so it doesn't depend on this loop's
      // variables when it runs later.
      std::string flag = c.flag;
      s.script = [flag](engine::GameMc&) { engine::Data::set(flag, true); };
    }
  return quiet(s);
}

}  // namespace

// Runs while tables() is still filling its static table, so nothing called from here may call
// tables(): re-entering that initialisation is undefined behaviour.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 27");
  for (int n = 1; n <= 4; ++n) all.push_back(room(n));
  for (auto& v : zoomViews()) all.push_back(zoom(v));
  // Position decides both frame and name: the fourth entry becomes frame 54, "iner4", where the
  // rules look for the target "hook". Reordering entries would break those rules. Captions are no
  // key, as "Wood" stands twice.
  const std::pair<const char*, Child> closeups[] = {
      {"Stick", childAt("Body_target", "magudi")},         {"Wood", childAt("Magudi_target", "magudi")},
      {"Wood", childAt("Ball_opening", "openable_open1")}, {"Steel", childAt("Hook_target", "hook")},
      {"Cage", childAt("House_target", "house")},          {"Egg", childAt("Egg_picture", "egg")},
  };
  int n = 0;
  for (auto& [caption, child] : closeups) {
    // Raised before use, so the numbers run from 1 to 6.
    ++n;
    all.push_back(quiet(viewCloseup(50 + n, n, caption, {child})));
  }
  // The frame number matches the 60 that root.cpp passes to freshStartTables; change both
  // together.
  all.push_back(makeScene(60, "cong", SceneKind::End, "Well done!"));
  return all;
}

// Registers the symbols that the scene table names but the prop and lock functions don't own. It
// may read tables(), since makeRoot completes that table before handing this function over.
void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, 4);
  // The index k ties three things together: for k = 2, "Clue_wheel3" reads "THIRD" and shows
  // kFourCode[2]. The digits come from the code itself, so a changed code changes its clues.
  const char* places[] = {"FIRST", "SECOND", "THIRD", "FOURTH"};
  for (int k = 0; k < 4; ++k)
    engine::addCard(lib, "Clue_wheel" + std::to_string(k + 1),
                    std::string("Four-wheel lock: the ") + places[k] + " wheel",
                    {std::to_string(kFourCode[static_cast<std::size_t>(k)])}, 300, 130, P::Stone);
  // Drawn from the Egg's own item row, so the close-up follows the picture given there.
  lib.add("Egg_picture", engine::stillShape(engine::itemPicture(engine::itemOf(tables().items, kEgg), 140)));
}

}  // namespace level27
