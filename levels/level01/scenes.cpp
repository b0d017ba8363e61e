// Level 1's scene table. The door chain sets the layout: everything needed
// to open room k's door lies in rooms 1..k or their views. Zoom frames
// 20-75 carry "zoom" + (frame - 19), except in rooms 7 and 8, where frame
// 69 is "zoom54" (the door lock of room 7), frame 70 "zoom50" (opened from
// "zoom49"), and 71-75 are "zoom52", "zoom58", "zoom59", "zoom56", "zoom57".
#include "engine/props/pickups.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/view_buttons.h"
#include "engine/views.h"
#include "levels/level01/level01.h"
#include "platform/compose.h"
#include "platform/symbols.h"

namespace level01 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::roomLabel;
using engine::zoomLabel;

// A zoom button of a room, drawn as the thing it looks at.
struct Spot {
  // The label is the key between a button and its view: zoom() looks the row up by it, and the
  // symbols "Spot_" and "Place_" are named from it. The caption goes to both the button and the
  // view.
  std::string label, caption;
  P picture = P::None;
};

// The order of zooms matters within a row, because layoutOf passes the pictures on in that order
// and its callers match layout pieces to zooms by index.
struct RoomRow {
  // Gives the scene its frame and label, the room its caption and the arrow its target, so numbers
  // must run without gaps from 1.
  int number;
  // The door is the child's name in the room scene. Rules for rooms 1, 2, 3, 5, 6 and 8 name it as
  // their target, and rooms 4 and 7 pass it to doorByLock, so a rename has to be made there as
  // well.
  std::string door, doorSymbol;
  std::vector<Spot> zooms;
  std::vector<std::pair<int, std::string>> pictures;  // item, zoom whose spot shows it
};

