// Level 28's scene table. Rooms "main1" and "main2" are frames 22 and 23
// (play starts in "main1"); zoom view K is frame 24 + K, its button in the
// room its back arrow returns to; the Scroll's close-up "iner1" is frame 58
// (seeing it sets `Clue9_Saw`), the score "cong" 59. Frames 24 and 57 carry
// no scene. No room or view writes anything into the record.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level28/level28.h"
#include "platform/symbols.h"

namespace level28 {

using engine::Child;
using engine::childAt;
using engine::kViewMidX;
using engine::kViewMidY;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

// Each clue card gets the same child name, "clue", so a view should hold no more than one. The
// symbol must be one that addSceneSymbols registers from its own card list.
Child card(const std::string& symbol) { return childAt(symbol, "clue", kViewMidX, kViewMidY - 20); }

// Each view with what stands in it and the clue seen there.
const std::vector<engine::ZoomView>& views() {
  // Rooms, zoom scenes and room buttons are all made from this one table. Child names such as
  // "box", "tree", "fire" and "board" are the targets the rules in rules.cpp name together with
  // the "zoomK" scene, so renaming one here breaks its item use. A `.clue` flag opens the lock
  // gated on it. Clue2_Saw, Clue7_Saw and Clue11_Saw have no row, because the open clue lock, the
  // peg tree and the bow board set them, and Clue9_Saw comes from the Scroll's close-up.
  static const std::vector<engine::ZoomView> rows = {
      {.zoom = 1,
       .room = 2,
       .caption = "Carved wall",
       .picture = P::Poster,
       .children = {card("Clue_lock1")},
       .clue = "Clue1_Saw"},
      {.zoom = 2,
       .room = 1,
       .caption = "Clue lock",
       .picture = P::Padlock,
       .children = {childAt("Lock_clue", "dial_clickNum1_Corrected")}},
      {.zoom = 3,
       .room = 2,
       .caption = "Stick chest",
       .picture = P::Chest,
       .children = {childAt("Lock_stick1", "dial_clickNum2_Corrected")}},
      {.zoom = 4,
       .room = 2,
       .caption = "Painting",
       .picture = P::Painting,
       .children = {card("Clue_spade")},
       .clue = "Clue3_Saw"},
      {.zoom = 5,
       .room = 1,
       .caption = "Spade locker",
       .picture = P::Cabinet,
       .children = {childAt("Lock_spade", "dial_clickNum3_Corrected")}},
      {.zoom = 6,
       .room = 1,
       .caption = "Buried box",
       .picture = P::Box,
       .children = {childAt("Spade_box", "box")}},
      {.zoom = 7,
       .room = 1,
       .caption = "Note on the wall",
       .picture = P::Note,
       .children = {card("Clue_stick2")},
       .clue = "Clue4_Saw"},
      {.zoom = 8,
       .room = 1,
       .caption = "Stick crate",
       .picture = P::Crate,
       .children = {childAt("Lock_stick2", "dial_clickNum4_Corrected")}},
      {.zoom = 9,
       .room = 1,
       .caption = "Left half of a tablet",
       .picture = P::Stone,
       .children = {card("Clue_stick3a")},
       .clue = "Clue5_Saw"},
      {.zoom = 10,
       .room = 2,
       .caption = "Right half of a tablet",
       .picture = P::Stone,
       .children = {card("Clue_stick3b")},
       .clue = "Clue6_Saw"},
      {.zoom = 11,
       .room = 2,
       .caption = "Stick barrel",
       .picture = P::Barrel,
       .children = {childAt("Lock_stick3", "dial_clickNum5_Corrected")}},
      {.zoom = 12,
       .room = 2,
       .caption = "Tree with pegs",
       .picture = P::Tree,
       .children = {childAt("Peg_tree", "tree")}},
      {.zoom = 13,
       .room = 2,
       .caption = "Arrow case",
       .picture = P::DisplayCase,
       .children = {childAt("Lock_arrow", "dial_clickNum6_Corrected")}},
      {.zoom = 14,
       .room = 1,
       .caption = "Calendar",
       .picture = P::Calendar,
       .children = {card("Clue_key")},
       .clue = "Clue8_Saw"},
      {.zoom = 15,
       .room = 1,
       .caption = "Key safe",
       .picture = P::Safe,
       .children = {childAt("Lock_key", "dial_clickNum7_Corrected")}},
      {.zoom = 16,
       .room = 2,
       .caption = "Locked casket",
       .picture = P::Chest,
       .children = {childAt("Key_box", "box")}},
      {.zoom = 17,
       .room = 1,
       .caption = "Hammer cabinet",
       .picture = P::Cabinet,
       .children = {childAt("Lock_hammer", "dial_clickNum8_Corrected")}},
      {.zoom = 18,
       .room = 2,
       .caption = "Nailed box",
       .picture = P::Box,
       .children = {childAt("Plier_box", "box")}},
      {.zoom = 19,
       .room = 1,
       .caption = "Sign",
       .picture = P::Poster,
       .children = {card("Clue_bow")},
       .clue = "Clue10_Saw"},
      {.zoom = 20,
       .room = 2,
       .caption = "Bow rack",
       .picture = P::PegRack,
       .children = {childAt("Lock_bow", "dial_clickNum9_Corrected")}},
      {.zoom = 21,
       .room = 1,
       .caption = "Button drawer",
       .picture = P::Drawer,
       .children = {childAt("Lock_button", "dial_clickNum10_Corrected")}},
      {.zoom = 22,
       .room = 1,
       .caption = "High box",
       .picture = P::Box,
       .children = {childAt("Hook_box", "box")}},
      {.zoom = 23,
       .room = 2,
       .caption = "Tool shelf",
       .picture = P::Shelf,
       .children = {childAt("Cutter_holder", "holder_cutter_taken1")}},
      {.zoom = 24,
       .room = 2,
       .caption = "Leafy tree",
       .picture = P::Tree,
       .children = {childAt("Cutter_tree", "tree")}},
      {.zoom = 25,
       .room = 1,
       .caption = "Cold hearth",
       .picture = P::Fireplace,
       .children = {childAt("Leaf_fire", "fire")}},
      {.zoom = 26,
       .room = 2,
       .caption = "Ice block",
       .picture = P::Fireplace,
       .children = {childAt("Fire_target", "fire")}},
      {.zoom = 27,
       .room = 1,
       .caption = "Vase",
       .picture = P::Vase,
       .children = {childAt("Symbol_holder", "holder_symbol_taken3")}},
      {.zoom = 28,
       .room = 2,
       .caption = "Symbol box",
       .picture = P::Box,
       .children = {childAt("Symbol_box", "box")}},
      {.zoom = 29,
       .room = 1,
       .caption = "Target board",
       .picture = P::Board,
       .children = {childAt("Bow_board", "board")}},
      {.zoom = 30,
       .room = 1,
       .caption = "Basket",
       .picture = P::Basket,
       .children = {childAt("Button_holder", "holder_button_taken4")}},
      {.zoom = 31,
       .room = 1,
       .caption = "Behind the glass",
       .picture = P::Window,
       .children = {childAt("Hook_holder", "holder_hook_taken1"), childAt("Glass_pane", "through")}},
      {.zoom = 32,
       .room = 1,
       .caption = "Button box",
       .picture = P::Box,
       .children = {childAt("Button_box", "box", kViewMidX, kViewMidY - 20)}},
  };
  return rows;
}

// Room n sits on frame 21 + n, which gives 22 and 23. The room's buttons come from the rows whose
// `.room` is n, so moving a view to the other room takes only a change in views().
Scene room(int n) {
  Scene s = engine::viewRoom(21 + n, n, views(), 2);
  s.stores = false;
  // Only the first room has the exit door. It is added by hand because it is played in the room
  // itself and has no zoom view.
  if (n == 1) s.children.push_back(childAt("Exit_door", "finale_puzzlesolved1", 240, 380));
  return s;
}

// Views 1 to 32 land on frames 25 to 56. The numbering has room for one more: a view 33 would take
// the free frame 57, but a view 34 would fall on 58, the Scroll's close-up.
Scene zoom(const engine::ZoomView& v) {
  Scene s = engine::viewZoom(24 + v.zoom, v);
  // Switched off for every view, with or without a clue, so a clue flag set by looking is not
  // written to the record.
  s.clueStored = false;
  return s;
}

}  // namespace

