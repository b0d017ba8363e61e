// Level 18's scene table. Rooms "main1" to "main3" are frames 17 to 19, the
// zoom views 20 to 50 (which label each frame carries is the table below),
// the close-ups "iner1" to "iner10" 58 to 67 and the score 69. "zoom1" to
// "zoom25" have a button in the room their back arrow returns to; the six
// views "zoom26" to "zoom31" have none and hold nothing.
#include <algorithm>

#include "engine/decor_view.h"
#include "engine/format.h"
#include "engine/picture_card.h"
#include "engine/props/clue_text.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level18/level18.h"
#include "platform/symbols.h"

namespace level18 {

using engine::Child;
using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;
using View = engine::FramedView;
using engine::childAt;
using engine::pickupChild;

using engine::decor;
using engine::decorView;
// One table feeds the whole level: scenes() turns each row into a scene, and zoomViews() passes
// the same rows to the rooms and the button symbols. Each row carries its own frame because
// neither the order nor the zoom number gives it: frame 26 is zoom 4, frame 30 is zoom 12 and
// frame 32 is zoom 11. When moving a row, keep its frame and zoom together.
const std::vector<View>& views() {
  // A row with something to pick up names the item twice, as a child to draw and as .pickup, and
  // the two must stay the same. The child names cupMc and potMc are also written in rules.cpp,
  // next to "zoom24" and "zoom11", so a new name or zoom number here has to be made there too.
  static const std::vector<View> rows = {
      // "main1"
      {20,
       {.zoom = 1,
        .room = 1,
        .caption = "Cupboard",
        .picture = P::Cupboard,
        .children = {childAt("_4AWcopy_58", "prop1")}}},
      {21,
       {.zoom = 2,
        .room = 1,
        .caption = "Drawer",
        .picture = P::Drawer,
        .children = {childAt("SRT_402", "prop2")}}},
      {22,
       {.zoom = 3,
        .room = 1,
        .caption = "Chest",
        .picture = P::Chest,
        .children = {childAt("_4AW_410", "prop3")}}},
      {26,
       {.zoom = 4,
        .room = 1,
        .caption = "Three-dial safe",
        .picture = P::Safe,
        .children = {childAt("arae_270", "lock1")}}},
      {27,
       {.zoom = 5,
        .room = 1,
        .caption = "Rug",
        .picture = P::Rug,
        .children = {pickupChild(kShoe)},
        .pickup = kShoe}},
      {34,
       {.zoom = 6,
        .room = 1,
        .caption = "Hat stand",
        .picture = P::PegRack,
        .children = {pickupChild(kCap)},
        .pickup = kCap}},
      {41,
       {.zoom = 7,
        .room = 1,
        .caption = "Chair",
        .picture = P::Chair,
        .children = {pickupChild(kCoin2)},
        .pickup = kCoin2}},
      {46,
       {.zoom = 8,
        .room = 1,
        .caption = "Wardrobe",
        .picture = P::Wardrobe,
        .children = {childAt("AEWHr_64", "wardrobe")}}},
      {47, decorView(26, 1, "Window", P::Window)},
      {48, decorView(27, 1, "Plant", P::Plant)},
      // "main2"
      {25,
       {.zoom = 9,
        .room = 2,
        .caption = "Four-dial box",
        .picture = P::Box,
        .children = {childAt("raeat_411", "lock2")}}},
      {28,
       {.zoom = 10,
        .room = 2,
        .caption = "Shelf",
        .picture = P::Shelf,
        .children = {pickupChild(kBox)},
        .pickup = kBox}},
      {30,
       {.zoom = 12,
        .room = 2,
        .caption = "Sofa",
        .picture = P::Sofa,
        .children = {pickupChild(kHandBag)},
        .pickup = kHandBag}},
      {32,
       {.zoom = 11,
        .room = 2,
        .caption = "Pot",
        .picture = P::Pot,
        .children = {childAt("Symbol48_258", "potMc")}}},
      {35,
       {.zoom = 13,
        .room = 2,
        .caption = "Table",
        .picture = P::Table,
        .children = {pickupChild(kTie)},
        .pickup = kTie}},
      {37,
       {.zoom = 14,
        .room = 2,
        .caption = "Bed",
        .picture = P::Bed,
        .children = {pickupChild(kPant)},
        .pickup = kPant}},
      {38,
       {.zoom = 15,
        .room = 2,
        .caption = "Painting",
        .picture = P::Painting,
        .children = {childAt("Clue_lock5", "clue")},
        .clue = "clue_seen5"}},
      {40,
       {.zoom = 16,
        .room = 2,
        .caption = "Three-dial chest",
        .picture = P::Chest,
        .children = {childAt("wehar_426", "lock3")}}},
      {42,
       {.zoom = 17,
        .room = 2,
        .caption = "Desk",
        .picture = P::Desk,
        .children = {pickupChild(kCoin3)},
        .pickup = kCoin3}},
      {44,
       {.zoom = 18,
        .room = 2,
        .caption = "Basket",
        .picture = P::Basket,
        .children = {pickupChild(kCoin5)},
        .pickup = kCoin5}},
      // "main3"
      {23,
       {.zoom = 19,
        .room = 3,
        .caption = "Four-dial cabinet",
        .picture = P::Cabinet,
        .children = {childAt("rajekz_441", "lock4")}}},
      {24,
       {.zoom = 24,
        .room = 3,
        .caption = "Cup",
        .picture = P::Cup,
        .children = {childAt("raeh_450", "cupMc")}}},
      {29,
       {.zoom = 20,
        .room = 3,
        .caption = "Four-dial drawer",
        .picture = P::Drawer,
        .children = {childAt("rahar_449", "lock5")}}},
      {31,
       {.zoom = 21,
        .room = 3,
        .caption = "Four-dial safe",
        .picture = P::Safe,
        .children = {childAt("raehrae_279", "lock6")}}},
      {33,
       {.zoom = 22,
        .room = 3,
        .caption = "Switch panel",
        .picture = P::Switch,
        .children = {childAt("dtydykdyk_36", "panel")}}},
      {36,
       {.zoom = 23,
        .room = 3,
        .caption = "Bench",
        .picture = P::Bench,
        .children = {pickupChild(kShirt)},
        .pickup = kShirt}},
      {39, decorView(28, 3, "Bookcase", P::Bookcase)},
      {43,
       {.zoom = 25,
        .room = 3,
        .caption = "Vase",
        .picture = P::Vase,
        .children = {pickupChild(kCoin4)},
        .pickup = kCoin4}},
      {45, decorView(29, 3, "Fireplace", P::Fireplace)},
      {49, decorView(30, 3, "Mirror", P::Mirror)},
      {50, decorView(31, 3, "Clock", P::Clock)},
  };
  return rows;
}

// Taken from views() once and then kept, so the rooms and addViewButtons() work from the same list
// and a new row reaches both.
const std::vector<engine::ZoomView>& zoomViews() {
  static const std::vector<engine::ZoomView> rows = engine::viewsOf(views());
  return rows;
}

// The T-shirts' close-up: once all four are held it counts as seen; each
// marker shows while its T-shirt has been taken.
void tshirts(engine::GameMc& g) {
  // The other clue close-ups hand their flag to viewCloseup(). This one can't, because opening it
  // isn't enough: the flag waits until the four T-shirts are taken.
  if (g.checkvariables(4, "tshirt_taken")) g.storeFlag("clue_seen2");
  // The visible state is assigned from the flag on each run, so a marker is hidden as well as
  // shown. A marker that g.at() doesn't find is passed over.
  for (int k = 1; k <= 4; ++k)
    if (auto* t = g.at("t" + std::to_string(k)))
      t->visible = engine::Data::flag("tshirt_taken" + std::to_string(k));
}

}  // namespace