// Built once and shared by reference. roomScene, zoom and addSceneSymbols all read these rows,
// which keeps a button, its view and its symbols in step. A zoom added here also needs a zoom()
// call with the same label in scenes(), and an item added under pictures must join the list at the
// end of addSceneSymbols, where its "pic" symbol is made.
const std::vector<RoomRow>& roomRows() {
  static const std::vector<RoomRow> rows = {
      {.number = 1,
       .door = "phit2",
       .doorSymbol = "door_14",
       .zooms = {{"zoom1", "Note on the wall", P::Note},
                 {"zoom2", "Flower pot", P::FlowerPot},
                 {"zoom3", "Basket", P::Basket},
                 {"zoom4", "Cupboard", P::Cupboard},
                 {"zoom5", "Chest", P::Chest},
                 {"zoom6", "Plate on the shelf", P::Shelf},
                 {"zoom7", "Bookcase", P::Bookcase}},
       .pictures = {{kTomato1, "zoom2"}, {kTomato2, "zoom3"}}},
      {.number = 2,
       .door = "phit3",
       .doorSymbol = "cvcc_186",
       .zooms = {{"zoom8", "Desk", P::Desk},
                 {"zoom9", "Strongbox", P::Safe},
                 {"zoom10", "Window", P::Window},
                 {"zoom11", "Painting", P::Painting},
                 {"zoom12", "Rug", P::Rug}},
       .pictures = {}},
      {.number = 3,
       .door = "phit5",
       .doorSymbol = "doorcopy3_241",
       .zooms = {{"zoom13", "Lamp", P::Lamp},
                 {"zoom14", "Cabinet", P::Cabinet},
                 {"zoom15", "Side table", P::Table},
                 {"zoom16", "Wall safe", P::Safe},
                 {"zoom17", "Dresser", P::Drawer},
                 {"zoom18", "Low drawer", P::Drawer},
                 {"zoom19", "Clock", P::Clock},
                 {"zoom20", "Armchair", P::Chair}},
       .pictures = {{kSpray, "zoom14"}, {kCluePaper2, "zoom15"}}},
      {.number = 4,
       .door = "door",
       .doorSymbol = "doorcopy_243",
       .zooms = {{"zoom21", "Wall panel", P::Hatch},
                 {"zoom22", "Shelf", P::Shelf},
                 {"zoom23", "Window", P::Window},
                 {"zoom24", "Door lock", P::Padlock}},
       .pictures = {}},
      {.number = 5,
       .door = "door2",
       .doorSymbol = "cdv_274",
       .zooms = {{"zoom25", "Red box", P::Box},
                 {"zoom26", "Blue box", P::Box},
                 {"zoom27", "Plant", P::Plant},
                 {"zoom28", "Vase", P::Vase},
                 {"zoom29", "Coin slot", P::Slot},
                 {"zoom30", "Bench", P::Bench}},
       .pictures = {{kButton3, "zoom28"}}},
      {.number = 6,
       .door = "door3",
       .doorSymbol = "doorcopy4_299",
       .zooms = {{"zoom31", "Box on the cart", P::Cart},
                 {"zoom32", "Sofa", P::Sofa},
                 {"zoom33", "Tiny print", P::Note},
                 {"zoom34", "Four-dial box", P::Box},
                 {"zoom35", "Locked case", P::Keyhole},
                 {"zoom36", "Candle box", P::Box},
                 {"zoom37", "Cart", P::Cart},
                 {"zoom38", "Mirror", P::Mirror},
                 {"zoom39", "Fridge", P::Fridge},
                 {"zoom40", "Radio", P::Speaker},
                 {"zoom41", "Letter lock", P::Padlock},
                 {"zoom42", "Metal plate", P::Hatch},
                 {"zoom43", "Tool box", P::Toolbox}},
       .pictures = {{kLens, "zoom32"}, {kWaterBottle, "zoom39"}}},
      {.number = 7,
       .door = "door58",
       .doorSymbol = "doorcopy2_327",
       .zooms = {{"zoom44", "Envelope rack", P::Letter},
                 {"zoom45", "Pair lock", P::Padlock},
                 {"zoom46", "Poster", P::Poster},
                 {"zoom47", "Stool", P::Chair},
                 {"zoom48", "Lamp", P::Lamp},
                 {"zoom49", "Alcove", P::Hatch},
                 {"zoom54", "Door lock", P::Padlock}},
       .pictures = {}},
      {.number = 8,
       .door = "door4",
       .doorSymbol = "ccv_395",
       .zooms = {{"zoom52", "Bookshelf", P::Bookcase},
                 {"zoom58", "Music box", P::Box},
                 {"zoom59", "Hook rack", P::Shelf},
                 {"zoom56", "Table", P::Table},
                 {"zoom57", "Cabinet", P::Cabinet}},
       .pictures = {{kBook2, "zoom52"}, {kHook, "zoom59"}, {kWaterPot, "zoom56"}}},
  };
  return rows;
}

// Each room composed from its zoom buttons' pictures, clear of its door (at
// 570, 250) and its arrow back (at 620, 448).
platform::RoomLayout layoutOf(const RoomRow& r) {
  // The two taken rectangles are left, top, width and height around the door and the arrow: 495 +
  // 150 / 2 = 570 and 115 + 270 / 2 = 250 for the door, 575 + 90 / 2 = 620 and 426 + 44 / 2 = 448
  // for the arrow. Moving either child in roomScene means moving its rectangle here.
  platform::RoomSpace space = platform::roomSpace(engine::Layout{}.scene);
  space.taken = {{495, 115, 150, 270}, {575, 426, 90, 44}};
  // One picture goes in for each zoom, with none skipped, so that piece i of the layout belongs to
  // zoom i.
  std::vector<P> pieces;
  for (auto& z : r.zooms) pieces.push_back(z.picture);
  return platform::composeRoom(space, pieces);
}

using engine::childAt;
using engine::decor;
using engine::pickupChild;

// Every scene starts from its frame, label, kind and caption.
using engine::makeScene;

