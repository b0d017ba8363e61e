// Level 20's scene table. Rooms "main1".."main8" on frames 17 to 24; zoom view
// N on frame 31 + N, in the room the frame table gives it. The views without a
// button in their room (7, 14, 17, 22, 28, 33, 39, 47) hold nothing; "zoom54"
// opens from the closed exit door's button. The Apple's close-up "iner1" is
// frame 86, "end" 98.
#include "engine/decor_view.h"
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level20/level20.h"
#include "platform/symbols.h"

namespace level20 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::ZoomView;
using engine::childAt;
using engine::pickupChild;

// The views no button in their room leads to: scenery alone.
View empty(int zoom, int room) { return engine::decorView(zoom, room, "Nothing here", P::None); }

// One row per zoom view, read by three callers: viewSpots for the rooms, viewZoom for the views'
// own scenes, and addViewButtons for their symbols. The vector is built on the first call and
// lives until the program ends, so references into it stay good. Rows are grouped by room, not by
// number, and position carries no meaning, since scenes() works out a view's frame from `zoom`.
// Numbers 1 to 54 each appear once; a repeated number would put two scenes on one frame.
const std::vector<View>& views() {
  // The second argument of childAt is the name under which a rule finds its target: "hmc" in zoom
  // 6, "weightMc" in 12, "smc" in 21, "vmc" in 27, "wtv" in 31, "mmc" in 35 and "pmc" in 53 are
  // all spelled again in rules(). Rename one here alone and the drop on it no longer matches. A
  // row that holds a pickupChild names the same item again in `pickup`, so change both together.
  static const std::vector<View> rows = {
      // Room 1: the box's key and its three buttons.
      {.zoom = 1,
       .room = 1,
       .caption = "Note",
       .picture = P::Note,
       .children = {childAt("Clue_lock1", "clue")},
       .clue = "clue_seen1"},
      {.zoom = 2,
       .room = 1,
       .caption = "Four-dial lock",
       .picture = P::Padlock,
       .children = {childAt("sthsryjyj_32", "lock1")}},
      {.zoom = 3,
       .room = 1,
       .caption = "Shelf",
       .picture = P::Shelf,
       .children = {pickupChild(kButton1, 200, 200), childAt("BVBNcopy_2", "link1", 420, 330),
                    childAt("XCVVcopy_3", "link2", 580, 330)},
       .pickup = kButton1},
      {.zoom = 4,
       .room = 1,
       .caption = "Side table",
       .picture = P::Table,
       .children = {childAt("rhest_27", "holder", 190), childAt("sxssdc_339", "reveal", 470)}},
      {.zoom = 5,
       .room = 1,
       .caption = "Cupboard",
       .picture = P::Cupboard,
       .children = {childAt("Symbol6copy5_71", "cupboard")}},
      {.zoom = 6,
       .room = 1,
       .caption = "Gauge box",
       .picture = P::Box,
       .children = {childAt("hse_60", "hmc")}},
      empty(17, 1),
      // Room 2: four weights for the holder, whose code opens the safe.
      {.zoom = 8,
       .room = 2,
       .caption = "Flower pot",
       .picture = P::FlowerPot,
       .children = {childAt("flower2copy_191", "pot")}},
      {.zoom = 9,
       .room = 2,
       .caption = "Planter",
       .picture = P::Plant,
       .children = {childAt("flower2copy2_200", "planter")}},
      {.zoom = 10,
       .room = 2,
       .caption = "Drawer",
       .picture = P::Drawer,
       .children = {childAt("darecopy_208", "drawer")}},
      {.zoom = 11,
       .room = 2,
       .caption = "Stool",
       .picture = P::Chair,
       .children = {pickupChild(kWeight4)},
       .pickup = kWeight4},
      {.zoom = 12,
       .room = 2,
       .caption = "Weight holder",
       .picture = P::Scales,
       .children = {childAt("aehst_201", "weightMc")}},
      {.zoom = 13,
       .room = 2,
       .caption = "Four-dial safe",
       .picture = P::Safe,
       .children = {childAt("Symbol70_196", "lock2")}},
      empty(22, 2),
      // Room 3: two screw drivers for the panel that holds the next key.
      empty(7, 3),
      empty(14, 3),
      {.zoom = 15,
       .room = 3,
       .caption = "Small box",
       .picture = P::Box,
       .children = {childAt("srh_232", "lid5")}},
      {.zoom = 16,
       .room = 3,
       .caption = "Fruit bowl",
       .picture = P::Bowl,
       .children = {pickupChild(kApple)},
       .pickup = kApple},
      {.zoom = 18,
       .room = 3,
       .caption = "Four-dial chest",
       .picture = P::Chest,
       .children = {childAt("rhatjcopy_256", "lock4")}},
      {.zoom = 19,
       .room = 3,
       .caption = "Poster",
       .picture = P::Poster,
       .children = {childAt("Clue_lock4", "clue")},
       .clue = "clue_seen4"},
      {.zoom = 20,
       .room = 3,
       .caption = "Picture frame",
       .picture = P::Painting,
       .children = {childAt("erewrr_330", "reveal")}},
      {.zoom = 21,
       .room = 3,
       .caption = "Screwed panel",
       .picture = P::Cabinet,
       .children = {childAt("arhsretjcopy2_213", "smc")}},
      empty(28, 3),
      empty(33, 3),
      empty(39, 3),
      empty(47, 3),
      // Room 4: four red buttons for the panel with dials.
      {.zoom = 23,
       .room = 4,
       .caption = "Cupboard",
       .picture = P::Cupboard,
       .children = {childAt("Symbol6copy6_269", "cupboard")}},
      {.zoom = 24,
       .room = 4,
       .caption = "Chest",
       .picture = P::Chest,
       .children = {childAt("rejrs_262", "lid8")}},
      {.zoom = 25,
       .room = 4,
       .caption = "Box",
       .picture = P::Box,
       .children = {childAt("tsjsrt_265", "lid9")}},
      {.zoom = 26,
       .room = 4,
       .caption = "Table",
       .picture = P::Table,
       .children = {pickupChild(kButton7)},
       .pickup = kButton7},
      {.zoom = 27,
       .room = 4,
       .caption = "Button panel",
       .picture = P::Keypad,
       .children = {childAt("Symbol49copy_275", "vmc")}},
      // Room 5: four reveals and a chart for the eight dials; the TV.
      {.zoom = 29,
       .room = 5,
       .caption = "Symbol chart",
       .picture = P::Poster,
       .children = {childAt("Clue_symbols", "clue")},
       .clue = "clue_seen6"},
      {.zoom = 30,
       .room = 5,
       .caption = "Eight-dial lock",
       .picture = P::Safe,
       .children = {childAt("Symbol69copy3_302", "lock6")}},
      {.zoom = 31,
       .room = 5,
       .caption = "TV",
       .picture = P::Tv,
       .children = {childAt("Symbol12_957", "wtv", 250, engine::kViewMidY),
                    childAt("Symbol69copy_309", "drawer", 522, 300)}},
      {.zoom = 32,
       .room = 5,
       .caption = "Two pictures",
       .picture = P::Painting,
       .children = {childAt("WAE_852", "reveal1", 200), childAt("cccv_348", "reveal2", 480)}},
      // Room 6: the magnifier, the tile swap and the lock its panel opens.
      {.zoom = 34,
       .room = 6,
       .caption = "Shelf",
       .picture = P::Shelf,
       .children = {pickupChild(kMagnifier)},
       .pickup = kMagnifier},
      {.zoom = 35,
       .room = 6,
       .caption = "Glass case",
       .picture = P::DisplayCase,
       .children = {childAt("Symbol5copy8_864", "mmc")}},
      {.zoom = 36,
       .room = 6,
       .caption = "Tile puzzle",
       .picture = P::Tile,
       .children = {childAt("Symbol35copy3_858", "tiles")}},
      {.zoom = 37,
       .room = 6,
       .caption = "Tile panel",
       .picture = P::Hatch,
       .children = {childAt("Symbol35copy2_959", "panel")}},
      {.zoom = 38,
       .room = 6,
       .caption = "Three-dial lock",
       .picture = P::Padlock,
       .children = {childAt("Symbol4copy12_867", "lock8")}},
      // Room 7: four bulbs, their sockets and switches, and the lock they light.
      {.zoom = 40,
       .room = 7,
       .caption = "Lamp shelf",
       .picture = P::Shelf,
       .children = {pickupChild(kBulb1)},
       .pickup = kBulb1},
      {.zoom = 41,
       .room = 7,
       .caption = "Crate",
       .picture = P::Crate,
       .children = {childAt("Symbol3_894", "crate")}},
      {.zoom = 42,
       .room = 7,
       .caption = "Basket",
       .picture = P::Basket,
       .children = {childAt("Symbol4copy13_895", "basket")}},
      {.zoom = 43,
       .room = 7,
       .caption = "Cover",
       .picture = P::Hatch,
       .children = {childAt("Symbol10copy3_896", "cover")}},
      {.zoom = 44,
       .room = 7,
       .caption = "Four-dial box",
       .picture = P::Box,
       .children = {childAt("Symbol11copy3_904", "lock9")}},
      {.zoom = 45, .room = 7, .caption = "Bulb sockets", .picture = P::Bulb, .children = {}},
      {.zoom = 46,
       .room = 7,
       .caption = "Door lock",
       .picture = P::Padlock,
       .children = {childAt("Symbol13copy3_874", "lock10")}},
      // Room 8: four pencils drawn once each, and the lock of the way out.
      {.zoom = 48,
       .room = 8,
       .caption = "Desk",
       .picture = P::Desk,
       .children = {pickupChild(kPencil1)},
       .pickup = kPencil1},
      {.zoom = 49,
       .room = 8,
       .caption = "Pencil box",
       .picture = P::Box,
       .children = {childAt("Symbol46_915", "box1")}},
      {.zoom = 50,
       .room = 8,
       .caption = "Pencil case",
       .picture = P::Box,
       .children = {childAt("Symbol46copy_924", "box2")}},
      {.zoom = 51,
       .room = 8,
       .caption = "Note",
       .picture = P::Note,
       .children = {childAt("Clue_pencils", "clue")},
       .clue = "clue_seen11"},
      {.zoom = 52,
       .room = 8,
       .caption = "Four-dial drawer",
       .picture = P::Drawer,
       .children = {childAt("Symbol1copy10_921", "lock11")}},
      {.zoom = 53,
       .room = 8,
       .caption = "Drawing board",
       .picture = P::Easel,
       .children = {childAt("pmc", "pmc")}},
      {.zoom = 54,
       .room = 8,
       .caption = "Exit lock",
       .picture = P::Padlock,
       .children = {childAt("Symbol13copy2_961", "lock12")},
       .spot = false},
  };
  return rows;
}

