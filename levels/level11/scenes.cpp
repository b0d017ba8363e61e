// Level 11's scene table. Zoom frame F (16..46) carries "zoom" + (F - 15);
// zoom1..zoom30 have a button in the room their back arrow returns to, and
// zoom31, the way out, opens only from the opened egg box in zoom27. The
// bowl's close-up "iner1" is frame 47, the eggs' "iner2" 55, the scroll's
// "iner3" 56; "end" is frame 61 and "cong" 62.
#include <random>

#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/props/pickups.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level11/level11.h"
#include "platform/symbols.h"

namespace level11 {

using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::childAt;
using engine::pickupChild;

// The exit's row lands on frame 15 + 31 = 46, directly before the bowl's close-up at 47. A row
// numbered 32 would claim that close-up's frame, so the later scenes would have to move first.
constexpr int kExitView = 31;

// Built on the first call and shared from then on. scenes() makes the rooms and zoom frames from
// these rows and addSceneSymbols() makes the buttons from them, so a view changed here changes in
// both places.
const std::vector<engine::ZoomView>& views() {
  // The frame comes from .zoom, not from a row's place in the list: the Scales, zoom 3, sit on
  // frame 15 + 3 = 18. Each .zoom must therefore be unique. A row with something to pick up names
  // the item twice, in pickupChild and in .pickup, and the two must agree.
  static const std::vector<engine::ZoomView> rows = {
      {.zoom = 1,
       .room = 1,
       .caption = "Small box",
       .picture = P::Toolbox,
       .children = {childAt("ssrkrsy_166", "gembox")}},
      {.zoom = 2,
       .room = 1,
       .caption = "Weights safe",
       .picture = P::Safe,
       .children = {childAt("egaejr_129", "lock1")}},
      {.zoom = 3,
       .room = 1,
       .caption = "Scales",
       .picture = P::Scales,
       .children = {childAt("sjurst_25", "wmc", engine::kViewMidX - 60), pickupChild(kWeight1, 570, 330)},
       .pickup = kWeight1},
      {.zoom = 4,
       .room = 3,
       .caption = "Floor",
       .picture = P::Rug,
       .children = {pickupChild(kWeight2)},
       .pickup = kWeight2},
      {.zoom = 5,
       .room = 1,
       .caption = "Seed safe",
       .picture = P::Safe,
       .children = {childAt("a5e_31", "lock2")}},
      {.zoom = 6,
       .room = 2,
       .caption = "Cupboard",
       .picture = P::Cupboard,
       .children = {childAt("xzch_154", "cupboard")}},
      {.zoom = 7,
       .room = 1,
       .caption = "Lever A",
       .picture = P::Lever,
       .children = {childAt("ajt_35", "lever1")}},
      {.zoom = 8,
       .room = 1,
       .caption = "Shelf",
       .picture = P::Shelf,
       .children = {pickupChild(kDiamond1)},
       .pickup = kDiamond1},
      {.zoom = 9,
       .room = 2,
       .caption = "Table",
       .picture = P::Table,
       .children = {pickupChild(kDiamond2)},
       .pickup = kDiamond2},
      {.zoom = 10,
       .room = 3,
       .caption = "Lever B",
       .picture = P::Lever,
       .children = {childAt("sjrst_39", "lever2")}},
      {.zoom = 11,
       .room = 2,
       .caption = "Desk",
       .picture = P::Desk,
       .children = {pickupChild(kLiquidBowl)},
       .pickup = kLiquidBowl},
      {.zoom = 12,
       .room = 3,
       .caption = "Lever C",
       .picture = P::Lever,
       .children = {childAt("aehej_147", "lever3")}},
      {.zoom = 13,
       .room = 1,
       .caption = "Painting",
       .picture = P::Painting,
       .children = {childAt("Clue_painting", "clue")},
       .clue = "clue_seen4"},
      {.zoom = 14,
       .room = 2,
       .caption = "Lever D",
       .picture = P::Lever,
       .children = {childAt("ejrt_169", "lever4")}},
      {.zoom = 15,
       .room = 2,
       .caption = "Chair",
       .picture = P::Chair,
       .children = {pickupChild(kCoin1)},
       .pickup = kCoin1},
      {.zoom = 16,
       .room = 3,
       .caption = "Sofa",
       .picture = P::Sofa,
       .children = {pickupChild(kCoin2)},
       .pickup = kCoin2},
      {.zoom = 17,
       .room = 3,
       .caption = "Coin chest",
       .picture = P::Chest,
       .children = {childAt("_6071935282copy_120", "chestMc")}},
      {.zoom = 18,
       .room = 3,
       .caption = "Lever box",
       .picture = P::Box,
       .children = {childAt("_6071935282copy2_150", "lock3")}},
      {.zoom = 19,
       .room = 2,
       .caption = "Vase",
       .picture = P::Vase,
       .children = {childAt("aejsj_174", "vase")}},
      {.zoom = 20,
       .room = 1,
       .caption = "Bowl box",
       .picture = P::Box,
       .children = {childAt("rhaerjet_167", "lock4")}},
      {.zoom = 21,
       .room = 2,
       .caption = "Painting safe",
       .picture = P::Safe,
       .children = {childAt("jsdtk_145", "lock5")}},
      {.zoom = 22,
       .room = 3,
       .caption = "Flower pot",
       .picture = P::FlowerPot,
       .children = {childAt("haet_42", "potMc")}},
      {.zoom = 23,
       .room = 2,
       .caption = "Pot box",
       .picture = P::Box,
       .children = {childAt("jsdtkcopy_179", "lock6")}},
      {.zoom = 24,
       .room = 1,
       .caption = "Letter box",
       .picture = P::Cabinet,
       .children = {childAt("jsdtkcopy2_51", "lock7")}},
      {.zoom = 25,
       .room = 3,
       .caption = "Paper holder",
       .picture = P::Hatch,
       .children = {childAt("_6071935282copy3_175", "cmc")}},
      {.zoom = 26,
       .room = 2,
       .caption = "Bookcase",
       .picture = P::Bookcase,
       .children = {pickupChild(kCluePaper)},
       .pickup = kCluePaper},
      {.zoom = 27,
       .room = 3,
       .caption = "Egg box",
       .picture = P::Crate,
       .children = {childAt("zxcszcszczsc_156", "lock8")}},
      {.zoom = 28,
       .room = 1,
       .caption = "Switches",
       .picture = P::Switch,
       .children = {childAt("asecopy4_185", "switch1", 130), childAt("asecopy_187", "switch2", 270),
                    childAt("asecopy2_192", "switch3", 410), childAt("asecopy3_198", "switch4", 550)}},
      {.zoom = 29,
       .room = 3,
       .caption = "Basket",
       .picture = P::Basket,
       .children = {pickupChild(kEgg3)},
       .pickup = kEgg3},
      {.zoom = 30,
       .room = 2,
       .caption = "Cabinet",
       .picture = P::Cabinet,
       .children = {pickupChild(kEgg4)},
       .pickup = kEgg4},
      {.zoom = kExitView,
       .room = 3,
       .caption = "The way out",
       .picture = P::Door,
       .children = {childAt("script_Exit_01_200", "exit")},
       .spot = false},
  };
  return rows;
}

// A picture with a line above it and a line below it.
void pictureCard(platform::Library& lib, const std::string& symbol, const platform::Look& picture,
                 const std::string& above, const std::string& below) {
  using namespace platform;
  // The two lines are registered under names derived from the card's own symbol, because the card
  // places them by name. Two cards with the same symbol would therefore clash over their lines
  // too.
  lib.add(symbol + ".above", engine::stillShape(label(picture.w + 60, 30, above, 16)));
  lib.add(symbol + ".below", engine::stillShape(label(picture.w + 60, 36, below, 22)));
  // The offsets follow the picture's height: for an egg 140 high the upper line sits at -70 - 20 =
  // -90 and the lower at 70 + 24 = 94. A caller that wants another height must set it before the
  // call.
  lib.add(symbol, clipSymbol(picture, frames(1, {place(symbol + ".above", "above", 0, -picture.h / 2 - 20),
                                                 place(symbol + ".below", "below", 0, picture.h / 2 + 24)})));
}

// The egg view shows the picture of each egg taken so far, whether or not it is still held.
void eggView(engine::GameMc& g) {
  // Visibility is written both ways, so an egg not yet taken is hidden explicitly instead of
  // keeping whatever state its clip had. The names e1 to e4 are those given to the children of
  // frame 55; a child that is not found is skipped.
  for (int k = 1; k <= 4; ++k)
    if (platform::DisplayObject* e = g.at("e" + std::to_string(k)))
      e->visible = engine::Data::flag("egg_taken" + std::to_string(k));
}

// The scroll shows one of its three pictures, drawn anew on every entry.
void scrollView(engine::GameMc& g) {
  std::random_device draw;  // nothing of one draw is kept for the next entry
  // Holds the playhead on this frame, so that the picture chosen below stays up.
  g.stop();
  // Both bounds are included, so the draw is 1, 2 or 3 with equal chance, matching the children s1
  // to s3.
  int snum = std::uniform_int_distribution<int>(1, 3)(draw);
  // Each child is set on every entry, which also hides the one shown last time. A draw of 2 shows
  // s2 and hides s1 and s3.
  for (int k = 1; k <= 3; ++k)
    if (platform::DisplayObject* s = g.at("s" + std::to_string(k))) s->visible = k == snum;
}

}  // namespace