// Room n takes frame 11 + n, so rooms 1 to 8 fill frames 12 to 19, just below the first zoom view
// on 20. The item pictures are added after all the spots they lie on, and the door and the arrow
// come last.
Scene roomScene(const RoomRow& r) {
  Scene s =
      makeScene(11 + r.number, roomLabel(r.number), SceneKind::Room, "Room " + std::to_string(r.number));
  s.storesSaved = r.number != 1;
  platform::RoomLayout layout = layoutOf(r);
  for (std::size_t i = 0; i < r.zooms.size(); ++i) {
    // The spot is placed by its centre, while addSceneSymbols draws it with the width and height
    // of the same box. Both work the layout out afresh from the same row, so they agree only while
    // layoutOf depends on nothing else.
    auto p = layout.pieces[i].box.centre();
    s.children.push_back(childAt("Spot_" + r.zooms[i].label, r.zooms[i].label, p.x, p.y));
  }
  // What a view holds lies on its piece until it is taken.
  for (auto& [item, zoom] : r.pictures)
    for (std::size_t i = 0; i < r.zooms.size(); ++i)
      if (r.zooms[i].label == zoom) {
        // The 36 is the size that addSceneSymbols gives itemPicture for the same item; keep the
        // two alike, or the picture will not rest properly on its piece.
        auto p = platform::restPoint(r.zooms[i].picture, layout.pieces[i].box, 0, 1, 36);
        s.children.push_back(childAt("pic" + std::to_string(item), "pt" + std::to_string(item), p.x, p.y));
        // Reached only when the zoom named in pictures is in this same row. A label that matches
        // none adds neither picture nor hides entry, and nothing reports it.
        s.hides.push_back(item);
      }
  s.children.push_back(childAt(r.doorSymbol, r.door, 570, 250));
  // Room 1 has no room before it, so it gets no arrow. Room 8 uses "ArrowBack7", the last one that
  // addSceneSymbols makes.
  if (r.number > 1)
    s.children.push_back(
        childAt("ArrowBack" + std::to_string(r.number - 1), roomLabel(r.number - 1), 620, 448));
  return s;
}

// A zoom view; `from` is the room its back arrow returns to.
Scene zoom(int frame, const std::string& label, int from, std::vector<Child> children,
           std::vector<int> pickups = {}) {
  // The caption starts empty and is filled from the matching row below. A label found in no row,
  // as with "zoom50", keeps the empty caption and its children exactly as passed.
  Scene s = makeScene(frame, label, SceneKind::Zoom, "", std::move(children));
  // Passing 0 for from leaves the room empty instead of asking for the label of a room 0.
  s.room = from ? roomLabel(from) : "";
  s.pickups = std::move(pickups);
  // The search does not stop at the first match, so labels must be unique across all rooms; a
  // repeated one would wrap the children in a second place and take the later caption.
  for (auto& r : roomRows())
    for (auto& z : r.zooms)
      if (z.label == label) {
        // The place symbol named just below is registered by addSceneSymbols for each zoom in the
        // rows, including those whose view holds only decor.
        s.caption = z.caption;
        // What it looks at, large, with what it holds on it; a view with nothing to find still shows it.
        s.children = engine::onItsPlace(z.picture, "Place_" + label, std::move(s.children));
      }
  return s;
}

Scene closeup(int n, const std::string& caption, std::vector<Child> children, const std::string& clue = "") {
  // Close-up n takes frame 75 + n and the label "iner" + n: the first is "iner1" on 76 and the
  // twelfth "iner12" on 87. The zoom views end on 75, so another zoom frame would collide with the
  // first close-up.
  Scene s = makeScene(75 + n, "iner" + std::to_string(n), SceneKind::Closeup, caption, std::move(children));
  s.clue = clue;
  return s;
}

// Rooms 4 and 7: once their lock is solved the zoom button goes and, the
// first time, the room's door plays.
std::function<void(engine::GameMc&)> doorByLock(const std::string& solved, const std::string& button,
                                                const std::string& played, const std::string& door) {
  // The names are captured by value because the returned function outlives this call and its
  // arguments. Until the solved flag is set it changes nothing.
  return [=](engine::GameMc& g) {
    if (!engine::Data::flag(solved)) return;
    // Hiding comes before the check of the played flag, so the button is hidden on later runs too,
    // when the door no longer plays. A button that is not found is passed over.
    if (auto* b = g.at(button)) b->visible = false;
    if (engine::Data::flag(played)) return;
    // Stored on the first run after solving, so the next run stops at the check above. It is set
    // even if the door is then not found, in which case the door does not get another try.
    g.storeFlag(played);
    if (auto* d = g.as<platform::Clip>(door)) d->gotoAndPlay(2);
  };
}

}  // namespace

