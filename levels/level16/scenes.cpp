// Level 16's scene table. Rooms "main1" to "main3" are frames 13 to 15, the
// zoom views 16 to 46 (which label each frame carries is the table below),
// the close-ups "iner1" to "iner8" 47 to 54 and the score 62. Every view the
// way out needs has a button in the room its back arrow returns to, except
// "zoom24" (its button is on the exit door) and "zoom10" (its button stands
// beside the ladder's place and opens the view only once the ladder is up).
// Room "main2" is reached only through the door in "main1".
#include "engine/decor_view.h"
#include "engine/format.h"
#include "engine/game_mc.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level16/level16.h"
#include "platform/symbols.h"

namespace level16 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;
using engine::decor;
using engine::decorView;

using engine::childAt;
using engine::pickupChild;
using engine::roomButton;

// Each row pairs a frame with the view shown on it. Rows are grouped by room and follow neither
// frame nor zoom order: frame 21 holds zoom 1, frame 43 zoom 5 and frame 16 zoom 6, so neither
// number can be worked out from the other. Together the rows use each frame from 16 to 46 and each
// zoom from 1 to 31 once; the decorView rows fill in 9 and 25 to 31. A row with a pickup names the
// item twice, in children and in pickup, and the two must stay the same.
const std::vector<View>& views() {
  // Built on the first call and kept until the program ends, so the references handed out stay
  // valid. A row with spot set to false is left out of its room's buttons and needs another way
  // in, as spotButton gives zoom 10 below.
  static const std::vector<View> rows = {
      // "main1"
      {21,
       {.zoom = 1,
        .room = 1,
        .caption = "Wall safe",
        .picture = P::Safe,
        .children = {childAt("Symbol46_224", "lock5")}}},
      {22,
       {.zoom = 2,
        .room = 1,
        .caption = "Dining table",
        .picture = P::Table,
        .children = {childAt("Symbol26_211", "dmc")}}},
      {25,
       {.zoom = 3,
        .room = 1,
        .caption = "Tall shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kLadder)},
        .pickup = kLadder}},
      {28,
       {.zoom = 4,
        .room = 1,
        .caption = "Rug",
        .picture = P::Rug,
        .children = {pickupChild(kKey1)},
        .pickup = kKey1}},
      {39,
       {.zoom = 7,
        .room = 1,
        .caption = "Wall clock",
        .picture = P::Clock,
        .children = {childAt("Clue_clock", "clue")},
        .clue = "clue_seen6"}},
      {43,
       {.zoom = 5,
        .room = 1,
        .caption = "Wooden crate",
        .picture = P::Crate,
        .children = {childAt("Symbol8_56", "hmc")}}},
      {44, decorView(25, 1, "Window", P::Window)},
      // "main2"
      {16,
       {.zoom = 6,
        .room = 2,
        .caption = "Wall drawer",
        .picture = P::Drawer,
        .children = {childAt("hjdhj_194", "dmc")}}},
      {18,
       {.zoom = 8,
        .room = 2,
        .caption = "Kitchen shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kFood)},
        .pickup = kFood}},
      {23,
       {.zoom = 10,
        .room = 2,
        .caption = "High box",
        .picture = P::Box,
        .children = {childAt("ikbl_286", "box")},
        .spot = false}},
      {26,
       {.zoom = 11,
        .room = 2,
        .caption = "Three buttons",
        .picture = P::Keypad,
        .children = {childAt("Symbol18copy2_257", "order")}}},
      {27,
       {.zoom = 12,
        .room = 2,
        .caption = "Bed",
        .picture = P::Bed,
        .children = {pickupChild(kSuitcase)},
        .pickup = kSuitcase}},
      {30,
       {.zoom = 13,
        .room = 2,
        .caption = "Cabinet",
        .picture = P::Cabinet,
        .children = {childAt("yuv_172", "cab")}}},
      {35,
       {.zoom = 14,
        .room = 2,
        .caption = "Painting",
        .picture = P::Painting,
        .children = {childAt("Clue_order", "clue")},
        .clue = "clue_seen7"}},
      {32, decorView(26, 2, "Bookcase", P::Bookcase)},
      {33, decorView(27, 2, "Plant", P::Plant)},
      // "main3"
      {17,
       {.zoom = 15,
        .room = 3,
        .caption = "Puzzle board",
        .picture = P::Board,
        .children = {childAt("Symbol1copy17_175", "puzzleMc")}}},
      {19,
       {.zoom = 16,
        .room = 3,
        .caption = "Dice drawer",
        .picture = P::Drawer,
        .children = {childAt("szjhsrt_185", "drawMc")}}},
      {20,
       {.zoom = 17,
        .room = 3,
        .caption = "Chair",
        .picture = P::Chair,
        .children = {pickupChild(kCloth)},
        .pickup = kCloth}},
      {29,
       {.zoom = 18,
        .room = 3,
        .caption = "Sofa",
        .picture = P::Sofa,
        .children = {pickupChild(kPuzzle1)},
        .pickup = kPuzzle1}},
      {31,
       {.zoom = 19,
        .room = 3,
        .caption = "Basket",
        .picture = P::Basket,
        .children = {pickupChild(kPuzzle3)},
        .pickup = kPuzzle3}},
      {34,
       {.zoom = 20,
        .room = 3,
        .caption = "Desk",
        .picture = P::Desk,
        .children = {pickupChild(kBalloon)},
        .pickup = kBalloon}},
      {40,
       {.zoom = 21,
        .room = 3,
        .caption = "Fireplace",
        .picture = P::Fireplace,
        .children = {pickupChild(kPot)},
        .pickup = kPot}},
      {24, {.zoom = 22, .room = 3, .caption = "Mirror", .picture = P::Mirror, .children = {decor()}}},
      {36, {.zoom = 23, .room = 3, .caption = "Vase", .picture = P::Vase, .children = {decor()}}},
      {37,
       {.zoom = 24,
        .room = 3,
        .caption = "Door lock",
        .picture = P::Keyhole,
        .children = {childAt("YUYcopy3_280", "doorMc")},
        .spot = false}},
      {38, decorView(28, 3, "Lamp", P::Lamp)},
      {41, decorView(29, 3, "Curtain", P::Curtain)},
      {42, decorView(30, 3, "Fan", P::Fan)},
      {45, decorView(31, 3, "Aquarium", P::Aquarium)},
      {46, decorView(9, 3, "Barrel", P::Barrel)},
  };
  return rows;
}

