// Level 29's scene table. Rooms "main1" to "main5" are frames 22 to 26 (play
// starts in "main1"; 27 carries no scene); zoom view K stands on frame 27 + K
// with its button in the room its back arrow returns to, except "zoom11"
// (its button is on the passage clip of "main2") and "zoom24" (on the wall
// of "zoom23"). Close-ups "iner1" 52, "iner2" 53, "iner3" 55; "cong" 56. No
// scene records itself: every game starts in "main1".
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level29/level29.h"
#include "platform/symbols.h"

namespace level29 {

using engine::Child;
using engine::childAt;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;

constexpr int kRooms = 5;

// The rows are built once and shared by reference: zoom() makes the scenes from them, and
// zoomViews() hands their inner part to the rooms and the view buttons, so a view is described in
// one place.
const std::vector<View>& views() {
  static const std::vector<View> rows = [] {
    struct Row {
      int zoom, room;
      const char* caption;
      P picture;
      std::vector<Child> children;
      // False keeps the view's button out of its room, for the two views entered through a button
      // on a prop.
      bool spot = true;
    };
    // The second name given to childAt is the one other code looks up. "door", "stand", "eye1",
    // "box", "hole", "board" and "wall" are rule targets, and "mv1" to "mv3" are found by
    // GameMc::c. "door" and "box" occur in several views, which is why a rule names its scene as
    // well.
    const Row table[] = {
        {.zoom = 1,
         .room = 3,
         .caption = "Key door",
         .picture = P::Door,
         .children = {childAt("Key_door", "door")}},
        {.zoom = 2,
         .room = 1,
         .caption = "Shelf",
         .picture = P::Shelf,
         .children = {childAt("Stand_holder", "holder_stand_taken1")}},
        {.zoom = 3,
         .room = 1,
         .caption = "Pedestal",
         .picture = P::Altar,
         .children = {childAt("Stand_target", "stand")}},
        {.zoom = 4,
         .room = 2,
         .caption = "Drawer",
         .picture = P::Drawer,
         .children = {childAt("Button1_holder", "holder_button_taken1")}},
        {.zoom = 5,
         .room = 1,
         .caption = "Statue",
         .picture = P::Statue,
         .children = {childAt("Eye1", "eye1", 180, 230), childAt("Eye2", "eye2", 500, 230)}},
        {.zoom = 6,
         .room = 2,
         .caption = "Vase",
         .picture = P::Vase,
         .children = {childAt("Button2_holder", "holder_button_taken2")}},
        {.zoom = 7,
         .room = 2,
         .caption = "Basket",
         .picture = P::Basket,
         .children = {childAt("Button3_holder", "holder_button_taken3")}},
        {.zoom = 8,
         .room = 1,
         .caption = "Tool rack",
         .picture = P::Toolbox,
         .children = {childAt("Chisel_holder", "holder_chisel_taken1")}},
        {.zoom = 9,
         .room = 2,
         .caption = "Crate",
         .picture = P::Crate,
         .children = {childAt("Button4_holder", "holder_button_taken4")}},
        {.zoom = 10,
         .room = 2,
         .caption = "Button box",
         .picture = P::Box,
         .children = {childAt("Button_box", "box")}},
        {.zoom = 11,
         .room = 2,
         .caption = "Symbol door",
         .picture = P::Door,
         .children = {childAt("Symbol_door", "door")},
         .spot = false},
        {.zoom = 12,
         .room = 3,
         .caption = "Soil",
         .picture = P::Soil,
         .children = {childAt("Dig_spot1", "mv1")}},
        {.zoom = 13,
         .room = 3,
         .caption = "Soil",
         .picture = P::Soil,
         .children = {childAt("Dig_spot2", "mv2")}},
        {.zoom = 14,
         .room = 3,
         .caption = "Soil",
         .picture = P::Soil,
         .children = {childAt("Dig_spot3", "mv3")}},
        {.zoom = 15,
         .room = 3,
         .caption = "Flower box",
         .picture = P::Box,
         .children = {childAt("Flower_box", "box")}},
        {.zoom = 16,
         .room = 3,
         .caption = "Flower bud",
         .picture = P::FlowerPot,
         .children = {childAt("Flower_prop", "openable_open2")}},
        {.zoom = 17,
         .room = 4,
         .caption = "Table",
         .picture = P::Table,
         .children = {childAt("Pot_holder", "holder_pot_taken1")}},
        {.zoom = 18,
         .room = 4,
         .caption = "Red button box",
         .picture = P::Box,
         .children = {childAt("Redbutton_box", "box")}},
        {.zoom = 19,
         .room = 5,
         .caption = "Round hole",
         .picture = P::Hatch,
         .children = {childAt("Hole_target", "hole")}},
        {.zoom = 20,
         .room = 4,
         .caption = "Cabinet",
         .picture = P::Cabinet,
         .children = {childAt("Candle_holder", "holder_candle_taken1")}},
        {.zoom = 21,
         .room = 5,
         .caption = "Dark board",
         .picture = P::Board,
         .children = {childAt("Board_target", "board")}},
        {.zoom = 22,
         .room = 5,
         .caption = "Paper box",
         .picture = P::Chest,
         .children = {childAt("Paper_box", "openable_open4")}},
        {.zoom = 23,
         .room = 5,
         .caption = "Old wall",
         .picture = P::Fireplace,
         .children = {childAt("Wall_target", "wall")}},
        {.zoom = 24,
         .room = 5,
         .caption = "Ring puzzle",
         .picture = P::Wheel,
         .children = {childAt("Ring", "ring_puzzlesolved1", 250, 260)},
         .spot = false},
    };
    std::vector<View> out;
    // View 1 lands on frame 28 and view 24 on 51, just below the first close-up on 52. A 25th view
    // would collide with that close-up.
    for (auto& r : table)
      out.push_back({.frame = 27 + r.zoom,
                     .view = {.zoom = r.zoom,
                              .room = r.room,
                              .caption = r.caption,
                              .picture = r.picture,
                              .children = r.children,
                              .spot = r.spot}});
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
  // Room 1 is frame 22 and room 5 is frame 26.
  Scene s = engine::viewSpots(21 + n, n, zoomViews());
  s.stores = false;
  std::vector<int> ways;
  for (int other : {1, 2})
    if (other != n) ways.push_back(other);
  // Room 3 is in no list: its button is on the passage clip of "main2". Room 4 is first reached
  // through the key door in "zoom1", and from there room 5 is open too.
  if (n == 4) ways.push_back(5);
  if (n == 5) ways.push_back(4);
  // The last button always stands at x 560 and the others go to its left in steps of 100: room 4
  // has three, at 360, 460 and 560. Every room has at least one way out, so the unsigned size
  // minus one cannot wrap round.
  double x = 560 - 100 * static_cast<double>(ways.size() - 1);
  for (int other : ways) {
    s.children.push_back(childAt("RoomButton" + std::to_string(other), engine::roomLabel(other), x, 440));
    x += 100;
  }
  // For this prop, the lock cover and the skeleton lock, the child name is a prefix for the kind
  // followed by the prop's own flag, here "animation_play2" from addPassage. The ghost has a plain
  // name because a rule targets it as "ghost".
  if (n == 2) s.children.push_back(childAt("Passage", "oneshot_animation_play2", 480, 260));
  if (n == 3) s.children.push_back(childAt("Lock_cover", "openable_open1", 540, 260));
  if (n == 4) s.children.push_back(childAt("Skeleton_lock", "dial_clickNum1_Corrected", 470, 240));
  if (n == 5) s.children.push_back(childAt("Ghost_target", "ghost", 480, 250));
  return s;
}

Scene zoom(const View& v) {
  Scene s = engine::viewZoom(v.frame, v.view);
  s.stores = false;
  // The ring is entered from the wall, so its way back must lead to the wall's view and not to
  // room 5, which its table row gives.
  if (v.view.zoom == 24) s.room = "zoom23";
  // The dig views wire their spot while its Flower is still to be taken.
  if (v.view.zoom >= 12 && v.view.zoom <= 14)
    s.script = [k = v.view.zoom - 11](engine::GameMc& g) {
      // Views 12, 13 and 14 give k 1, 2 and 3. The script is handed the engine's base clip, and
      // c(k) exists only in this level's class, hence the checked cast. The call is made even when
      // the Flower is taken, since c(k) is also what switches the spot off.
      if (auto* game = dynamic_cast<level29::GameMc*>(&g)) game->c(k);
    };
  return s;
}

}  // namespace

// This runs while tables() is still filling its static object, so nothing called from here may
// call tables(): entering that initialisation again is undefined behaviour. Whatever needs the
// item table belongs in addSceneSymbols, which makeRoot passes on only after tables() has been
// built.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 29");
  for (int n = 1; n <= kRooms; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(zoom(v));
  // This close-up and the next hold working props, not just pictures. Opening the POt here sets
  // "open3", which the paper box in "zoom22" waits for.
  all.push_back(viewCloseup(52, 1, "Symbol pieces", {childAt("Assembly", "assembly_doorpiece_taken1")}));
  all.push_back(viewCloseup(53, 2, "POt", {childAt("Pot_clip", "openable_open3")}));
  // Reading the Clue paper is seen, not stored.
  Scene paper = viewCloseup(55, 3, "Clue paper", {childAt("Clue_skeleton", "clue")}, "Clue2_Saw");
  paper.clueStored = false;
  all.push_back(paper);
  all.push_back(makeScene(56, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, zoomViews(), tables().items, kRooms);
  std::vector<std::string> bones = {"Skull", "Ribs", "Legs"};
  // The code counts positions from 1 and the list of faces from 0, hence the minus one: code 2
  // reads "right", giving "Skull: right". The card is built from the same two constants as the
  // lock, so a new code changes both. The order of the bones must stay that of the lock's dials L1
  // to L3.
  for (std::size_t k = 0; k < bones.size(); ++k)
    bones[k] += ": " + kBoneFaces[static_cast<std::size_t>(kSkeletonCode[k] - 1)];
  engine::addCard(lib, "Clue_skeleton", "Skeleton lock", bones, 320, 170, P::Note);
}

}  // namespace level29