// The table is built by appending in frame order, and scenes that need more than their helper
// takes are amended through all.back() right after being pushed. Nothing may be pushed between a
// scene and its amendments, or they land on the wrong one. The opening scenes must come first and
// include the title, since it is addressed as all[0].
std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 1", 6, 11);
  // The title holds the share buttons and the language button.
  all[0].children = {childAt("Symbol24_154", "share1", 70, 120), childAt("Symbol25_157", "share2", 70, 175),
                     childAt("Symbol26copy_160", "share3", 70, 230),
                     childAt("Symbol59copy2_614", "language", 730, 120)};
  // Adds frames 12 to 19, one for each row, in the order of the rows.
  for (auto& r : roomRows()) all.push_back(roomScene(r));

  // Room 1.
  all.push_back(zoom(20, "zoom1", 1, {childAt("TomatoNote", "note")}));
  all.back().clue = "clue18";
  all.push_back(zoom(21, "zoom2", 1, {pickupChild(kTomato1)}, {kTomato1}));
  // The item is named twice: as the child that shows it and in the pickups list. The two must
  // agree in each view that hands something out.
  all.push_back(zoom(22, "zoom3", 1, {pickupChild(kTomato2)}, {kTomato2}));
  all.back().clue = "clue1";
  all.push_back(zoom(23, "zoom4", 1, {childAt("arhsretj_23", "cupboard")}));
  all.push_back(zoom(24, "zoom5", 1, {childAt("Symbol52_21", "chest")}));
  // Children with names such as phit1 are targets that rules() looks for together with the scene's
  // label, so neither can be renamed here alone.
  all.push_back(zoom(25, "zoom6", 1, {childAt("raeaej_24", "phit1")}));
  all.push_back(zoom(26, "zoom7", 1, {childAt("fuy_188", "bookcase")}));
  all.back().clue = "clue3";
  // The Feather close-up "iner5" carries the same clue3 without any clueIf, so this setting
  // affects the bookcase view only.
  all.back().clueIf = "open3";
  // Room 2.
  all.push_back(zoom(27, "zoom8", 2, {childAt("Symbol6copy5_223", "desklock")}));
  all.push_back(zoom(28, "zoom9", 2, {childAt("tsr_190", "strongbox")}));
  // Frames 29, 30 and 31 give zoom numbers 10, 11 and 12. The subtraction holds here because these
  // frames follow the regular numbering.
  for (int f = 29; f <= 31; ++f) all.push_back(zoom(f, zoomLabel(f - 19), 2, {decor()}));
  // Room 3.
  all.push_back(zoom(32, "zoom13", 3, {decor()}));
  all.push_back(zoom(33, "zoom14", 3, {pickupChild(kSpray)}, {kSpray}));
  all.push_back(zoom(34, "zoom15", 3, {pickupChild(kCluePaper2)}, {kCluePaper2}));
  all.push_back(zoom(35, "zoom16", 3, {childAt("firstsrawj_231", "phit4")}));
  all.push_back(zoom(36, "zoom17", 3, {childAt("drawercopy2_229", "dresser")}));
  all.push_back(zoom(37, "zoom18", 3, {childAt("drawercopy_235", "drawer")}));
  all.push_back(zoom(38, "zoom19", 3, {decor()}));
  all.push_back(zoom(39, "zoom20", 3, {decor()}));
  // Room 4.
  all.push_back(
      zoom(40, "zoom21", 4,
           {childAt("arhsretjcopy2_256", "cover", 150), childAt("arhsretjcopy3_257", "panel", 460)}));
  all.push_back(zoom(41, "zoom22", 4, {decor()}));
  all.push_back(zoom(42, "zoom23", 4, {decor()}));
  all.push_back(zoom(43, "zoom24", 4, {childAt("reastej_401", "doorlock")}));
  // Room 5.
  all.push_back(zoom(44, "zoom25", 5, {childAt("areshsred_297", "redbox")}));
  all.push_back(zoom(45, "zoom26", 5, {childAt("esthst_295", "bluebox")}));
  all.push_back(zoom(46, "zoom27", 5, {decor()}));
  all.push_back(zoom(47, "zoom28", 5, {pickupChild(kButton3)}, {kButton3}));
  all.push_back(zoom(48, "zoom29", 5, {childAt("esthstcopy_280", "phit8")}));
  all.push_back(zoom(49, "zoom30", 5, {decor()}));
  // Room 6.
  all.push_back(zoom(50, "zoom31", 6, {childAt("Symbol14copy3_321", "farbox")}));
  all.push_back(zoom(51, "zoom32", 6, {pickupChild(kLens)}, {kLens}));
  all.push_back(zoom(52, "zoom33", 6, {childAt("Symbol3copy14_325", "phit9")}));
  all.push_back(zoom(53, "zoom34", 6, {childAt("XSCA_309", "fourdials")}));
  all.push_back(zoom(54, "zoom35", 6, {childAt("Symbol16copy5_312", "phit10")}));
  all.push_back(zoom(55, "zoom36", 6, {childAt("Symbol13copy3_319", "candlebox")}));
  all.push_back(zoom(56, "zoom37", 6, {childAt("Symbol14copy4_403", "firebox")}));
  all.push_back(zoom(57, "zoom38", 6, {decor()}));
  all.push_back(zoom(58, "zoom39", 6, {pickupChild(kWaterBottle)}, {kWaterBottle}));
  all.push_back(zoom(59, "zoom40", 6, {childAt("Symbol9copy12_317", "phit11")}));
  all.push_back(zoom(60, "zoom41", 6, {childAt("Symbol13copy_303", "letterlock")}));
  all.push_back(zoom(61, "zoom42", 6, {childAt("Symbol28copy4_301", "phit12")}));
  all.push_back(zoom(62, "zoom43", 6, {childAt("arhsretjcopy4_334", "toolbox")}));
  // Room 7.
  all.push_back(zoom(63, "zoom44", 7, {childAt("arhsretjcopy7_337", "rack")}));
  all.push_back(zoom(64, "zoom45", 7, {childAt("Symbol49copy2_338", "pairlock")}));
  // Frames 65 to 67 give zoom numbers 46 to 48; the loop cannot simply be stretched past 68, where
  // the labels stop following the frame.
  for (int f = 65; f <= 67; ++f) all.push_back(zoom(f, zoomLabel(f - 19), 7, {decor()}));
  // This view's child is the button for zoom 50, which has no button in the room itself. Its
  // symbol "Spot_zoom50" is therefore added by hand in addSceneSymbols.
  all.push_back(zoom(68, "zoom49", 7, {engine::spotButton(50)}));
  all.push_back(zoom(69, "zoom54", 7, {childAt("reastejcopy_328", "doorlock")}));
  // Has no row to take a caption from and passes 0 as its room, so the caption and homeRoom are
  // set on the next two lines. Its child phit13 is the target of the second magnet's rule.
  all.push_back(zoom(70, "zoom50", 0, {childAt("aetsrtj_335", "phit13")}));
  all.back().caption = "Metal plate";
  all.back().homeRoom = roomLabel(7);
  // Room 8.
  all.push_back(zoom(71, "zoom52", 8, {pickupChild(kBook2)}, {kBook2}));
  all.push_back(zoom(72, "zoom58", 8, {childAt("Symbol29copy2_361", "musicbox")}));
  all.push_back(zoom(73, "zoom59", 8, {pickupChild(kHook)}, {kHook}));
  all.push_back(zoom(74, "zoom56", 8, {pickupChild(kWaterPot)}, {kWaterPot}));
  all.push_back(zoom(75, "zoom57", 8, {childAt("arhsretjcopy6_375", "cabinetlock")}));
  // Close-ups of inspected items.
  all.push_back(closeup(1, "Book", {childAt("sprite9copy_406", "book")}));
  all.push_back(closeup(2, "Clue paper", {childAt("Code_iner2", "code")}, "clue2"));
  all.push_back(closeup(3, "Clue paper", {childAt("ZXZXAXXcopy_237", "paper")}));
  // The child "plate" is what the spray rule in rules() names as its target in "iner4".
  all.push_back(closeup(4, "Silver plate", {childAt("tsjrtjcopy_411", "plate")}));
  all.push_back(closeup(5, "Feather", {childAt("Code_iner5", "code")}, "clue3"));
  all.push_back(closeup(6, "Picture board",
                        {childAt("Code_iner6", "code", engine::kViewMidX, 112),
                         childAt("esrjsrtj_287", "board", engine::kViewMidX, 310)}));
  all.push_back(closeup(7, "Speaker", {childAt("Symbol11copy3_417", "phit14")}));
  all.push_back(closeup(8, "Clue paper", {childAt("Code_iner8", "code")}, "clue4"));
  all.push_back(closeup(9, "Clue paper", {childAt("Code_iner9", "code")}, "clue5"));
  all.push_back(closeup(10, "Book", {childAt("Code_iner10", "code")}));
  // The soap and the hook are both used on this phit15, at different frames of the one symbol.
  all.push_back(closeup(11, "Water pot", {childAt("Symbol3copy16_424", "phit15")}));
  // Three rules meet on phit16, for the fire box, the plate and the water bottle, so the symbol
  // has to keep the frames 1, 36 and 69 they name.
  all.push_back(closeup(12, "Candle", {childAt("Symbol4copy12_425", "phit16")}));
  all.push_back(makeScene(90, "end", SceneKind::End, "You escaped!"));

  // Scripts are attached by label once all scenes exist. If a room's label changes, the comparison
  // fails quietly and its door gets no script.
  for (auto& s : all) {
    // No rule in rules() targets the doors of rooms 4 and 7, so these scripts are what plays them
    // after the lock is solved.
    if (s.label == "main4") s.script = doorByLock("puzzlesolved6", "zoom24", "hitFin40", "door");
    if (s.label == "main7") s.script = doorByLock("puzzlesolved10", "zoom54", "hitFin38", "door58");
  }
  return all;
}

