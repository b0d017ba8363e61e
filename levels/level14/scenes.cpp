// Level 14's scene table. Frames 17 to 19 are the rooms, 20 to 50 the zoom
// views, frame F carrying "zoom" + (F - 19); zoom1..zoom26 have a button in
// the room their back arrow returns to, zoom27..zoom31 a button in another
// view of that room. Close-ups: the dolls' "iner1" 51, the test tubes'
// "iner3" 52, the clue paper's "iner2" 59 (it sets `clue_seen3`); "end" 65.
#include "engine/decor_view.h"
#include "engine/format.h"
#include "engine/picture_card.h"
#include "engine/props/clue_text.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level14/level14.h"
#include "platform/symbols.h"

namespace level14 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::ZoomView;
using engine::childAt;
using engine::pickupChild;

using engine::decor;
using engine::decorView;
// The button of a view with no spot in its room, standing in another view.
Child goTo(int zoom, double x = 600, double y = 400) {
  // The symbol "Go_zoomN" is registered in addSceneSymbols for views whose spot is false, so pass
  // such a view here; one with a button in its room has no symbol of that name.
  return childAt("Go_" + engine::zoomLabel(zoom), engine::zoomLabel(zoom), x, y);
}

// An order as its note gives it: "1st: 3, 2nd: 7, ...".
std::string steps(const std::vector<int>& order) {
  std::string s;
  // The separator goes before every entry but the first, where k is 0. An empty order gives an
  // empty string.
  for (std::size_t k = 0; k < order.size(); ++k) s += (k ? ", " : "") + engine::placeText(k, order[k]);
  return s;
}

