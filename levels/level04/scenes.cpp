// Level 4's scene table. Zoom frame F (20..48) carries "zoom" + (F - 19), with
// a hotspot in the room its back arrow returns to; frames 49 and 50 carry
// "zoom30" and "zoom31", have none and hold nothing. Close-ups are frames 58..63.
#include "engine/empty_zoom.h"
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level04/level04.h"
#include "platform/symbols.h"

namespace level04 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::roomLabel;
using engine::zoomLabel;

using View = engine::ZoomView;

using engine::childAt;
using engine::decor;
using engine::pickupChild;
// Cards share the child name "clue", which works because a view or close-up holds at most one.
// Most stand in the middle; those beside a prop pass their own place.
Child card(const std::string& symbol, double x = engine::kViewMidX, double y = engine::kViewMidY) {
  return childAt(symbol, "clue", x, y);
}

const std::vector<View>& views() {
  // One static table serves the rooms, the zoom scenes and the view buttons, and the reference
  // stays good for the whole run. Rows are grouped by room, so zoom 16 follows 7; the frame comes
  // from the zoom field and not from the position. Child names such as "smc", "dmc1" and "doorMc"
  // are what the use rules look for in zoom5, zoom6 and zoom29, so they must match rules.cpp.
  // Where a row has a pickup, it repeats the id given to pickupChild.
  static const std::vector<View> rows = {
      // Room 1.
      {.zoom = 1,
       .room = 1,
       .caption = "Drawer",
       .picture = P::Drawer,
       .children = {childAt("Symbol20copy_30", "drawer")}},
      {.zoom = 2,
       .room = 1,
       .caption = "Wall panel",
       .picture = P::Hatch,
       .children = {childAt("ZXZXAXX_24", "panel")}},
      {.zoom = 3,
       .room = 1,
       .caption = "Four-dial safe",
       .picture = P::Safe,
       .children = {childAt("Symbol21copy_34", "lock1")}},
      {.zoom = 4,
       .room = 1,
       .caption = "Toy box",
       .picture = P::Box,
       .children = {childAt("Symbol25copy_169", "toybox")}},
      {.zoom = 5,
       .room = 1,
       .caption = "Screwed plate",
       .picture = P::Board,
       .children = {childAt("Symbol1copy25_37", "smc", engine::kViewMidX + 60),
                    pickupChild(kCrushedPaper, 110, 330)},
       .pickup = kCrushedPaper},
      {.zoom = 6,
       .room = 1,
       .caption = "Small lock box",
       .picture = P::Box,
       .children = {childAt("Symbol24copy_172", "dmc1")}},
      {.zoom = 7,
       .room = 1,
       .caption = "Cabinet",
       .picture = P::Cabinet,
       .children = {childAt("Symbol3copy14_299", "cabinet")}},
      {.zoom = 16,
       .room = 1,
       .caption = "Rug",
       .picture = P::Rug,
       .children = {pickupChild(kSymbol1)},
       .pickup = kSymbol1},
      {.zoom = 21,
       .room = 1,
       .caption = "Cupboard",
       .picture = P::Cupboard,
       .children = {childAt("Symbol35copy_192", "cupboard")}},
      {.zoom = 25,
       .room = 1,
       .caption = "Calendar",
       .picture = P::Calendar,
       .children = {card("Clue_balldials")},
       .pickup = 0,
       .clue = "aclue2"},
      {.zoom = 26,
       .room = 1,
       .caption = "Painting",
       .picture = P::Painting,
       .children = {card("Clue_tiles12")},
       .pickup = 0,
       .clue = "bclue1"},
      {.zoom = 27,
       .room = 1,
       .caption = "Poster",
       .picture = P::Poster,
       .children = {card("Clue_tiles34")},
       .pickup = 0,
       .clue = "bclue2"},
      // Room 2.
      {.zoom = 8,
       .room = 2,
       .caption = "Basket",
       .picture = P::Basket,
       .children = {childAt("Symbol5copy14_33", "basket")}},
      {.zoom = 9,
       .room = 2,
       .caption = "Bookcase",
       .picture = P::Bookcase,
       .children = {childAt("Symbol27_207", "bookcase")}},
      {.zoom = 10,
       .room = 2,
       .caption = "Shelf",
       .picture = P::Shelf,
       .children = {pickupChild(kBook1)},
       .pickup = kBook1},
      {.zoom = 11,
       .room = 2,
       .caption = "Clock",
       .picture = P::Clock,
       .children = {card("Clue_dials12")},
       .pickup = 0,
       .clue = "clue1"},
      {.zoom = 12,
       .room = 2,
       .caption = "Fireplace",
       .picture = P::Fireplace,
       .children = {pickupChild(kPot)},
       .pickup = kPot},
      {.zoom = 13,
       .room = 2,
       .caption = "Desk",
       .picture = P::Desk,
       .children = {pickupChild(kPencil)},
       .pickup = kPencil},
      {.zoom = 14,
       .room = 2,
       .caption = "Four-dial chest",
       .picture = P::Chest,
       .children = {childAt("Symbol27copy2_43", "lock3")}},
      {.zoom = 15,
       .room = 2,
       .caption = "Six-dial safe",
       .picture = P::Safe,
       .children = {childAt("Symbol28copy2_218", "lock2")}},
      {.zoom = 17,
       .room = 2,
       .caption = "Table",
       .picture = P::Table,
       .children = {pickupChild(kSymbol2)},
       .pickup = kSymbol2},
      {.zoom = 18,
       .room = 2,
       .caption = "Symbol panel",
       .picture = P::Keypad,
       .children = {childAt("Symbol12_263", "hmc")}},
      {.zoom = 28,
       .room = 2,
       .caption = "Ball box",
       .picture = P::Box,
       .children = {childAt("Symbol33_52", "cmc", engine::kViewMidX + 80), card("Clue_tiles56", 100, 110)},
       .pickup = 0,
       .clue = "bclue3"},
      // Room 3.
      {.zoom = 19,
       .room = 3,
       .caption = "Vase",
       .picture = P::Vase,
       .children = {pickupChild(kSymbol4)},
       .pickup = kSymbol4},
      {.zoom = 20,
       .room = 3,
       .caption = "Big lock box",
       .picture = P::Crate,
       .children = {childAt("Symbol23copy_273", "dmc2")}},
      {.zoom = 22,
       .room = 3,
       .caption = "Window",
       .picture = P::Window,
       .children = {childAt("zxj_276", "frame")}},
      {.zoom = 23,
       .room = 3,
       .caption = "Bench",
       .picture = P::Bench,
       .children = {pickupChild(kFruitBowl)},
       .pickup = kFruitBowl},
      {.zoom = 24, .room = 3, .caption = "Lamp", .picture = P::Lamp, .children = {decor()}},
      {.zoom = 29,
       .room = 3,
       .caption = "Exit door",
       .picture = P::Door,
       .children = {childAt("ARhetcopy_295", "doorMc", engine::kViewMidX + 60),
                    card("Clue_tiles78", 110, 110)},
       .pickup = 0,
       .clue = "bclue4"},
  };
  return rows;
}