// Registers the symbols that the scene table refers to by name: spots, arrows, places and item
// pictures. The names are put together from the same labels and numbers on both sides, so a
// changed prefix must change in both. It needs finished tables, because the last loop reads their
// items.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  for (auto& r : roomRows()) {
    // Must be the same layout that roomScene uses, since the size of a button comes from here and
    // its position from there.
    RoomLayout layout = layoutOf(r);
    for (std::size_t i = 0; i < r.zooms.size(); ++i) {
      const Spot& z = r.zooms[i];
      Rect b = layout.pieces[i].box;
      lib.add("Spot_" + z.label,
              shapeSymbol(pictured(hotspot(b.w, b.h, z.caption), z.picture), {.hand = true}));
    }
  }
  lib.add("Spot_zoom50",
          shapeSymbol(pictured(hotspot(200, 120, "A metal plate in the wall"), P::Hatch), {.hand = true}));
  // Arrow n leads to room n and is used by room n + 1, so eight rooms need the numbers 1 to 7.
  for (int n = 1; n <= 7; ++n)
    lib.add("ArrowBack" + std::to_string(n),
            shapeSymbol(arrow(90, 44, 0, "Room " + std::to_string(n)), {.hand = true}));
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // Pictures that take no presses.
  auto still = [] {
    // Each call makes a new object. The pictures lie over zoom buttons, so the mouse is switched
    // off to keep them from catching presses meant for the button beneath.
    auto d = platform::make<platform::DisplayObject>();
    d->mouseEnabled = false;
    return d;
  };
  // Covers all the zooms in the rows, since zoom() asks for a place for each label it finds there.
  for (auto& r : roomRows())
    for (auto& z : r.zooms) lib.add("Place_" + z.label, placeSymbol(z.picture, engine::placeIn(z.picture)));
  // The pictures a room shows of items its views hand out.
  for (int n :
       {kTomato1, kTomato2, kSpray, kCluePaper2, kButton3, kLens, kWaterBottle, kBook2, kHook, kWaterPot}) {
    // The ten items listed are exactly those under pictures in roomRows(), and the two lists have
    // to stay equal. The size of 36 matches the one given to restPoint.
    platform::Look l = engine::itemPicture(engine::itemOf(tables().items, n), 36);
    platform::Symbol s = shapeSymbol(l);
    // Replaces the maker that shapeSymbol set up, and has to happen before the symbol is handed to
    // the library.
    s.make = still;
    lib.add("pic" + std::to_string(n), s);
  }
}

}  // namespace level01