// One table feeds both scenes(), which places the children, and addSceneSymbols(), which registers
// the buttons, so the two cannot disagree about a view.
const std::vector<View>& views() {
  // A view's frame is 19 + zoom, so the numbers must stay unique and without gaps. Instance names
  // such as "smc", "hmc", "bmc", "amc" and "doorMc" are the targets named in rules.cpp. A clue
  // flag opens a puzzle elsewhere: the painting in zoom9 has clue_seen2, the gate of the four-dial
  // box in zoom5. Where a view holds an item to take, pickup and the pickupChild must name the
  // same one.
  static const std::vector<View> rows = {
      {.zoom = 1,
       .room = 1,
       .caption = "Wardrobe",
       .picture = P::Wardrobe,
       .children = {childAt("xjttkty_13", "wardrobe1"), goTo(27)}},
      {.zoom = 2,
       .room = 1,
       .caption = "Tall wardrobe",
       .picture = P::Wardrobe,
       .children = {childAt("xjttktycopy_210", "wardrobe2"), goTo(29)}},
      {.zoom = 3,
       .room = 1,
       .caption = "Clothes cupboard",
       .picture = P::Cupboard,
       .children = {childAt("xjttktycopy2_181", "wardrobe3")}},
      {.zoom = 4,
       .room = 3,
       .caption = "Three-dial cabinet",
       .picture = P::Cabinet,
       .children = {childAt("ae_234", "lock5")}},
      {.zoom = 5,
       .room = 2,
       .caption = "Four-dial box",
       .picture = P::Box,
       .children = {childAt("rstej_38", "lock2")}},
      {.zoom = 6,
       .room = 1,
       .caption = "Dress chart",
       .picture = P::Poster,
       .children = {childAt("Clue_dresses", "clue")},
       .clue = "order_seen"},
      {.zoom = 7,
       .room = 1,
       .caption = "Note by the door",
       .picture = P::Note,
       .children = {childAt("Clue_order1", "clue")},
       .clue = "clue_seen1"},
      {.zoom = 8,
       .room = 3,
       .caption = "Button board",
       .picture = P::Keypad,
       .children = {childAt("tjsrt_196", "order2")}},
      {.zoom = 9,
       .room = 2,
       .caption = "Painting",
       .picture = P::Painting,
       .children = {childAt("Clue_box", "clue")},
       .clue = "clue_seen2"},
      {.zoom = 10,
       .room = 1,
       .caption = "Button board",
       .picture = P::Keypad,
       .children = {childAt("zrhstjs_213", "order1")}},
      {.zoom = 11,
       .room = 2,
       .caption = "Eight-dial chest",
       .picture = P::Chest,
       .children = {childAt("dydy_186", "lock3")}},
      {.zoom = 12,
       .room = 2,
       .caption = "Blue panel",
       .picture = P::Keypad,
       .children = {childAt("tjsrk_218", "bmc", engine::kViewMidX, 200), pickupChild(kButton2, 600, 380)},
       .pickup = kButton2},
      {.zoom = 13,
       .room = 1,
       .caption = "Shelf",
       .picture = P::Shelf,
       .children = {pickupChild(kButton3)},
       .pickup = kButton3},
      {.zoom = 14,
       .room = 3,
       .caption = "Corner",
       .picture = P::Plant,
       .children = {decor(), goTo(28, 500), goTo(31, 620)}},
      {.zoom = 15,
       .room = 1,
       .caption = "Switch",
       .picture = P::Switch,
       .children = {childAt("tsjsrt_199", "switch")}},
      {.zoom = 16,
       .room = 3,
       .caption = "Screwed cabinet",
       .picture = P::Cabinet,
       .children = {childAt("sjrt_45", "smc", 230, engine::kViewMidY),
                    childAt("Clue_order2", "clue", 540, 170)},
       .clue = "clue_seen4"},
      {.zoom = 17,
       .room = 2,
       .caption = "Four-dial safe",
       .picture = P::Safe,
       .children = {childAt("rstejcopy_42", "lock7")}},
      {.zoom = 18,
       .room = 1,
       .caption = "Three-dial drawer",
       .picture = P::Drawer,
       .children = {childAt("dydycopy_227", "lock6")}},
      {.zoom = 19, .room = 2, .caption = "Window", .picture = P::Window, .children = {decor()}},
      {.zoom = 20, .room = 3, .caption = "Rug", .picture = P::Rug, .children = {decor(), goTo(30)}},
      {.zoom = 21,
       .room = 1,
       .caption = "Table",
       .picture = P::Table,
       .children = {pickupChild(kChemical2)},
       .pickup = kChemical2},
      {.zoom = 22,
       .room = 2,
       .caption = "Desk",
       .picture = P::Desk,
       .children = {pickupChild(kChemical3)},
       .pickup = kChemical3},
      {.zoom = 23,
       .room = 3,
       .caption = "Chained box",
       .picture = P::Box,
       .children = {childAt("rae_239", "hmc")}},
      {.zoom = 24,
       .room = 3,
       .caption = "Bench",
       .picture = P::Bench,
       .children = {pickupChild(kHacksaw)},
       .pickup = kHacksaw},
      {.zoom = 25,
       .room = 3,
       .caption = "Red panel",
       .picture = P::Keypad,
       .children = {childAt("raekrs_69", "amc")}},
      {.zoom = 26,
       .room = 1,
       .caption = "Door lock",
       .picture = P::Keyhole,
       .children = {childAt("DoorFrame", "doorMc")}},
      {.zoom = 27,
       .room = 1,
       .caption = "Game portals",
       .picture = P::Computer,
       .children = {childAt("XCVVcopy2_254", "link1", 230, 200), childAt("XCVVcopy_253", "link2", 450, 200),
                    childAt("dfcdcopy4_260", "link3", 230, 300), childAt("rrtcopy2_255", "link4", 450, 300)},
       .spot = false},
      {.zoom = 28,
       .room = 3,
       .caption = "Old picture",
       .picture = P::Painting,
       .children = {childAt("raecopy_249", "picture")},
       .spot = false},
      decorView(29, 1, "Top shelf", P::Shelf),
      decorView(30, 3, "Under the rug", P::Rug),
      decorView(31, 3, "Corner shelf", P::Shelf),
  };
  return rows;
}

}  // namespace

