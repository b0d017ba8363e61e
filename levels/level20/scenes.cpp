// Level 20's scene table. Rooms "main1".."main8" on frames 17 to 24; zoom view
// N on frame 31 + N, in the room the frame table gives it. The views without a
// button in their room (7, 14, 17, 22, 28, 33, 39, 47) hold nothing; "zoom54"
// opens from the closed exit door's button. The Apple's close-up "iner1" is
// frame 86, "end" 98.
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
using engine::decor;
using engine::pickupChild;

View empty(int zoom, int room) { return {zoom, room, "Nothing here", P::None, {decor()}, 0, "", false}; }

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      // Room 1: the box's key and its three buttons.
      {1, 1, "Note", P::Note, {childAt("Clue_lock1", "clue")}, 0, "clue_seen1"},
      {2, 1, "Four-dial lock", P::Padlock, {childAt("sthsryjyj_32", "lock1")}},
      {3,
       1,
       "Shelf",
       P::Shelf,
       {pickupChild(kButton1, 200, 200), childAt("BVBNcopy_2", "link1", 420, 330),
        childAt("XCVVcopy_3", "link2", 580, 330)},
       kButton1},
      {4,
       1,
       "Side table",
       P::Table,
       {childAt("rhest_27", "holder", 190), childAt("sxssdc_339", "reveal", 470)}},
      {5, 1, "Cupboard", P::Cupboard, {childAt("Symbol6copy5_71", "cupboard")}},
      {6, 1, "Gauge box", P::Box, {childAt("hse_60", "hmc")}},
      empty(17, 1),
      // Room 2: four weights for the holder, whose code opens the safe.
      {8, 2, "Flower pot", P::FlowerPot, {childAt("flower2copy_191", "pot")}},
      {9, 2, "Planter", P::Plant, {childAt("flower2copy2_200", "planter")}},
      {10, 2, "Drawer", P::Drawer, {childAt("darecopy_208", "drawer")}},
      {11, 2, "Stool", P::Chair, {pickupChild(kWeight4)}, kWeight4},
      {12, 2, "Weight holder", P::Scales, {childAt("aehst_201", "weightMc")}},
      {13, 2, "Four-dial safe", P::Safe, {childAt("Symbol70_196", "lock2")}},
      empty(22, 2),
      // Room 3: two screw drivers for the panel that holds the next key.
      empty(7, 3),
      empty(14, 3),
      {15, 3, "Small box", P::Box, {childAt("srh_232", "lid5")}},
      {16, 3, "Fruit bowl", P::Bowl, {pickupChild(kApple)}, kApple},
      {18, 3, "Four-dial chest", P::Chest, {childAt("rhatjcopy_256", "lock4")}},
      {19, 3, "Poster", P::Poster, {childAt("Clue_lock4", "clue")}, 0, "clue_seen4"},
      {20, 3, "Picture frame", P::Painting, {childAt("erewrr_330", "reveal")}},
      {21, 3, "Screwed panel", P::Cabinet, {childAt("arhsretjcopy2_213", "smc")}},
      empty(28, 3),
      empty(33, 3),
      empty(39, 3),
      empty(47, 3),
      // Room 4: four red buttons for the panel with dials.
      {23, 4, "Cupboard", P::Cupboard, {childAt("Symbol6copy6_269", "cupboard")}},
      {24, 4, "Chest", P::Chest, {childAt("rejrs_262", "lid8")}},
      {25, 4, "Box", P::Box, {childAt("tsjsrt_265", "lid9")}},
      {26, 4, "Table", P::Table, {pickupChild(kButton7)}, kButton7},
      {27, 4, "Button panel", P::Keypad, {childAt("Symbol49copy_275", "vmc")}},
      // Room 5: four reveals and a chart for the eight dials; the TV.
      {29, 5, "Symbol chart", P::Poster, {childAt("Clue_symbols", "clue")}, 0, "clue_seen6"},
      {30, 5, "Eight-dial lock", P::Safe, {childAt("Symbol69copy3_302", "lock6")}},
      {31,
       5,
       "TV",
       P::Tv,
       {childAt("Symbol12_957", "wtv", 250, engine::kViewMidY),
        childAt("Symbol69copy_309", "drawer", 522, 300)}},
      {32,
       5,
       "Two pictures",
       P::Painting,
       {childAt("WAE_852", "reveal1", 200), childAt("cccv_348", "reveal2", 480)}},
      // Room 6: the magnifier, the tile swap and the lock its panel opens.
      {34, 6, "Shelf", P::Shelf, {pickupChild(kMagnifier)}, kMagnifier},
      {35, 6, "Glass case", P::DisplayCase, {childAt("Symbol5copy8_864", "mmc")}},
      {36, 6, "Tile puzzle", P::Tile, {childAt("Symbol35copy3_858", "tiles")}},
      {37, 6, "Tile panel", P::Hatch, {childAt("Symbol35copy2_959", "panel")}},
      {38, 6, "Three-dial lock", P::Padlock, {childAt("Symbol4copy12_867", "lock8")}},
      // Room 7: four bulbs, their sockets and switches, and the lock they light.
      {40, 7, "Lamp shelf", P::Shelf, {pickupChild(kBulb1)}, kBulb1},
      {41, 7, "Crate", P::Crate, {childAt("Symbol3_894", "crate")}},
      {42, 7, "Basket", P::Basket, {childAt("Symbol4copy13_895", "basket")}},
      {43, 7, "Cover", P::Hatch, {childAt("Symbol10copy3_896", "cover")}},
      {44, 7, "Four-dial box", P::Box, {childAt("Symbol11copy3_904", "lock9")}},
      {45, 7, "Bulb sockets", P::Bulb, {}},
      {46, 7, "Door lock", P::Padlock, {childAt("Symbol13copy3_874", "lock10")}},
      // Room 8: four pencils drawn once each, and the lock of the way out.
      {48, 8, "Desk", P::Desk, {pickupChild(kPencil1)}, kPencil1},
      {49, 8, "Pencil box", P::Box, {childAt("Symbol46_915", "box1")}},
      {50, 8, "Pencil case", P::Box, {childAt("Symbol46copy_924", "box2")}},
      {51, 8, "Note", P::Note, {childAt("Clue_pencils", "clue")}, 0, "clue_seen11"},
      {52, 8, "Four-dial drawer", P::Drawer, {childAt("Symbol1copy10_921", "lock11")}},
      {53, 8, "Drawing board", P::Easel, {childAt("pmc", "pmc")}},
      {54, 8, "Exit lock", P::Padlock, {childAt("Symbol13copy2_961", "lock12")}, 0, "", false},
  };
  return rows;
}

