// Level 11's scene table. Zoom frame F (16..46) carries "zoom" + (F - 15);
// zoom1..zoom30 have a button in the room their back arrow returns to, and
// zoom31, the way out, opens only from the opened egg box in zoom27. The
// bowl's close-up "iner1" is frame 47, the eggs' "iner2" 55, the scroll's
// "iner3" 56; "end" is frame 61 and "cong" 62.
#include <random>

#include "engine/props/kinds.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level11/level11.h"
#include "platform/symbols.h"

namespace level11 {

using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using View = engine::ZoomView;

using engine::childAt;
using engine::pickupChild;

constexpr int kExitView = 31;

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      {1, 1, "Small box", P::Toolbox, {childAt("ssrkrsy_166", "gembox")}},
      {2, 1, "Weights safe", P::Safe, {childAt("egaejr_129", "lock1")}},
      {3, 1, "Scales", P::Scales, {childAt("sjurst_25", "wmc", kMidX - 60), pickupChild(1, 570, 330)}, 1},
      {4, 3, "Floor", P::Rug, {pickupChild(2)}, 2},
      {5, 1, "Seed safe", P::Safe, {childAt("a5e_31", "lock2")}},
      {6, 2, "Cupboard", P::Cupboard, {childAt("xzch_154", "cupboard")}},
      {7, 1, "Lever A", P::Lever, {childAt("ajt_35", "lever1")}},
      {8, 1, "Shelf", P::Shelf, {pickupChild(4)}, 4},
      {9, 2, "Table", P::Table, {pickupChild(5)}, 5},
      {10, 3, "Lever B", P::Lever, {childAt("sjrst_39", "lever2")}},
      {11, 2, "Desk", P::Desk, {pickupChild(7)}, 7},
      {12, 3, "Lever C", P::Lever, {childAt("aehej_147", "lever3")}},
      {13, 1, "Painting", P::Painting, {childAt("Clue_painting", "clue")}, 0, "clue_seen4"},
      {14, 2, "Lever D", P::Lever, {childAt("ejrt_169", "lever4")}},
      {15, 2, "Chair", P::Chair, {pickupChild(10)}, 10},
      {16, 3, "Sofa", P::Sofa, {pickupChild(11)}, 11},
      {17, 3, "Coin chest", P::Chest, {childAt("_6071935282copy_120", "chestMc")}},
      {18, 3, "Lever box", P::Box, {childAt("_6071935282copy2_150", "lock3")}},
      {19, 2, "Vase", P::Vase, {childAt("aejsj_174", "vase")}},
      {20, 1, "Bowl box", P::Box, {childAt("rhaerjet_167", "lock4")}},
      {21, 2, "Painting safe", P::Safe, {childAt("jsdtk_145", "lock5")}},
      {22, 3, "Flower pot", P::FlowerPot, {childAt("haet_42", "potMc")}},
      {23, 2, "Pot box", P::Box, {childAt("jsdtkcopy_179", "lock6")}},
      {24, 1, "Letter box", P::Cabinet, {childAt("jsdtkcopy2_51", "lock7")}},
      {25, 3, "Paper holder", P::Hatch, {childAt("_6071935282copy3_175", "cmc")}},
      {26, 2, "Bookcase", P::Bookcase, {pickupChild(17)}, 17},
      {27, 3, "Egg box", P::Crate, {childAt("zxcszcszczsc_156", "lock8")}},
      {28,
       1,
       "Switches",
       P::Switch,
       {childAt("asecopy4_185", "switch1", 130), childAt("asecopy_187", "switch2", 270),
        childAt("asecopy2_192", "switch3", 410), childAt("asecopy3_198", "switch4", 550)}},
      {29, 3, "Basket", P::Basket, {pickupChild(19)}, 19},
      {30, 2, "Cabinet", P::Cabinet, {pickupChild(20)}, 20},
      {kExitView, 3, "The way out", P::Door, {childAt("script_Exit_01_200", "exit")}, 0, "", false},
  };
  return rows;
}