// A tile clue's line: tile n and the face it must show, by its colour and picture.
std::string tileLine(int n, const std::string& gap) {
  // Faces count from 1, so the first entry only fills index 0. A new face needs a name here as
  // well as a picture in the ball box's list.
  static const char* const kFaceNames[] = {"", "red heart", "blue star", "green gem"};
  // Tiles count from 1 and the vector from 0. For n = 3 it reads kTileGoal[2], which is 1, and
  // gives "red heart". The index is not checked, so n must stay within 1 to 8.
  return "tile " + std::to_string(n) + ":" + gap + kFaceNames[kTileGoal[static_cast<std::size_t>(n - 1)]];
}

Scene roomScene(int n) {
  // Rooms 1 to 3 take frames 17 to 19, right before the first zoom on frame 20.
  Scene s = engine::viewRoom(16 + n, n, views());
  if (n == 3) {
    // The door's twin and the exit stand on the same spot, because both act out the unlocking done
    // in the door's own view, zoom 29.
    s.children.push_back(childAt("ARhet_284", "door", 590, 215));
    s.children.push_back(childAt("dffdfg_290", "exitMc", 590, 215));
  }
  return s;
}

}  // namespace

// Called while the static in tables() is being built, so nothing here may call tables(). The
// scenes are not in frame order, since the views go in by room: zoom 7 on frame 26 is followed by
// zoom 16 on 35. Each scene carries its own frame, and that is the number to go by.
std::vector<Scene> scenes() {
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 4", 6, 16);
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  // Zoom 1 lands on frame 20 and zoom 29 on 48, which leaves 49 and 50 for the two empty views.
  for (auto& v : views()) all.push_back(engine::viewZoom(19 + v.zoom, v));
  // Views without a hotspot hold nothing; their back arrow goes to the room of the table.
  for (int f = 49; f <= 50; ++f) all.push_back(engine::emptyZoom(f, f - 19, f == 49 ? 1 : 3));
  // Close-up n sits on frame 57 + n, and n is the number in the "iner" name of the item table: the
  // pot's "iner3" is the third, on frame 60.
  all.push_back(engine::viewCloseup(58, 1, "Crushed Paper", {card("Clue_iner1")}));
  all.push_back(engine::viewCloseup(59, 2, "Book", {card("Clue_iner2")}));
  all.push_back(engine::viewCloseup(60, 3, "Pot", {childAt("Tween4copy4_196", "pot")}));
  // The coin and pencil rules look for this child by "iner4" and "bookMc", so neither the number
  // nor the name can change alone.
  all.push_back(engine::viewCloseup(61, 4, "Book", {childAt("sprite9copy2_208", "bookMc")}));
  all.push_back(engine::viewCloseup(62, 5, "Fruit Bowl", {childAt("Symbol7copy3_256", "taps")}));
  // Opening the plate's close-up counts as seeing "aclue1". Together with the calendar's "aclue2"
  // it meets the gates of the ball box's dials.
  all.push_back(engine::viewCloseup(63, 6, "Plate", {card("Clue_iner6")}, "aclue1"));
  // The end scene's frame equals totalFrames in tables(); a longer level has to raise both.
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::codeText;
  using engine::dialText;
  // Reading tables() is fine at this point, unlike in scenes(), because the tables are complete
  // before makeRoot() hands them on with this function.
  engine::addViewButtons(lib, views(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The clue views and the clue items' close-ups.
  struct Card {
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
    // The default size suits a card alone in its view. The two cards that share a view with a prop
    // override it with 180 by 110, and their lines use a one-space gap.
    double w = 340, h = 170;
  };
  // The texts are worked out from the same vectors the puzzles check, so a new code shows up in
  // its clue by itself. Which dials or tiles a card shows is written out by number, counted from
  // 1: dialText(kBallBoxCode, 3) gives the last dial, 7. A code with more dials would therefore
  // need another entry. The symbol names are those the views and close-ups pass to card().
  const Card cards[] = {
      {"Clue_iner1", "Four-dial safe", {codeText(kSafeCode)}},
      {"Clue_iner2", "An old book", {"Its pages are blank."}},
      {"Clue_dials12", "Six-dial safe", {dialText(kSixDialCode, 1), dialText(kSixDialCode, 2)}},
      {"Clue_balldials", "Ball box", {dialText(kBallBoxCode, 1), dialText(kBallBoxCode, 2)}},
      {"Clue_iner6", "Ball box", {dialText(kBallBoxCode, 3)}},
      {"Clue_tiles12", "Ball box tiles", {tileLine(1, "  "), tileLine(2, "  ")}},
      {"Clue_tiles34", "Ball box tiles", {tileLine(3, "  "), tileLine(4, "  ")}},
      // The small cards beside a prop in its view.
      {.symbol = "Clue_tiles56",
       .caption = "Ball box tiles",
       .lines = {tileLine(5, " "), tileLine(6, " ")},
       .w = 180,
       .h = 110},
      {.symbol = "Clue_tiles78",
       .caption = "Ball box tiles",
       .lines = {tileLine(7, " "), tileLine(8, " ")},
       .w = 180,
       .h = 110},
  };
  for (auto& c : cards)
    lib.add(c.symbol, engine::stillShape(pictured(clue(c.w, c.h, c.caption, c.lines), P::Note)));
}

}  // namespace level04
