// Level 10's scene table. Frames 17 to 20 are the rooms ("main4" lies below
// "main1" and has a down arrow back to it), 21 to 50 the zoom views, 51 to
// 53 and 61 the close-ups, 65 the score. Each zoom view's button stands in
// the room its back arrow returns to, except "zoom3" to "zoom6", opened by
// the twins in "main1", and "zoom14", opened by the stone box in "main3".
// "main2" opens only through the opened lever gate and its twin.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level10/level10.h"
#include "platform/symbols.h"

namespace level10 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::childAt;
using engine::decor;
using engine::pickupChild;
using engine::roomButton;

// The thirty rows fill frames 21 to 50, one row each, and zoom numbers 1 to 30, also once each.
// The two numberings run independently: frame 40 is zoom 27, frame 44 is zoom 17. Rows are grouped
// by room rather than sorted by frame, so a new row needs a free number of both kinds. The name
// given to a child is what rules.cpp aims at, such as "gateMc" in "zoom3" for the tool, so the two
// must be renamed together.
const std::vector<engine::FramedView>& views() {
  // Built on the first call and kept for the whole run, so the references handed out stay valid.
  // In a row with a pickup, the item is named twice, in pickupChild and in .pickup, and both must
  // be the same id. The rows with .spot = false are zooms 3 to 6 and 14, the ones that are opened
  // from a prop standing in the room.
  static const std::vector<engine::FramedView> rows = {
      // "main1"
      {.frame = 21,
       .view = {.zoom = 1,
                .room = 1,
                .caption = "Game corner",
                .picture = P::Tv,
                .children = {childAt("dfcdcopy_2", "link1", 240), childAt("gtrf_3", "link2", 440)}}},
      {.frame = 22,
       .view = {.zoom = 2,
                .room = 1,
                .caption = "Corner",
                .picture = P::Shelf,
                .children = {pickupChild(kStick)},
                .pickup = kStick}},
      {.frame = 23,
       .view = {.zoom = 7,
                .room = 1,
                .caption = "Work bench",
                .picture = P::Toolbox,
                .children = {pickupChild(kTool)},
                .pickup = kTool}},
      {.frame = 24,
       .view = {.zoom = 3,
                .room = 1,
                .caption = "Tool gate",
                .picture = P::Door,
                .children = {childAt("etdrtdtdtdt_247", "gateMc")},
                .spot = false}},
      {.frame = 25,
       .view = {.zoom = 4,
                .room = 1,
                .caption = "Under the tool gate",
                .picture = P::Crate,
                .children = {childAt("rhaaet_12", "wireMc")},
                .spot = false}},
      {.frame = 26,
       .view = {.zoom = 5,
                .room = 1,
                .caption = "Lever niche",
                .picture = P::Hatch,
                .children = {childAt("dtwetwetrewt_249", "leverMc")},
                .spot = false}},
      {.frame = 27,
       .view = {.zoom = 6,
                .room = 1,
                .caption = "Lever gate",
                .picture = P::Door,
                .children = {childAt("stkjrkcopy_251", "gateMc")},
                .spot = false}},
      {.frame = 40,
       .view = {.zoom = 27, .room = 1, .caption = "Window", .picture = P::Window, .children = {decor()}}},
      {.frame = 41,
       .view = {.zoom = 8,
                .room = 1,
                .caption = "Note on the wall",
                .picture = P::Poster,
                .children = {childAt("Clue_safe", "clue")},
                .clue = "clue_seen4"}},
      {.frame = 48,
       .view = {.zoom = 28, .room = 1, .caption = "Bookcase", .picture = P::Bookcase, .children = {decor()}}},
      // "main2"
      {.frame = 28,
       .view = {.zoom = 9,
                .room = 2,
                .caption = "Painting",
                .picture = P::Painting,
                .children = {childAt("Clue_picture", "clue")},
                .clue = "clue_seen1"}},
      {.frame = 32,
       .view = {.zoom = 10,
                .room = 2,
                .caption = "Picture puzzle",
                .picture = P::Puzzle,
                .children = {childAt("raerts_238", "picMc")}}},
      {.frame = 33,
       .view = {.zoom = 11,
                .room = 2,
                .caption = "Shelf",
                .picture = P::Shelf,
                .children = {pickupChild(kStone1)},
                .pickup = kStone1}},
      {.frame = 37,
       .view = {.zoom = 12,
                .room = 2,
                .caption = "Pedestal",
                .picture = P::Pillar,
                .children = {pickupChild(kBlackStone)},
                .pickup = kBlackStone}},
      {.frame = 43,
       .view = {.zoom = 13,
                .room = 2,
                .caption = "Lamp stand",
                .picture = P::Lamp,
                .children = {pickupChild(kBulb4)},
                .pickup = kBulb4}},
      {.frame = 44,
       .view = {.zoom = 17,
                .room = 2,
                .caption = "Stone slots",
                .picture = P::Slot,
                .children = {childAt("sjstkrt_229", "dmc")}}},
      {.frame = 46,
       .view = {.zoom = 15,
                .room = 2,
                .caption = "Four-dial safe",
                .picture = P::Safe,
                .children = {childAt("sjsrtkcopy_224", "lock3")}}},
      // "main3"
      {.frame = 30,
       .view = {.zoom = 16,
                .room = 3,
                .caption = "Five-dial box",
                .picture = P::Box,
                .children = {childAt("rhstjsr_142", "lock1")}}},
      {.frame = 31,
       .view = {.zoom = 19,
                .room = 3,
                .caption = "Poster",
                .picture = P::Poster,
                .children = {childAt("Clue_box", "clue")},
                .clue = "clue_seen2"}},
      {.frame = 34,
       .view = {.zoom = 20,
                .room = 3,
                .caption = "Rug",
                .picture = P::Rug,
                .children = {pickupChild(kStone2)},
                .pickup = kStone2}},
      {.frame = 35,
       .view = {.zoom = 14,
                .room = 3,
                .caption = "Stone box",
                .picture = P::Box,
                .children = {childAt("yeaeu_253", "boxMc")},
                .spot = false}},
      {.frame = 39,
       .view = {.zoom = 18,
                .room = 3,
                .caption = "Holes in the floor",
                .picture = P::Hatch,
                .children = {childAt("hdgdsgs_179", "holeMc")}}},
      {.frame = 42,
       .view = {.zoom = 21,
                .room = 3,
                .caption = "Four-dial chest",
                .picture = P::Chest,
                .children = {childAt("rhstjsrcopy_24", "lock2")}}},
      {.frame = 45,
       .view = {.zoom = 23,
                .room = 3,
                .caption = "Bulb box",
                .picture = P::Lamp,
                .children = {childAt("sjsrtk_148", "bcmc")}}},
      {.frame = 49,
       .view = {.zoom = 24,
                .room = 3,
                .caption = "Fuse slot",
                .picture = P::Fuse,
                .children = {childAt("Symbol100_170", "fmc")}}},
      {.frame = 50,
       .view = {.zoom = 25,
                .room = 3,
                .caption = "Eight-dial lock",
                .picture = P::Safe,
                .children = {childAt("sdfkcopy_159", "lock4")}}},
      // "main4"
      {.frame = 29,
       .view = {.zoom = 22,
                .room = 4,
                .caption = "Crate",
                .picture = P::Crate,
                .children = {childAt("rhnjs_169", "batteryMc")}}},
      {.frame = 36,
       .view = {.zoom = 29,
                .room = 4,
                .caption = "Stool",
                .picture = P::Chair,
                .children = {pickupChild(kStone4)},
                .pickup = kStone4}},
      {.frame = 38,
       .view =
           {.zoom = 30, .room = 4, .caption = "Small window", .picture = P::Window, .children = {decor()}}},
      {.frame = 47,
       .view = {.zoom = 26,
                .room = 4,
                .caption = "Final gate",
                .picture = P::Door,
                .children = {childAt("haees_233", "finalMc")}}},
  };
  return rows;
}