// Runs while the static inside tables() is still being initialised, so nothing called from here
// may call tables(): entering that initialisation again is undefined behaviour. Anything that
// needs the finished table, such as the item pictures, belongs in addSceneSymbols().
std::vector<Scene> scenes() {
  // Scenes are appended in rising frame order, and each call below states its frame number
  // outright. Frames 48 to 54 and 57 to 60 get no scene here.
  std::vector<Scene> all = engine::openingScenes("Escape the Rooms: Level 11", 6, 12);
  using engine::makeScene;
  // Rooms 1, 2 and 3 take frames 13, 14 and 15. Each gets the whole view table along with its own
  // number, which the rows' .room refers to.
  for (int n = 1; n <= 3; ++n) all.push_back(engine::viewRoom(12 + n, n, views()));
  // Zoom 1 goes to frame 16 and zoom 31 to frame 46, which fills the range between the rooms and
  // the close-ups without a gap.
  for (auto& v : views()) all.push_back(engine::viewZoom(15 + v.zoom, v));
  all.push_back(engine::viewCloseup(47, 1, "Liquid Bowl", {childAt("zxk_139", "bowlMc")}));
  // The second argument of each childAt is the name eggView() looks up, and the first is a symbol
  // addSceneSymbols() registers. Renaming either here alone breaks that link. The eggs stand 150
  // apart.
  Scene eggs = engine::viewCloseup(55, 2, "Eggs",
                                   {childAt("Egg_e1", "e1", 115, 200), childAt("Egg_e2", "e2", 265, 200),
                                    childAt("Egg_e3", "e3", 415, 200), childAt("Egg_e4", "e4", 565, 200)});
  // The script has to be set before push_back, which stores a copy; set afterwards, it would
  // change only the local scene.
  eggs.script = eggView;
  all.push_back(eggs);
  // The three pictures are given no positions of their own, so they share one spot. scrollView()
  // keeps them from showing on top of each other by leaving a single one visible.
  Scene scroll = engine::viewCloseup(
      56, 3, "Scroll", {childAt("Scroll_s1", "s1"), childAt("Scroll_s2", "s2"), childAt("Scroll_s3", "s3")});
  scroll.script = scrollView;
  all.push_back(scroll);
  all.push_back(makeScene(61, "end", SceneKind::End, "You escaped!"));
  // The last frame, 62, has to agree with totalFrames in root.cpp.
  all.push_back(makeScene(62, "cong", SceneKind::End, "Well done!"));
  return all;
}