// A picture with a line above it and a line below it.
void pictureCard(platform::Library& lib, const std::string& symbol, const platform::Look& picture,
                 const std::string& above, const std::string& below) {
  using namespace platform;
  lib.add(symbol + ".above", engine::stillShape(label(picture.w + 60, 30, above, 16)));
  lib.add(symbol + ".below", engine::stillShape(label(picture.w + 60, 36, below, 22)));
  lib.add(symbol, clipSymbol(picture, frames(1, {place(symbol + ".above", "above", 0, -picture.h / 2 - 20),
                                                 place(symbol + ".below", "below", 0, picture.h / 2 + 24)})));
}

// The egg view shows the picture of each egg taken so far, whether or not it is still held.
void eggView(engine::GameMc& g) {
  for (int k = 1; k <= 4; ++k)
    if (platform::DisplayObject* e = g.at("e" + std::to_string(k)))
      e->visible = engine::Data::flag("egg_taken" + std::to_string(k));
}

// The scroll shows one of its three pictures, drawn anew on every entry.
void scrollView(engine::GameMc& g) {
  std::random_device draw;  // nothing of one draw is kept for the next entry
  g.stop();
  int snum = std::uniform_int_distribution<int>(1, 3)(draw);
  for (int k = 1; k <= 3; ++k)
    if (platform::DisplayObject* s = g.at("s" + std::to_string(k))) s->visible = k == snum;
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  using engine::makeScene;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 11"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(12, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) all.push_back(engine::viewRoom(12 + n, n, views()));
  for (auto& v : views()) all.push_back(engine::viewZoom(15 + v.zoom, v));
  all.push_back(engine::viewCloseup(47, 1, "Liquid Bowl", {childAt("zxk_139", "bowlMc")}));
  Scene eggs = engine::viewCloseup(55, 2, "Eggs",
                                   {childAt("Egg_e1", "e1", 115, 200), childAt("Egg_e2", "e2", 265, 200),
                                    childAt("Egg_e3", "e3", 415, 200), childAt("Egg_e4", "e4", 565, 200)});
  eggs.script = eggView;
  all.push_back(eggs);
  Scene scroll = engine::viewCloseup(
      56, 3, "Scroll", {childAt("Scroll_s1", "s1"), childAt("Scroll_s2", "s2"), childAt("Scroll_s3", "s3")});
  scroll.script = scrollView;
  all.push_back(scroll);
  all.push_back(makeScene(61, "end", SceneKind::End, "You escaped!"));
  all.push_back(makeScene(62, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  engine::addViewButtons(lib, views(), tables().items);
  lib.add("Clue_painting",
          engine::stillShape(pictured(clue(340, 170, "Painting safe", {"3 5 4 2"}), P::Painting)));
  // Each egg tells one dial of the egg box; the scroll shows one of three pictures.
  const std::pair<int, const char*> eggs[] = {{16, "2"}, {18, "4"}, {19, "1"}, {20, "3"}};
  for (int k = 1; k <= 4; ++k) {
    auto [item, digit] = eggs[k - 1];
    Look egg = engine::itemPicture(tables().items[static_cast<std::size_t>(item)], 110);
    egg.h = 140;
    pictureCard(lib, "Egg_e" + std::to_string(k), egg, "Egg box", "dial " + std::to_string(k) + ": " + digit);
  }
  const std::pair<const char*, P> pictures[] = {
      {"A star", P::Star}, {"A heart", P::Heart}, {"A crown", P::Crown}};
  for (int k = 1; k <= 3; ++k)
    pictureCard(lib, "Scroll_s" + std::to_string(k),
                engine::panelPicture(200, 200, "", pictures[k - 1].second), "The scroll shows",
                pictures[k - 1].first);
}

}  // namespace level11