// The rows as the engine's view table.
const std::vector<engine::ZoomView>& zoomViews() {
  // Converted once from the rows above; roomScene and addSceneSymbols share the result, so the
  // buttons placed in the rooms and the button symbols come from the same list.
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

using engine::makeScene;

// What stands in each room beside the buttons of its views.
std::vector<Child> roomProps(int n) {
  // The numbers after each name place the prop in the room. A view marked .spot = false relies on
  // its twin here: without "toolTwin", for instance, nothing placed by this table would lead to
  // the tool gate.
  switch (n) {
    case 1:
      return {childAt("erjstgicopy_20", "toolTwin", 115, 345), childAt("ast_14", "nicheTwin", 340, 345),
              childAt("stkjrk_21", "gateTwin", 565, 345)};
    // Room 2 links to rooms 1 and 3, and room 3 only back to room 2. Room 1 has no button to room
    // 2 here, because that way is meant to stay shut until the lever gate opens.
    case 2:
      return {roomButton(1, 480), roomButton(3, 600)};
    case 3:
      return {childAt("gfdrgtsfser444_177", "boxMc1", 150, 345),
              childAt("rhstjsrsth_254", "holeMc2", 420, 345), roomButton(2, 610)};
    // Room 4 ends up here: it has no props besides its view buttons, and its way back is set in
    // roomScene.
    default:
      return {};
  }
}

// The room composed from its view buttons, clear of its props.
Scene roomScene(int n) {
  // Rooms sit right after frame 16, so n = 1 gives frame 17 and n = 4 gives frame 20. The whole
  // view table is passed along with n, since each row carries its own room number.
  Scene s = engine::viewSpots(16 + n, n, zoomViews());
  if (n == 4) {
    s.caption = "Room 4 (below room 1)";
    // Room 4 hangs below room 1 instead of standing beside the others, so its return goes through
    // this field and not through a room button.
    s.room = "main1";
  }
  // The only button down to room 4. At height 250 it stays above the row of twins, which stand at
  // 345, the last of them at 565 and so almost under it.
  if (n == 1) s.children.push_back(roomButton(4, 600, 250));
  for (auto& c : roomProps(n)) s.children.push_back(c);
  return s;
}

}  // namespace

