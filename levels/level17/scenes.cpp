// Level 17's scene table. Rooms "main1" to "main3" are frames 17 to 19, the
// zoom views 20 to 50 (which label each frame carries is the table below),
// the close-ups "iner1" 58 and "iner2" 59 and the score 65. "zoom1" to
// "zoom27" have a button in the room their back arrow returns to; "zoom28"
// to "zoom31" hold nothing and no button leads to them.
#include "engine/decor_view.h"
#include "engine/format.h"
#include "engine/props/clue_text.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level17/level17.h"
#include "platform/symbols.h"

namespace level17 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using View = engine::FramedView;

using engine::childAt;
using engine::decor;
using engine::decorView;
using engine::pickupChild;
// Each card goes in under the instance name "clue", so a scene should hold no more than one. The
// symbol has to be spelt as addSceneSymbols registers it.
Child card(const std::string& symbol) { return childAt(symbol, "clue"); }

// The one list behind the zoom views: zoomViews() derives the data for rooms and buttons from it,
// and scenes() turns each row into a scene. The first number of a row is its frame, separate from
// the zoom number in the view: frame 28 is zoom 9 and frame 40 is zoom 27. Rows are grouped by
// room, so neither number climbs steadily, but frames 20 to 50 and zooms 1 to 31 each occur once,
// and a new row must keep both unique.
const std::vector<View>& views() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A row that gives an item names it twice, in pickupChild and in .pickup, and the two
  // must agree.
  static const std::vector<View> rows = {
      // "main1"
      {20,
       {.zoom = 1,
        .room = 1,
        .caption = "Five-dial box",
        .picture = P::Box,
        .children = {childAt("aer_279", "lock1")}}},
      {21,
       {.zoom = 2,
        .room = 1,
        .caption = "Four-dial safe",
        .picture = P::Safe,
        .children = {childAt("Wegcopy_66", "lock2")}}},
      {22,
       {.zoom = 3,
        .room = 1,
        .caption = "Note on the wall",
        .picture = P::Note,
        .children = {card("Clue_five")},
        .clue = "clue_seen1"}},
      {28,
       {.zoom = 9,
        .room = 1,
        .caption = "Mirror",
        .picture = P::Mirror,
        .children = {childAt("vh7copy_216", "mirrorMc")}}},
      {31,
       {.zoom = 12,
        .room = 1,
        .caption = "Ten buttons",
        .picture = P::Keypad,
        .children = {childAt("dstnhryjns_256", "orderMc")}}},
      {35,
       {.zoom = 14,
        .room = 1,
        .caption = "Painting",
        .picture = P::Painting,
        .children = {card("Clue_third")},
        .clue = "clue2"}},
      {40,
       {.zoom = 27,
        .room = 1,
        .caption = "The way out",
        .picture = P::Door,
        .children = {childAt("YUY_300", "doorMc")}}},
      {42,
       {.zoom = 15,
        .room = 1,
        .caption = "Calendar",
        .picture = P::Calendar,
        .children = {card("Clue_lever2")},
        .clue = "aclue2"}},
      {47,
       {.zoom = 16,
        .room = 1,
        .caption = "Button board",
        .picture = P::Board,
        .children = {childAt("rytkdyuf_195", "puzzleMc")}}},
      {48, decorView(28, 1, "Corner", P::Plant)},
      // "main2"
      {24,
       {.zoom = 5,
        .room = 2,
        .caption = "Cupboard",
        .picture = P::Cupboard,
        .children = {childAt("arhcopy_171", "cupboard")}}},
      {26,
       {.zoom = 4,
        .room = 2,
        .caption = "Shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kStar)},
        .pickup = kStar}},
      {29,
       {.zoom = 8,
        .room = 2,
        .caption = "Toolbox",
        .picture = P::Toolbox,
        .children = {pickupChild(kHammer1)},
        .pickup = kHammer1}},
      {33,
       {.zoom = 10,
        .room = 2,
        .caption = "Sofa",
        .picture = P::Sofa,
        .children = {pickupChild(kRemote1)},
        .pickup = kRemote1}},
      {36,
       {.zoom = 17,
        .room = 2,
        .caption = "Poster",
        .picture = P::Poster,
        .children = {card("Clue_fourth")},
        .clue = "clue3"}},
      {38,
       {.zoom = 11,
        .room = 2,
        .caption = "Desk",
        .picture = P::Desk,
        .children = {pickupChild(kBlueCluePaper)},
        .pickup = kBlueCluePaper}},
      {41,
       {.zoom = 18,
        .room = 2,
        .caption = "Clock",
        .picture = P::Clock,
        .children = {card("Clue_lever1")},
        .clue = "aclue1"}},
      {44,
       {.zoom = 13, .room = 2, .caption = "TV", .picture = P::Tv, .children = {childAt("wta_246", "tvMc")}}},
      {46, decorView(29, 2, "Rug", P::Rug)},
      // "main3"
      {23,
       {.zoom = 6,
        .room = 3,
        .caption = "Star plate",
        .picture = P::Statue,
        .children = {childAt("Symbol6copy6_211", "smc")}}},
      {25,
       {.zoom = 7,
        .room = 3,
        .caption = "Keyhole box",
        .picture = P::Chest,
        .children = {childAt("Wegcopy2_61", "kmc")}}},
      {27,
       {.zoom = 19,
        .room = 3,
        .caption = "Little stand",
        .picture = P::Table,
        .children = {childAt("aghrhethbtrhcopy_291", "holder")}}},
      {30,
       {.zoom = 20,
        .room = 3,
        .caption = "Six-dial chest",
        .picture = P::Chest,
        .children = {childAt("Symbol6copy7_252", "lock3")}}},
      {32,
       {.zoom = 21,
        .room = 3,
        .caption = "Three-dial box",
        .picture = P::Box,
        .children = {childAt("VYH_77", "lock4")}}},
      {34,
       {.zoom = 22,
        .room = 3,
        .caption = "Five-dial cabinet",
        .picture = P::Cabinet,
        .children = {childAt("aercopy2_233", "lock5")}}},
      {37,
       {.zoom = 23,
        .room = 3,
        .caption = "Roller",
        .picture = P::Curtain,
        .children = {childAt("ydkdty_187", "rollMc")}}},
      {39,
       {.zoom = 24,
        .room = 3,
        .caption = "Four-dial safe",
        .picture = P::Safe,
        .children = {childAt("ert_74", "lock6")}}},
      {43,
       {.zoom = 25,
        .room = 3,
        .caption = "Bulb board",
        .picture = P::Board,
        .children = {childAt("a4qh5e_175", "bulbMc")}}},
      {45,
       {.zoom = 26,
        .room = 3,
        .caption = "Basket",
        .picture = P::Basket,
        .children = {pickupChild(kBulb4)},
        .pickup = kBulb4}},
      {49, decorView(30, 3, "Window", P::Window)},
      {50, decorView(31, 3, "Fireplace", P::Fireplace)},
  };
  return rows;
}