// The same rows in the form that viewSpots and addViewButtons take. Both read this one list, so
// the buttons placed in the rooms and the symbols registered for them cannot drift apart.
const std::vector<engine::ZoomView>& zoomViews() {
  // Calling views() inside the initialiser makes sure the table exists before it is converted,
  // whichever of the two functions is called first.
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

}  // namespace

// Builds the scenes in this order: the opening ones, the three rooms, the zoom views, the
// close-ups and the end. A scene's place in the vector is not its frame: the first zoom view added
// is frame 21, then 22, then 25, as in views(). Each scene therefore carries its own frame number.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 16", 6, 12);

  // viewSpots gets the whole view list and the room number 1; the lines after it add what is no
  // view, here a door and a button to room 3.
  Scene main1 = engine::viewSpots(13, 1, zoomViews());
  main1.children.push_back(childAt("Symbol29copy4_27", "door", 560, 230));
  main1.children.push_back(roomButton(3, 560));
  // The vector takes a copy, so a room must be complete before it is added; a child or script set
  // on main1 after this line would not reach the level.
  all.push_back(main1);

  Scene main2 = engine::viewSpots(14, 2, zoomViews());
  // The outline and the standing ladder share the point 560, 283, so the ladder appears exactly
  // where its outline was. Move both together.
  main2.children.push_back(childAt("Ladder_place", "lhit", 560, 283));
  main2.children.push_back(childAt("Ladder_up", "lmc", 560, 283));
  // Stands in for the button that spot = false keeps out of the grid. Its picture is the
  // "Spot_zoom10" symbol registered in addSceneSymbols.
  main2.children.push_back(engine::spotButton(10, 560, 150));
  // The two room buttons sit at 460 and 580 so that they do not share a place; rooms 1 and 3 have
  // one such button each.
  main2.children.push_back(roomButton(1, 460));
  main2.children.push_back(roomButton(3, 580));
  // The ladder stands in its place once it is set up.
  main2.script = [](engine::GameMc& g) {
    // Visibility is taken from the flag on each run and not remembered in the clip, so a restored
    // flag shows the ladder too. If the clip is not found, nothing happens.
    if (platform::DisplayObject* lmc = g.at("lmc")) lmc->visible = engine::Data::flag("ladder_hitted");
  };
  all.push_back(main2);

  Scene main3 = engine::viewSpots(15, 3, zoomViews());
  main3.children.push_back(childAt("YUYcopy2_209", "exitDoor", 570, 220));
  main3.children.push_back(roomButton(1, 570));
  all.push_back(main3);

  // Goes through views() and not zoomViews(), because the frame number is needed here.
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // A close-up's frame is its number plus 46: number 1 is frame 47 and number 8 is frame 54. Where
  // a close-up holds two clips they get explicit positions, here 180 and 500, to stand side by
  // side.
  all.push_back(
      viewCloseup(47, 1, "Dirty Plate",
                  {childAt("vhdk_283", "plateMc", 180), childAt("Symbol24copy3_41", "lock1", 500)}));
  all.push_back(viewCloseup(48, 2, "Crushed Paper", {childAt("jvvd_218", "lock2")}));
  all.push_back(viewCloseup(49, 3, "Suitcase", {childAt("Symbol39_163", "boxMc")}));
  all.push_back(viewCloseup(50, 4, "Badge", {childAt("Symbol1copy18_186", "badgeMc")}));
  all.push_back(viewCloseup(51, 5, "Balloon", {childAt("balloon_221", "balloonMc")}));
  all.push_back(
      viewCloseup(52, 6, "Clue Paper",
                  {childAt("gdjg_289", "cmc", 175, 185), childAt("Symbol16copy_231", "lock3", 455, 290)}));
  all.push_back(viewCloseup(53, 7, "Wooden Clock", {childAt("Symbol48_291", "lock4")}));
  all.push_back(viewCloseup(54, 8, "Pot", {childAt("Symbol5copy12_228", "potMc")}));
  // makeScene takes the label itself, "end", where the zoom views and close-ups are given a
  // number.
  all.push_back(makeScene(62, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Registers the drawn symbols that the scenes above name by string. "Ladder_place", "Ladder_up",
// "Clue_clock" and "Clue_order" must be spelled here exactly as in their childAt calls.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  // The high box's button stands beside the ladder's place, not in the grid.
  engine::addSceneButton(lib, "Spot_zoom10", pictured(hotspot(104, 80, "High box"), P::Box));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // Where the ladder goes: its outline, pale, as the board shows its pieces'.
  Look ladder = pictured(hotspot(120, 150, "Where the ladder stands"), P::Ladder);
  ladder.swatches = {0xD8CBB8};
  lib.add("Ladder_place", shapeSymbol(ladder));
  // Drawn from the ladder's own item picture, at 150 to match the height of the outline above.
  lib.add("Ladder_up", engine::stillShape(engine::itemPicture(engine::itemOf(tables().items, kLadder), 150)));
  // Both cards print the level's constants and no typed digits, so a changed code changes its clue
  // as well.
  addCard(lib, "Clue_clock", "Wooden clock: set its hands", {engine::codeText(kClockCode)});
  addCard(lib, "Clue_order", "Three buttons (room 2)", {engine::codeText(kButtonOrder)});
}

}  // namespace level16