// Builds the scenes in the order opening, rooms, zoom views, close-ups, end. Frame numbers are
// given outright, so the gaps between 50 and 58 and between 67 and 69 need no filler scenes.
std::vector<Scene> scenes() {
  using engine::makeScene;
  using engine::viewCloseup;
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 18", 6, 16);
  for (int n = 1; n <= 3; ++n) {
    // The rooms follow the opening: n = 1, 2, 3 gives frames 17, 18, 19.
    Scene room = engine::viewRoom(16 + n, n, zoomViews());
    if (n == 2) {
      // The Pant's picture in this room is a clip of its own that hides it once taken.
      for (auto& c : room.children)
        if (c.name == "pt" + std::to_string(kPant)) c = childAt("Symbol5copy4_240", "pantMc", c.x, c.y);
      // The swap above also changes the child's name, from "pt" plus the item's number to pantMc.
      // The entry in hides goes with the old child, leaving the new clip to do the hiding.
      std::erase(room.hides, kPant);
    }
    // This stores a copy, so the changes for room 2 have to be finished by now.
    all.push_back(room);
  }
  for (auto& v : views()) all.push_back(engine::viewZoom(v.frame, v.view));
  // Close-up n stands on frame 57 + n: the first on 58, the tenth on 67.
  all.push_back(viewCloseup(58, 1, "Shoe", {childAt("Symbol17copy2_471", "shoeMc")}));
  // The blade's rule looks for "iner2" and boxMc, so this number and child name belong to that
  // rule as well.
  all.push_back(viewCloseup(59, 2, "Box", {childAt("arejcopy3_377", "boxMc")}));
  Scene shirts = viewCloseup(60, 3, "T-shirts", {childAt("Clue_tshirts", "clue", engine::kViewMidX, 150)});
  // The markers stand 140 apart, at x = 130, 270, 410 and 550. Their names t1 to t4 are the ones
  // tshirts() looks up.
  for (int k = 1; k <= 4; ++k)
    shirts.children.push_back(
        childAt("Mark_t" + std::to_string(k), "t" + std::to_string(k), 130 + 140.0 * (k - 1), 290));
  shirts.script = tshirts;
  all.push_back(shirts);
  all.push_back(viewCloseup(61, 4, "Clue Paper", {childAt("Clue_paper5", "clue")}, "clue1"));
  all.push_back(viewCloseup(62, 5, "Hand Bag", {childAt("sdjasd_478", "bagMc")}));
  all.push_back(viewCloseup(63, 6, "Puzzle", {childAt("Clue_puzzle", "clue")}, "clue2"));
  // hint_seen is the flag the clothes rule needs, so no clothes go onto the man before this
  // close-up has set it.
  all.push_back(viewCloseup(64, 7, "Clue Paper", {childAt("Clue_paper7", "clue")}, "hint_seen"));
  // The target of the clothes rule, which names "iner8" and manMc.
  all.push_back(viewCloseup(65, 8, "Man", {childAt("haercopy3_480", "manMc")}));
  all.push_back(viewCloseup(66, 9, "Clue Paper", {childAt("Clue_paper19", "clue")}, "clue_seen7"));
  all.push_back(viewCloseup(67, 10, "Document", {childAt("sdfedf_493", "doorMc")}));
  all.push_back(makeScene(69, "end", SceneKind::End, "You escaped!"));
  return all;
}