// After the opening scenes the rows are added in rising frame order: 22 and 23, 25 to 56, 58, 59.
// The frame count 59 given to freshStartTables in root.cpp must grow if a scene is added behind
// the last one.
std::vector<Scene> scenes() {
  using engine::makeScene;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 28");
  for (int n = 1; n <= 2; ++n) all.push_back(room(n));
  for (auto& v : views()) all.push_back(zoom(v));
  // The Scroll comes out of Key_box, and seeing this close-up sets Clue9_Saw, the gate of
  // Lock_hammer. The hammer lock can therefore open only after the Scroll has been read, which is
  // why that lock may take the Scroll out of the column: its code is no longer needed by then.
  Scene scroll = engine::viewCloseup(58, 1, "Scroll", {card("Clue_hammer")}, "Clue9_Saw");
  scroll.clueStored = false;
  all.push_back(scroll);
  all.push_back(makeScene(59, "cong", SceneKind::End, "Well done!"));
  return all;
}

// Registers what the scenes only name: the buttons that lead from the rooms to the views, and the
// clue cards. Each symbol string here must equal the one passed to card(), in views() or for the
// Scroll in scenes(). The codes of the stick chest, the arrow case and the button drawer have no
// card here, since props show them once solved.
void addSceneSymbols(platform::Library& lib) {
  engine::addViewButtons(lib, views(), tables().items, 2);
  struct Card {
    const char* symbol;
    const char* caption;
    std::string code;
    P picture;
  };
  using engine::codeText;
  // The barrel's code is split over two tablet halves, in views 9 and 10, and Lock_stick3 is gated
  // on both of their clues. The list must hold at least four numbers, because the indexing below
  // is unchecked; a fifth would appear on neither half.
  const std::vector<int>& barrel = kStickBarrelCode;
  // The codes are formatted from the same constants the locks take as targets, so changing a code
  // in its constant updates both the lock and its clue.
  const Card cards[] = {
      {.symbol = "Clue_lock1",
       .caption = "Code of the CLUE lock (five dials)",
       .code = codeText(kClueCode),
       .picture = P::Poster},
      {.symbol = "Clue_spade",
       .caption = "Code of the SPADE locker",
       .code = codeText(kSpadeCode),
       .picture = P::Painting},
      {.symbol = "Clue_stick2",
       .caption = "Code of the STICK CRATE",
       .code = codeText(kStickCrateCode),
       .picture = P::Note},
      {.symbol = "Clue_stick3a",
       .caption = "STICK BARREL, dials 1 and 2",
       .code = codeText({barrel[0], barrel[1]}),
       .picture = P::Stone},
      {.symbol = "Clue_stick3b",
       .caption = "STICK BARREL, dials 3 and 4",
       .code = codeText({barrel[2], barrel[3]}),
       .picture = P::Stone},
      {.symbol = "Clue_key",
       .caption = "Code of the KEY safe",
       .code = codeText(kKeyCode),
       .picture = P::Calendar},
      {.symbol = "Clue_bow",
       .caption = "Code of the BOW rack",
       .code = codeText(kBowCode),
       .picture = P::Poster},
      {.symbol = "Clue_hammer",
       .caption = "Code of the HAMMER cabinet",
       .code = codeText(kHammerCode),
       .picture = P::Scroll},
  };
  // Each code is passed as a list with a single line, and all cards share one size, so a longer
  // code has to fit the same 320 by 130.
  for (auto& c : cards) engine::addCard(lib, c.symbol, c.caption, {c.code}, 320, 130, c.picture);
}

}  // namespace level28