// Derived from views(), so a view added there reaches the rooms, the buttons and the scene table
// without a second list to keep in step.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

}  // namespace

// Joins opening scenes, rooms, zoom views, close-ups and the end, in that order. Rooms and later
// scenes are given their frame explicitly because their place in the vector does not tell it: the
// zoom views come in row order, so frame 48 is followed by 24.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 17", 6, 16);
  for (int n = 1; n <= 3; ++n) {
    Scene room = engine::viewRoom(16 + n, n, zoomViews());
    // The way out plays here once the door is open; the third button's
    // picture stands in the room of its stand.
    if (n == 1) room.children.push_back(childAt("dgrryry4y5_87", "exitMc", 580, 220));
    // This is the same spot as the exit clip's, but the two are in different rooms. Extra children
    // must be added before the push below, which stores a copy of the room.
    if (n == 3) room.children.push_back(childAt("aghrhethbtrh_214", "buttonPic", 580, 220));
    all.push_back(room);
  }
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // This card carries the digit for place 1 of the button board, the next one the whole code of
  // the six-dial chest.
  all.push_back(viewCloseup(58, 1, "Clue Paper", {card("Clue_paper8")}, "clue1"));
  all.push_back(viewCloseup(59, 2, "Clue Paper", {card("Clue_paper11")}, "clue_seen5"));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Registers symbols that the scenes name. The card texts are built from the code constants, so a
// changed code changes its clue; the titles are plain text and need editing by hand if a lock
// moves.
void addSceneSymbols(platform::Library& lib) {
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  lib.add("Decor", platform::shapeSymbol(platform::label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_five", "Five-dial box (room 1)", {engine::codeText(kBoxCode)});
  // Places count from 0, and the place and the index into the code must be the same number. The
  // board's code is spread over cards: places 2 and 3 here, place 1 on Clue_paper8, and place 0 on
  // none of them.
  addCard(lib, "Clue_third", "Button board (room 1)", {engine::placeText(2, kBoardCode[2])});
  addCard(lib, "Clue_fourth", "Button board (room 1)", {engine::placeText(3, kBoardCode[3])});
  // The clock and the calendar share the cabinet's code, cut at kCabinetClockDials: this card
  // takes the dials before the cut, the next one the rest. Using one constant for both leaves no
  // gap and no overlap, provided it does not exceed the size of the code.
  addCard(lib, "Clue_lever1", "Five-dial cabinet (room 3)",
          {engine::codePart(kCabinetCode, 0, kCabinetClockDials)});
  addCard(lib, "Clue_lever2", "Five-dial cabinet (room 3)",
          {engine::codePart(kCabinetCode, kCabinetClockDials, kCabinetCode.size())});
  addCard(lib, "Clue_paper8", "Button board (room 1)", {engine::placeText(1, kBoardCode[1])});
  addCard(lib, "Clue_paper11", "Six-dial chest (room 3)", {engine::codeText(kChestCode)});
}

}  // namespace level17
