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

using engine::Child;

using engine::Scene;
using engine::SceneKind;

namespace {

using P = platform::Picture;

using engine::View;

Child at(const std::string& symbol, const std::string& name, double x = kMidX, double y = kMidY) {
  return engine::childAt(symbol, name, x, y);
}
Child pickup(int item, double x = kMidX, double y = kMidY) { return engine::pickupChild(item, x, y); }

constexpr int kExitView = 31;

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      {1, 1, "Small box", P::Toolbox, {at("ssrkrsy_166", "gembox")}},
      {2, 1, "Weights safe", P::Safe, {at("egaejr_129", "lock1")}},
      {3, 1, "Scales", P::Scales, {at("sjurst_25", "wmc", kMidX - 60), pickup(1, 570, 330)}, 1},
      {4, 3, "Floor", P::Rug, {pickup(2)}, 2},
      {5, 1, "Seed safe", P::Safe, {at("a5e_31", "lock2")}},
      {6, 2, "Cupboard", P::Cupboard, {at("xzch_154", "cupboard")}},
      {7, 1, "Lever A", P::Lever, {at("ajt_35", "lever1")}},
      {8, 1, "Shelf", P::Shelf, {pickup(4)}, 4},
      {9, 2, "Table", P::Table, {pickup(5)}, 5},
      {10, 3, "Lever B", P::Lever, {at("sjrst_39", "lever2")}},
      {11, 2, "Desk", P::Desk, {pickup(7)}, 7},
      {12, 3, "Lever C", P::Lever, {at("aehej_147", "lever3")}},
      {13, 1, "Painting", P::Painting, {at("Clue_painting", "clue")}},
      {14, 2, "Lever D", P::Lever, {at("ejrt_169", "lever4")}},
      {15, 2, "Chair", P::Chair, {pickup(10)}, 10},
      {16, 3, "Sofa", P::Sofa, {pickup(11)}, 11},
      {17, 3, "Coin chest", P::Chest, {at("_6071935282copy_120", "chestMc")}},
      {18, 3, "Lever box", P::Box, {at("_6071935282copy2_150", "lock3")}},
      {19, 2, "Vase", P::Vase, {at("aejsj_174", "vase")}},
      {20, 1, "Bowl box", P::Box, {at("rhaerjet_167", "lock4")}},
      {21, 2, "Painting safe", P::Safe, {at("jsdtk_145", "lock5")}},
      {22, 3, "Flower pot", P::FlowerPot, {at("haet_42", "potMc")}},
      {23, 2, "Pot box", P::Box, {at("jsdtkcopy_179", "lock6")}},
      {24, 1, "Letter box", P::Cabinet, {at("jsdtkcopy2_51", "lock7")}},
      {25, 3, "Paper holder", P::Hatch, {at("_6071935282copy3_175", "cmc")}},
      {26, 2, "Bookcase", P::Bookcase, {pickup(17)}, 17},
      {27, 3, "Egg box", P::Crate, {at("zxcszcszczsc_156", "lock8")}},
      {28,
       1,
       "Switches",
       P::Switch,
       {at("asecopy4_185", "switch1", 130), at("asecopy_187", "switch2", 270),
        at("asecopy2_192", "switch3", 410), at("asecopy3_198", "switch4", 550)}},
      {29, 3, "Basket", P::Basket, {pickup(19)}, 19},
      {30, 2, "Cabinet", P::Cabinet, {pickup(20)}, 20},
      {kExitView, 3, "The way out", P::Door, {at("script_Exit_01_200", "exit")}, 0, false},
  };
  return rows;
}

Scene roomScene(int n) {
  Scene s = engine::roomOfViews(12 + n, n, views(), 3);
  s.storesSaved = n != 1;
  s.stores = n != 3;  // the third room records no resume point
  return s;
}

Scene zoomScene(const View& v) {
  Scene s = engine::viewScene(15 + v.zoom, v);
  if (v.zoom == 13) s.clue = "clue_seen4";
  return s;
}

Scene closeup(int frame, int n, const std::string& caption, std::vector<Child> children) {
  return engine::makeScene(frame, "iner" + std::to_string(n), SceneKind::Closeup, caption,
                           std::move(children));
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
  static std::mt19937 draw{std::random_device{}()};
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
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(zoomScene(v));
  all.push_back(closeup(47, 1, "Liquid Bowl", {at("zxk_139", "bowlMc")}));
  Scene eggs = closeup(55, 2, "Eggs",
                       {at("Egg_e1", "e1", 115, 200), at("Egg_e2", "e2", 265, 200),
                        at("Egg_e3", "e3", 415, 200), at("Egg_e4", "e4", 565, 200)});
  eggs.script = eggView;
  all.push_back(eggs);
  Scene scroll =
      closeup(56, 3, "Scroll", {at("Scroll_s1", "s1"), at("Scroll_s2", "s2"), at("Scroll_s3", "s3")});
  scroll.script = scrollView;
  all.push_back(scroll);
  all.push_back(makeScene(61, "end", SceneKind::End, "You escaped!"));
  all.push_back(makeScene(62, "cong", SceneKind::End, "Well done!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  engine::addViewSymbols(lib, views(), tables().items, 3);
  lib.add("Clue_painting",
          engine::stillShape(pictured(clue(340, 170, "Painting safe", {"3 5 4 2"}), P::Painting)));
  // Each egg tells one dial of the egg box; the scroll shows one of three pictures.
  const std::pair<int, const char*> eggs[] = {{16, "2"}, {18, "4"}, {19, "1"}, {20, "3"}};
  for (int k = 1; k <= 4; ++k) {
    auto [item, digit] = eggs[k - 1];
    Look egg = engine::itemIcon(tables().items[static_cast<std::size_t>(item)], true);
    egg.w = 110;
    egg.h = 140;
    egg.caption = "";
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