// Runs while tables() is still being built, so it may use views() but must not call tables(),
// whose static would then be entered again during its own initialisation.
std::vector<Scene> scenes() {
  using engine::makeScene;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 14", 6, 16);
  for (int n = 1; n <= 3; ++n) {
    // Room n gets frame 16 + n, so room 1 is 17 and room 3 is 19. The whole table is passed along
    // with n, as the views of the three rooms are mixed in it.
    Scene room = engine::viewRoom(16 + n, n, views());
    // Must come before the push_back below, which copies the scene; a child added afterwards would
    // be missing from the list.
    if (n == 3) room.children.push_back(childAt("tsjsr_242", "exitDoor", 610, 230));
    all.push_back(room);
  }
  // zoom1 lands on frame 20 and zoom31 on 50, directly before the first close-up at 51. A 32nd
  // view would collide with it unless the close-ups move.
  for (auto& v : views()) all.push_back(engine::viewZoom(19 + v.zoom, v));
  // The rule for the dresses looks for "picMc" in this close-up, and the chemicals' rules look for
  // "flaskMc" in the next one, so both names are fixed.
  all.push_back(engine::viewCloseup(51, 1, "Dolls", {childAt("rjstr_214", "picMc")}));
  all.push_back(engine::viewCloseup(52, 3, "Empty test tubes", {childAt("aew_265", "flaskMc")}));
  // Looking at the paper gives clue_seen3, the gate of the eight-dial chest whose code it shows.
  all.push_back(engine::viewCloseup(59, 2, "Clue Paper", {childAt("Clue_paper", "clue")}, "clue_seen3"));
  // Frame 65 is also totalFrames in root.cpp; move both together.
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Registers what views() and scenes() refer to by name. It reads tables() for the items, so it
// belongs to the library step, after the tables are complete.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, views(), tables().items);
  // Covers the views that have no button in their room, under the same "Go_" names that goTo()
  // builds.
  for (auto& v : views())
    if (!v.spot)
      engine::addSceneButton(lib, "Go_zoom" + std::to_string(v.zoom),
                             pictured(hotspot(104, 80, v.caption), v.picture));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The cards print the vectors that the locks check, so a clue cannot drift from its lock. The
  // title tells which lock the code is for, as the card itself hangs elsewhere.
  addCard(lib, "Clue_box", "Four-dial box (room 2)", {engine::codeText(kBoxCode)});
  addCard(lib, "Clue_paper", "Eight-dial chest (room 2)", {engine::codeText(kChestCode)}, 320);
  // Shows the layout of the nine buttons in rows of three, matching the marks 1 to 9 that
  // addLocks() gives them.
  const char* grid = "buttons:  1 2 3 / 4 5 6 / 7 8 9";
  addCard(lib, "Clue_order1", "Button board (room 1)", {grid, "tap " + steps(kOrder1)}, 420, 130);
  // Narrower than the first note, 260 against 420, because it shares zoom16 with the screwed
  // cabinet.
  addCard(lib, "Clue_order2", "Button board (room 3)", {grid, steps(kOrder2)}, 260, 130);
  // The doll's zones, each with the pictures of its two dresses.
  std::vector<std::string> lines;
  std::vector<Placement> pictures;
  const char* zoneNames[] = {"", "top zone", "middle zone", "bottom zone"};
  // Zones count from 1, so zoneNames starts with an unused empty entry. The scan over dresses()
  // collects the colour words in row order: zone 1 gives "top zone: blue yellow". These zone names
  // repeat the ones beside the doll in props.cpp and must match them for the clue to make sense.
  for (int z = 1; z <= 3; ++z) {
    std::string line = std::string(zoneNames[z]) + ":";
    for (auto& d : dresses())
      if (d.zone == z) line += std::string(" ") + d.colourName;
    lines.push_back(line);
  }
  // Places the pictures in a grid, one line for each zone and two columns. kDress1, row 4 in zone
  // 3, gets x = 200 and y = -40 + 80 = 40; its partner kDress4 gets x = 246. The item id in the
  // symbol name keeps the six apart.
  for (std::size_t k = 0; k < dresses().size(); ++k) {
    const Dress& d = dresses()[k];
    std::string sym = "Clue_dress" + std::to_string(d.item);
    // The picture comes from the item's own row, so the chart shows the same colour and pattern as
    // the dress in the player's hands.
    lib.add(sym, engine::stillShape(engine::itemPicture(engine::itemOf(tables().items, d.item), 40)));
    pictures.push_back(place(sym, "dress" + std::to_string(d.item), 200 + 46.0 * static_cast<double>(k % 2),
                             -40 + 40.0 * (d.zone - 1), 1, 1, 2));
  }
  // The chart stands in zoom6, whose clue flag order_seen is needed by the rule for the dresses:
  // until it is set, the doll accepts none. At 560 wide the card reaches 280 to the right, enough
  // for the outer column at 246 with pictures of size 40.
  engine::addPictureCard(lib, "Clue_dresses", pictured(clue(560, 200, "Dress the doll", lines), P::Dress),
                         pictures);
}

}  // namespace level14
