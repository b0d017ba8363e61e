// Level 9's scene table. The zoom views stand on frames 20..54, each with its
// button in the room its back arrow returns to; the frame of each label is
// written once, in the table below. Close-ups: "iner1" 55, "iner3" 56,
// "iner4" 57 and the Clue Paper's "iner2" 67; the score "cong" 73.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level09/level09.h"
#include "platform/symbols.h"

namespace level09 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::childAt;
using engine::pickupChild;

// Gives each card the same instance name, "clue", whatever its symbol. The symbol only names the
// card: addSceneSymbols must add one under exactly that string, as it does for "Clue_order" or
// "Clue_safe1".
Child card(const std::string& symbol) { return childAt(symbol, "clue"); }

// A card showing `lines`, added to `lib` as `symbol`; taps go through it.
void addCard(platform::Library& lib, const std::string& symbol, const std::string& caption,
             std::vector<std::string> lines, double w = 300, double h = 150) {
  // The engine:: prefix picks the engine's function over this one of the same name. The lines
  // arrive by value, so they can be moved on without touching anything the caller still holds.
  engine::addCard(lib, symbol, caption, std::move(lines), w, h, P::Note);
}

// The zoom views by frame; the frame leads, as the table is read by frames.
const std::vector<engine::FramedView>& views() {
  // Frames 20 to 54 and zoom numbers 1 to 35 are each used once, but they don't run in step: the
  // snake is zoom 18 on frame 35. The use rules find a prop by zoom name and child name, so
  // "snakeMc" here must equal the name in the fire torch's rule. A view's clue is the flag that a
  // lock or puzzle lists as a gate, and a view with a pickup names the same item in its child and
  // in its pickup field.
  static const std::vector<engine::FramedView> rows = {
      // Room 1
      {.frame = 20,
       .view = {.zoom = 1,
                .room = 1,
                .caption = "Three buttons",
                .picture = P::PushButton,
                .children = {childAt("ar_240", "orderMc")}}},
      {.frame = 21,
       .view = {.zoom = 2,
                .room = 1,
                .caption = "Cabinet",
                .picture = P::Cabinet,
                .children = {childAt("Symbol2copy13_272", "cabinet")}}},
      {.frame = 22,
       .view = {.zoom = 4,
                .room = 1,
                .caption = "Wall scratches",
                .picture = P::Board,
                .children = {card("Clue_order")},
                .clue = "clue_seen1"}},
      {.frame = 25,
       .view = {.zoom = 5,
                .room = 1,
                .caption = "Safe",
                .picture = P::Safe,
                .children = {childAt("Symbol70_276", "safeLock")}}},
      {.frame = 28,
       .view = {.zoom = 6,
                .room = 1,
                .caption = "Wall shelf",
                .picture = P::Shelf,
                .children = {pickupChild(kSkull1)},
                .pickup = kSkull1}},
      {.frame = 32,
       .view = {.zoom = 11,
                .room = 1,
                .caption = "Red skull stand",
                .picture = P::Pillar,
                .children = {childAt("harehae_43", "smc1")}}},
      {.frame = 33,
       .view = {.zoom = 12,
                .room = 1,
                .caption = "Blue skull stand",
                .picture = P::Pillar,
                .children = {childAt("harehaecopy_39", "smc2")}}},
      {.frame = 39,
       .view = {.zoom = 15,
                .room = 1,
                .caption = "Bone rack",
                .picture = P::Shelf,
                .children = {childAt("rhaet_293", "bmc")}}},
      {.frame = 40,
       .view = {.zoom = 16,
                .room = 1,
                .caption = "Basket",
                .picture = P::Basket,
                .children = {childAt("wtey_45", "pieceMc")}}},
      {.frame = 42,
       .view = {.zoom = 17,
                .room = 1,
                .caption = "Painting",
                .picture = P::Painting,
                .children = {card("Clue_safe1")},
                .clue = "clue1"}},
      {.frame = 43,
       .view = {.zoom = 19,
                .room = 1,
                .caption = "Poster",
                .picture = P::Poster,
                .children = {card("Clue_safe2")},
                .clue = "clue2"}},
      {.frame = 44,
       .view = {.zoom = 21,
                .room = 1,
                .caption = "Clock",
                .picture = P::Clock,
                .children = {card("Clue_safe3")},
                .clue = "clue3"}},
      {.frame = 54,
       .view = {.zoom = 33,
                .room = 1,
                .caption = "Crown stand",
                .picture = P::Altar,
                .children = {childAt("tuscopy_422", "crownMc")}}},
      // Room 2
      {.frame = 23,
       .view = {.zoom = 7,
                .room = 2,
                .caption = "Drawer",
                .picture = P::Drawer,
                .children = {childAt("arcopy_32", "drawerLock")}}},
      {.frame = 26,
       .view = {.zoom = 8,
                .room = 2,
                .caption = "Note on the wall",
                .picture = P::Note,
                .children = {card("Clue_box")},
                .clue = "clue_seen3"}},
      {.frame = 29,
       .view = {.zoom = 9,
                .room = 2,
                .caption = "Table",
                .picture = P::Table,
                .children = {pickupChild(kSkull2)},
                .pickup = kSkull2}},
      {.frame = 34,
       .view = {.zoom = 13,
                .room = 2,
                .caption = "Green skull stand",
                .picture = P::Pillar,
                .children = {childAt("harehaecopy2_249", "smc3")}}},
      {.frame = 35,
       .view = {.zoom = 18,
                .room = 2,
                .caption = "Snake",
                .picture = P::Snake,
                .children = {childAt("st_20", "snakeMc")}}},
      {.frame = 37,
       .view = {.zoom = 22,
                .room = 2,
                .caption = "Fireplace",
                .picture = P::Fireplace,
                .children = {pickupChild(kWood)},
                .pickup = kWood}},
      {.frame = 41,
       .view = {.zoom = 23,
                .room = 2,
                .caption = "Cigarette case",
                .picture = P::Box,
                .children = {childAt("yaeyeu_304", "caseMc")}}},
      {.frame = 45,
       .view = {.zoom = 24,
                .room = 2,
                .caption = "Mirror",
                .picture = P::Mirror,
                .children = {card("Clue_safe4")},
                .clue = "clue4"}},
      {.frame = 47,
       .view = {.zoom = 26,
                .room = 2,
                .caption = "Cup",
                .picture = P::Cup,
                .children = {childAt("yae5u_259", "cupMc")}}},
      {.frame = 51,
       .view = {.zoom = 27,
                .room = 2,
                .caption = "Vase",
                .picture = P::Vase,
                .children = {pickupChild(kDiamond3)},
                .pickup = kDiamond3}},
      {.frame = 53,
       .view = {.zoom = 28,
                .room = 2,
                .caption = "Cupboard",
                .picture = P::Cupboard,
                .children = {pickupChild(kJewelBox)},
                .pickup = kJewelBox}},
      // Room 3
      {.frame = 24,
       .view = {.zoom = 10,
                .room = 3,
                .caption = "Note on the door",
                .picture = P::Note,
                .children = {card("Clue_drawer")},
                .clue = "clue_seen2"}},
      {.frame = 27,
       .view = {.zoom = 3,
                .room = 3,
                .caption = "Gauge",
                .picture = P::Gauge,
                .children = {childAt("egare_284", "gauge")}}},
      {.frame = 30,
       .view = {.zoom = 25,
                .room = 3,
                .caption = "Bench",
                .picture = P::Bench,
                .children = {pickupChild(kSkull3)},
                .pickup = kSkull3}},
      {.frame = 31,
       .view = {.zoom = 14,
                .room = 3,
                .caption = "Gold skull stand",
                .picture = P::Pillar,
                .children = {childAt("harehaecopy4_251", "smc4")}}},
      {.frame = 36,
       .view = {.zoom = 20,
                .room = 3,
                .caption = "Statue",
                .picture = P::Statue,
                .children = {childAt("eaeryu_255", "smc")}}},
      {.frame = 38,
       .view = {.zoom = 29,
                .room = 3,
                .caption = "Box",
                .picture = P::Box,
                .children = {childAt("tsrsryk_290", "boxLock")}}},
      {.frame = 46,
       .view = {.zoom = 31,
                .room = 3,
                .caption = "Chest",
                .picture = P::Chest,
                .children = {childAt("_6071935282copy_403", "chestMc")}}},
      {.frame = 48,
       .view = {.zoom = 30,
                .room = 3,
                .caption = "Four-latch case",
                .picture = P::Crate,
                .children = {childAt("sprite9copy2_274", "caseLatch")}}},
      {.frame = 49,
       .view = {.zoom = 32,
                .room = 3,
                .caption = "Bookcase",
                .picture = P::Bookcase,
                .children = {pickupChild(kBook1)},
                .pickup = kBook1}},
      {.frame = 50,
       .view = {.zoom = 34,
                .room = 3,
                .caption = "Desk",
                .picture = P::Desk,
                .children = {childAt("jsdtk_398", "deskLock")}}},
      {.frame = 52,
       .view = {.zoom = 35,
                .room = 3,
                .caption = "Trunk",
                .picture = P::Chest,
                .children = {childAt("jsdtkcopy_417", "trunkLock")}}},
  };
  return rows;
}