// The bulb sockets b1..b4, their drop area `bhit` and their switches, on the
// game clip itself. The switches stand first, so that a socket's own frame 1
// runs after its switch has lit it.
std::vector<Child> zoom45() {
  // These children go by names that other code spells out: the bulbs() rule drops on "bhit" and
  // fills b1 to b4, and a Switch looks up its socket as "b" plus its number on the game clip.
  // Nesting them inside a holder clip would break that lookup.
  std::vector<Child> c{childAt("Zoom45_bhit", "bhit", engine::kViewMidX, 160)};
  // The index pairs a switch with the socket at the same place in the next array, and both follow
  // the order of kBulbs in switches.cpp. A switch symbol is built with its own k there and drives
  // socket "b" + k. Swap the first two entries here and the switch standing in column 1 would
  // light the bulb in column 2.
  const char* switches[] = {"Symbol36copy2_906", "Symbol36copy_909", "Symbol36copy7_911",
                            "Symbol36copy8_913"};
  const char* sockets[] = {"GHFGHFGcopy_888", "GHFGHFGcopy2_886", "GHFGHFGcopy3_881", "GHFGHFGcopy4_890"};
  // Columns stand at x = 160, 280, 400 and 520. The sockets use the same formula, so a switch
  // lines up with its socket, 180 units apart in y.
  for (int k = 0; k < 4; ++k)
    c.push_back(childAt(switches[k], "switch" + std::to_string(k + 1), 160 + 120.0 * k, 340));
  for (int k = 0; k < 4; ++k)
    c.push_back(childAt(sockets[k], "b" + std::to_string(k + 1), 160 + 120.0 * k, 160));
  return c;
}