// The bulb sockets b1..b4, their drop area `bhit` and their switches, on the
// game clip itself. The switches stand first, so that a socket's own frame 1
// runs after its switch has lit it.
std::vector<Child> zoom45() {
  std::vector<Child> c{childAt("Zoom45_bhit", "bhit", engine::kViewMidX, 160)};
  const char* switches[] = {"Symbol36copy2_906", "Symbol36copy_909", "Symbol36copy7_911",
                            "Symbol36copy8_913"};
  const char* sockets[] = {"GHFGHFGcopy_888", "GHFGHFGcopy2_886", "GHFGHFGcopy3_881", "GHFGHFGcopy4_890"};
  for (int k = 0; k < 4; ++k)
    c.push_back(childAt(switches[k], "switch" + std::to_string(k + 1), 160 + 120.0 * k, 340));
  for (int k = 0; k < 4; ++k)
    c.push_back(childAt(sockets[k], "b" + std::to_string(k + 1), 160 + 120.0 * k, 160));
  return c;
}

// The rooms' doors, from the first room's to the exit.
Child doorOf(int room) {
  static const char* symbols[] = {"ARhetcopy_74",   "ARhetcopy2_194", "ARhetcopy3_260", "ARhetcopy4_301",
                                  "ARhetcopy5_857", "ARhet_871",      "ARhetcopy_873",  "ARhet_944"};
  std::string name = room <= 6 ? "doorMc" + std::to_string(room) : room == 7 ? "door7" : "exitDoor";
  return childAt(symbols[room - 1], name, 565, 250);
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 20", 6, 16);
  using engine::makeScene;
  for (int n = 1; n <= 8; ++n) {
    Scene room = engine::viewSpots(16 + n, n, views());
    room.stores = true;
    room.children.push_back(doorOf(n));
    // The way back through the open doors.
    if (n > 1) room.children.push_back(childAt("RoomButton1", "main1", 75, 440));
    all.push_back(room);
  }
  for (auto& v : views()) {
    Scene s = engine::viewZoom(31 + v.zoom, v);
    if (v.zoom == 45) s.children = zoom45();
    all.push_back(s);
  }
  all.push_back(engine::viewCloseup(
      86, 1, "Apple", {childAt("ewhsetkm_963", "appleMc", 220), childAt("rhatj_238", "lock3", 500)}));
  all.push_back(makeScene(98, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, views(), tables().items, 1);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The bare plate the four bulb sockets stand on.
  Look plate = pictured(hotspot(520, 120, "Bulb sockets"), Picture::PlacePlate);
  plate.variant = -1;
  lib.add("Zoom45_bhit", shapeSymbol(plate));
  addCard(lib, "Clue_lock1", "Four-dial lock (room 1)", {engine::codeText(kNoteCode)});
  addCard(lib, "Clue_lock4", "Four-dial chest (room 3)", {engine::codeText(kPosterCode)});
  addCard(lib, "Clue_pencils", "Four-dial drawer (room 8)", {engine::codeText(kPencilCode)});
  std::string signs;
  for (auto& sign : kSymbolSigns) signs += (signs.empty() ? "" : "  ") + sign;
  addCard(lib, "Clue_symbols", "Eight-dial lock (room 5), two dials each:", {signs}, 360, 120);
}

}  // namespace level20