// The rows as the engine's view table.
const std::vector<engine::ZoomView>& zoomViews() {
  // Derived once from views() on the first call, so the rows stay the single place to edit. The
  // static keeps the vector alive for the references handed out.
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

}  // namespace

// tables() calls this while it is still building its own static table. Nothing here may call
// tables() in turn, since re-entering that initialisation is undefined behaviour; this is why the
// items are only used later, in addSceneSymbols.
std::vector<Scene> scenes() {
  // The later scenes are appended to this list. They carry their own frame numbers and don't
  // arrive in frame order, so a scene's position in the vector says nothing about its frame.
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 9", 6, 16);
  for (int n = 1; n <= 3; ++n) {
    // Rooms 1, 2 and 3 land on frames 17, 18 and 19, right before the first zoom view on 20. Each
    // call gets the whole view table along with the room number n.
    all.push_back(engine::viewRoom(16 + n, n, zoomViews()));
    // The gauge moves in the room too.
    if (n == 3) all.back().children.push_back(childAt("egare_284", "gauge", 575, 230));
  }
  // The rows are grouped by room, so the frames come in as 20, 21, 22, 25 and so on. The frame is
  // taken from the row, never counted.
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // The oil can and cigarette rules both look for "woodMc" in "iner1", so the number 1 and the
  // child name here have to stay in line with them.
  all.push_back(engine::viewCloseup(55, 1, "Wood", {childAt("ryqaeucopy_428", "woodMc")}));
  // This card shows the trunk's code but, unlike the Clue Paper's close-up, passes no clue flag.
  // The trunk is gated by "open2" from the four-latch case instead.
  all.push_back(engine::viewCloseup(56, 3, "Book", {card("Clue_book")}));
  // The key's rule targets "boxMc" in "iner4". This close-up is where the crown is won, and the
  // jewel box counts as used up once "crown_taken" is set.
  all.push_back(engine::viewCloseup(57, 4, "Jewel Box", {childAt("zczscszczsczsc_436", "boxMc")}));
  // The Clue Paper's close-up: the only scene that shows the desk's code.
  all.push_back(engine::viewCloseup(67, 2, "Clue Paper", {card("Clue_paper")}, "clue_seen5"));
  // Frame 73 is also totalFrames in the level's tables, and "cong" is the endScene of the crown
  // stand. Moving or renaming this scene means changing those as well.
  all.push_back(engine::makeScene(73, "cong", SceneKind::End, "The crown is home!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  // Calling tables() is fine at this point: makeRoot evaluates it before the engine gets the list
  // of functions that holds this one, so the item table is complete.
  engine::addViewButtons(lib, zoomViews(), tables().items);
  // Each code names the lock it opens, as the lock's own caption does.
  std::string order;
  // The first entry gets no gap and the rest get two spaces, so an order of 2, 1, 3 would read "S2
  // S1  S3". The spacing is for the reader only; the puzzle compares against a string without it.
  for (int b : kButtonOrder) order += (order.empty() ? "S" : "  S") + std::to_string(b);
  // This card overrides the default size of 300 by 150 because its caption is a whole sentence.
  addCard(lib, "Clue_order", "Three buttons: press in this order", {order}, 420, 130);
  // The text comes from the same constant the drawer lock takes as its targets, so the clue can't
  // drift from the code. The box, desk and trunk cards work the same way.
  addCard(lib, "Clue_drawer", "Drawer", {engine::codeText(kDrawerCode)});
  addCard(lib, "Clue_box", "Box", {engine::codeText(kBoxCode)});
  // One clue for each of the safe's dials.
  for (std::size_t k = 0; k < kSafeCode.size(); ++k) {
    // Counts from 1 while k counts from 0, so k = 0 makes "Clue_safe1" with the text for dial 1.
    std::string n = std::to_string(k + 1);
    // The scene table has views for "Clue_safe1" to "Clue_safe4", and the safe has gates clue1 to
    // clue4. A code of another length would need views and gates to match: a fifth dial would get
    // a card that no view shows.
    addCard(lib, "Clue_safe" + n, "Safe", {"dial " + n + ":  " + std::to_string(kSafeCode[k])});
  }
  addCard(lib, "Clue_paper", "Desk", {engine::codeText(kDeskCode)});
  // Captioned "Trunk" although it is seen in the book's close-up, because a card is headed by the
  // lock it opens and not by the thing it is found in.
  addCard(lib, "Clue_book", "Trunk", {engine::codeText(kTrunkCode)});
}

}  // namespace level09