// The rooms' doors, from the first room's to the exit.
Child doorOf(int room) {
  // Indexed by room - 1, so `room` has to be 1 to 8; the loop in scenes() is the caller that keeps
  // it there. A ninth room needs a ninth symbol here first.
  static const char* symbols[] = {"ARhetcopy_74",   "ARhetcopy2_194", "ARhetcopy3_260", "ARhetcopy4_301",
                                  "ARhetcopy5_857", "ARhet_871",      "ARhetcopy_873",  "ARhet_944"};
  // Rooms 1 to 6 get "doorMc1" to "doorMc6", the names that door() in rules.cpp builds for the key
  // drops. Rooms 7 and 8 have no key rule and take names of their own: 7 gives "door7", 8 gives
  // "exitDoor".
  std::string name = room <= 6 ? "doorMc" + std::to_string(room) : room == 7 ? "door7" : "exitDoor";
  return childAt(symbols[room - 1], name, 565, 250);
}

}  // namespace

// Runs while tables() is still filling its static, so nothing called from here may call tables()
// again: re-entering a static's initialisation is undefined behaviour. That is why the views come
// from views() and not from the finished tables.
std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 20", 6, 16);
  using engine::makeScene;
  // Room n lands on frame 16 + n, so room 1 is frame 17 and room 8 is frame 24. The count matches
  // mainRooms(8) in tables() and the eight symbols in doorOf().
  for (int n = 1; n <= 8; ++n) {
    Scene room = engine::viewSpots(16 + n, n, views());
    room.stores = true;
    room.children.push_back(doorOf(n));
    // The way back through the open doors.
    if (n > 1) room.children.push_back(childAt("RoomButton1", "main1", 75, 440));
    // push_back stores a copy, so the door, the way back and `stores` have to be set on `room`
    // before this point.
    all.push_back(room);
  }
  // Frame 31 + zoom runs from 32 for view 1 to 85 for view 54, right up against the Apple's
  // close-up on 86, so a view 55 would collide with it. Scenes are added in table order, not frame
  // order: view 6 (frame 37) is followed by 17 (frame 48) and then 8 (frame 39). View 45 has an
  // empty row in the table, and its children are replaced here by the list from zoom45().
  for (auto& v : views()) {
    Scene s = engine::viewZoom(31 + v.zoom, v);
    if (v.zoom == 45) s.children = zoom45();
    all.push_back(s);
  }
  // The knife's rule names scene "iner1" and target "appleMc", so that child name has to stay in
  // step with rules().
  all.push_back(engine::viewCloseup(
      86, 1, "Apple", {childAt("ewhsetkm_963", "appleMc", 220), childAt("rhatj_238", "lock3", 500)}));
  // The same 98 is `totalFrames` in tables(); move the ending and both numbers change.
  all.push_back(makeScene(98, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Symbols are registered under the exact strings that the childAt calls above pass as their first
// argument. The remaining ones come from the other add functions listed in makeRoot().
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  // Calling tables() is fine at this point, because its initialiser never reaches this function.
  // If it has not run yet, this call builds the tables, and with them the scenes.
  engine::addViewButtons(lib, views(), tables().items, 1);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The bare plate the four bulb sockets stand on.
  Look plate = pictured(hotspot(520, 120, "Bulb sockets"), Picture::PlacePlate);
  plate.variant = -1;
  // The drop area has to cover the whole row of sockets. Their centres span 360 units and each
  // panel is 90 by 110, so the row takes up 450 by 110 of this 520 by 120 plate. Widen the spacing
  // in zoom45() and the plate must grow too.
  lib.add("Zoom45_bhit", shapeSymbol(plate));
  // The cards build their text from the code constants, so a changed code shows up here without a
  // second edit. The signs below are joined with two spaces, and the empty test keeps a gap from
  // appearing before the first one: signs A, B and C give "A  B  C".
  addCard(lib, "Clue_lock1", "Four-dial lock (room 1)", {engine::codeText(kNoteCode)});
  addCard(lib, "Clue_lock4", "Four-dial chest (room 3)", {engine::codeText(kPosterCode)});
  addCard(lib, "Clue_pencils", "Four-dial drawer (room 8)", {engine::codeText(kPencilCode)});
  std::string signs;
  for (auto& sign : kSymbolSigns) signs += (signs.empty() ? "" : "  ") + sign;
  addCard(lib, "Clue_symbols", "Eight-dial lock (room 5), two dials each:", {signs}, 360, 120);
}

}  // namespace level20