// Called while the static table in tables() is still being built, so nothing reached from here may
// call tables(): that would enter the same initialisation again. The list is not in frame order,
// as the views come room by room (27 is followed by 40, 41, 48 and then 28); each scene therefore
// carries its own frame number.
std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 10", 6, 16);
  for (int n = 1; n <= 4; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // The close-ups' child names are also rule targets: "smc" takes the magnet and the wire, "mmc"
  // the black stone and the tool.
  all.push_back(engine::viewCloseup(51, 1, "Stick", {childAt("arecopy_257", "smc")}));
  all.push_back(engine::viewCloseup(52, 2, "Stones", {childAt("htk_261", "mmc")}));
  // The battery rules aim at "bmc1.bmc2", a part inside this child, and also name "bmc1" itself
  // for its resting frame.
  all.push_back(engine::viewCloseup(53, 3, "Joystick", {childAt("eaer_218", "bmc1")}));
  // This close-up alone passes a flag name, since it shows a clue and not a prop that takes items.
  all.push_back(
      engine::viewCloseup(61, 4, "Clue Paper", {childAt("Clue_switches", "clue")}, "bulbclue_seen"));
  // Frame 65 equals totalFrames in root.cpp, which makes this the last frame; a scene put after it
  // needs that count raised too.
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Runs when the root fills the library, and may read tables() because the tables do not depend on
// the library.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  engine::addSceneButton(lib, "RoomButton4", button(110, 44, "Down to room 4", {}, engine::kButtonFace));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The caption names the lock and the room it stands in, which need not be the room of the clue:
  // this card hangs in room 1 while the safe is in room 2. The digits come from the code constant,
  // so the card follows any change to it.
  addCard(lib, "Clue_safe", "Four-dial safe (room 2)", {engine::codeText(kSafeCode)});
  addCard(lib, "Clue_box", "Five-dial box (room 3)", {engine::codeText(kBoxCode)});
  // Written out by hand, unlike the code cards, so this text does not follow a change to any
  // constant.
  addCard(lib, "Clue_switches", "The bulb box's switches",
          {"switch 1: CLOSED (off)", "switches 2, 3, 4: OPEN (on)", "bulb 1 dark, bulbs 2 to 4 lit"}, 380,
          170);
  // The picture puzzle's goal: three rows of four tiles.
  std::vector<Placement> goal;
  for (int k = 0; k < static_cast<int>(kPictureGoal.size()); ++k) {
    int face = kPictureGoal[static_cast<std::size_t>(k)];
    std::string sym = "Clue_picture.face" + std::to_string(face);
    // Symbols are named by face and not by position, so a face that occurs more than once in the
    // goal is added to the library the first time and reused afterwards.
    if (!lib.has(sym)) lib.add(sym, engine::stillShape(tileFace(face, 50)));
    // The column is k % 4 and the row k / 4, in steps of 56. Tile k = 5 lands in column 1, row 1,
    // at (-28, 16), and k = 11 at (84, 72). Columns run from -84 to 84, centred on the card. Names
    // count from one, "t1" for k = 0.
    goal.push_back(place(sym, "t" + std::to_string(k + 1), -84 + (k % 4) * 56, -40 + (k / 4) * 56, 1, 1, 2));
  }
  // The placements are moved into the card's single frame, so goal must not be used after this.
  Symbol card = clipSymbol(
      pictured(panel(300, 230, "The picture, as it should be", {}, engine::kPanelFace), P::Painting),
      frames(1, std::move(goal)));
  // With both mouse switches off, neither the card nor the tiles on it take taps; it is a picture
  // to compare with, not a puzzle to play.
  card.make = [] {
    auto c = make<Clip>();
    c->mouseEnabled = false;
    c->mouseChildren = false;
    return c;
  };
  lib.add("Clue_picture", card);
}

}  // namespace level10