// Switches 1, 7, 10 and 12 are the ones left out, so they are off.
const std::vector<int>& switchesOn() {
  static const std::vector<int> on = {2, 3, 4, 5, 6, 8, 9, 11};
  return on;
}

// Adds the symbols that the scenes name as children. The digits on the cards come from the code
// constants, so changing a constant changes its card too.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  using engine::addCard;
  engine::addViewButtons(lib, zoomViews(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  addCard(lib, "Clue_lock5", "Four-dial drawer (room 3)", {engine::codeText(kDrawerCode)});
  // This card has no digits of its own. They are on the four markers below, which tshirts() shows
  // one by one.
  addCard(lib, "Clue_tshirts", "Four-dial box (room 2)", {"one digit per T-shirt, in its place"}, 460, 90);
  // k counts from 1 for the symbol names and the places, while the code is indexed from 0: Mark_t1
  // shows kTShirtCode[0].
  for (int k = 1; k <= 4; ++k) {
    std::string n = std::to_string(k);
    addCard(lib, "Mark_t" + n, "place " + n, {std::to_string(kTShirtCode[static_cast<std::size_t>(k - 1)])},
            120, 110, P::TShirt);
  }
  // The chest's code is split over two cards at kChestPaperDials: this paper has the dials before
  // it, the puzzle card the rest. Both use the same constant, so moving the split neither drops
  // nor repeats a dial.
  addCard(lib, "Clue_paper5", "Three-dial chest (room 2)",
          {engine::codePart(kChestCode, 0, kChestPaperDials)});
  addCard(lib, "Clue_puzzle", "Three-dial chest (room 2)",
          {engine::codePart(kChestCode, kChestPaperDials, kChestCode.size())}, 260, 120, P::Puzzle);
  // The man as his clue paper shows him, in cap, tie, shirt and pant.
  std::vector<Placement> dressed;
  lib.add("Clue_paper7.man", engine::stillShape(engine::panelPicture(150, 190, "", P::Figure)));
  dressed.push_back(place("Clue_paper7.man", "man", 170, 0, 1, 1, 1));
  const double worn[][2] = {{-88, 40}, {-12, 30}, {-8, 64}, {48, 58}};  // y and size of each piece
  // Row k of worn belongs to kClothes[k], so the two lists must keep the same order.
  for (int k = 0; k < 4; ++k) {
    std::string sym = "Clue_paper7.piece" + std::to_string(k + 1);
    lib.add(sym,
            engine::stillShape(engine::itemPicture(engine::itemOf(tables().items, kClothes[k]), worn[k][1])));
    // The last argument is the depth. The man lies at 1 and the pieces at 2, except the tie (k ==
    // 1) at 3, which puts it over the shirt.
    dressed.push_back(
        place(sym, "piece" + std::to_string(k + 1), 170, worn[k][0], 1, 1, 2 + (k == 1 ? 1 : 0)));
  }
  engine::addPictureCard(lib, "Clue_paper7",
                         clue(520, 230, "Dress the man (his close-up)",
                              {"cap on his head,", "tie and shirt", "on his body,", "pant on his legs"}),
                         dressed);
  // The switch panel's pattern: all twelve, on or off.
  std::string line1, line2;
  // Switches 1 to 6 go to the first line and 7 to 12 to the second; 1 and 7 start a line and so
  // get no comma. The second reads "7 off, 8 on, 9 on, 10 off, 11 on, 12 off".
  for (int k = 1; k <= 12; ++k) {
    bool on = std::find(switchesOn().begin(), switchesOn().end(), k) != switchesOn().end();
    (k <= 6 ? line1 : line2) += (k == 1 || k == 7 ? "" : ", ") + std::to_string(k) + (on ? " on" : " off");
  }
  addCard(lib, "Clue_paper19", "Switch panel (room 3)", {line1, line2}, 520, 130, P::Switch);
}

}  // namespace level18