// Registers the symbols that scenes() refers to by name: the painting's clue, Egg_e1 to Egg_e4 and
// Scroll_s1 to Scroll_s3. It reads tables().items, so it can only run once the table is complete,
// never from inside its initialiser.
void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  engine::addViewButtons(lib, views(), tables().items);
  // The clue prints the constant itself, so a changed code shows up on the painting without an
  // edit here.
  lib.add("Clue_painting",
          engine::stillShape(
              pictured(clue(340, 170, "Painting safe", {engine::codeText(kPaintingSafeCode)}), P::Painting)));
  // Each egg tells one dial of the egg box; the scroll shows one of three pictures.
  for (std::size_t k = 0; k < kEggs.size(); ++k) {
    // The picture comes from the egg's own row in the item table, so the close-up keeps the look
    // of the item.
    Look egg = engine::itemPicture(engine::itemOf(tables().items, kEggs[k]), 110);
    // Set before pictureCard(), which works out the positions of both text lines from this height.
    egg.h = 140;
    // Dials count from 1 and the arrays from 0: k = 0 makes Egg_e1, which reads "dial 1:" and the
    // first number of kEggBoxCode. The order of kEggs thus decides which egg tells which dial, and
    // the code needs a number for each egg.
    std::string dial = std::to_string(k + 1);
    pictureCard(lib, "Egg_e" + dial, egg, "Egg box", "dial " + dial + ": " + std::to_string(kEggBoxCode[k]));
  }
  // The order fixes the numbering: s1 is the star, s2 the heart and s3 the crown. A fourth picture
  // would also need a child on frame 56 and wider bounds in scrollView().
  const std::pair<const char*, P> pictures[] = {
      {"A star", P::Star}, {"A heart", P::Heart}, {"A crown", P::Crown}};
  for (int k = 1; k <= 3; ++k)
    pictureCard(lib, "Scroll_s" + std::to_string(k),
                engine::panelPicture(200, 200, "", pictures[k - 1].second), "The scroll shows",
                pictures[k - 1].first);
}

}  // namespace level11
