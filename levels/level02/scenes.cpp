// Level 2's scene table. Zoom frame F (20..53) carries "zoom" + (F - 19);
// zoom1..zoom26 have a button in the room their back arrow returns to, and
// zoom27..zoom34 have none and hold nothing. Close-ups are frames 58..63.
#include "engine/format.h"
#include "engine/props/kinds.h"
#include "engine/scene_labels.h"
#include "engine/symbols.h"
#include "engine/views.h"
#include "levels/level02/level02.h"
#include "platform/symbols.h"

namespace level02 {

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

const std::vector<View>& views() {
  static const std::vector<View> rows = {
      {1, 1, "Small drawer", P::Drawer, {childAt("draww_36", "drawer")}},
      {2, 1, "Cabinet", P::Cabinet, {childAt("drawercopy8_149", "cabinet")}},
      {3, 1, "Hand on the wall", P::Hand, {childAt("dt_255", "handMc")}},
      {4, 2, "Table", P::Table, {pickupChild(kSyringe)}, kSyringe},
      {5, 3, "Chest", P::Chest, {childAt("bm_41", "chest")}},
      {6, 3, "Three-dial lock", P::Padlock, {childAt("drawercopy2_151", "lock3")}},
      {7, 1, "Shelf", P::Shelf, {pickupChild(kLighter)}, kLighter},
      {8, 2, "Four-dial box", P::Box, {childAt("draedhcopy_11", "lock2")}},
      {9, 1, "Five-dial box", P::Safe, {childAt("_sadm__copy_257", "lock1")}},
      {10,
       2,
       "Coin box",
       P::Box,
       {childAt("Symbol3copy3_248", "cmc", engine::kViewMidX - 70), pickupChild(kZipOpener, 560, 330)},
       kZipOpener},
      {11, 3, "Sofa", P::Sofa, {pickupChild(kHandBag)}, kHandBag},
      {12, 3, "Wall safe", P::Safe, {childAt("scm_24", "lock4")}},
      {13, 2, "Painting", P::Painting, {childAt("Clue_dial1", "clue")}, 0, "clue1"},
      {14, 1, "Poster", P::Poster, {childAt("Clue_dial2", "clue")}, 0, "clue2"},
      {15, 3, "Clock", P::Clock, {childAt("Clue_dial3", "clue")}, 0, "clue3"},
      {16, 2, "Cage", P::Cage, {childAt("sdd_236", "cageMc")}},
      {17, 1, "Three-dial drawer", P::Drawer, {childAt("drawercopy_216", "lock5")}},
      {18, 3, "Covered box", P::Hatch, {childAt("tjdry_280", "lock6")}},
      {19, 1, "Window", P::Window, {decor()}},
      {20, 3, "Cupboard", P::Cupboard, {pickupChild(kCup)}, kCup},
      {21, 1, "Chair", P::Chair, {pickupChild(kCloth)}, kCloth},
      {22, 2, "Laptop stand", P::Laptop, {childAt("lap_top_361", "laptop")}},
      {23, 3, "Button panel", P::Keypad, {childAt("dds_314", "puzzleMc")}},
      {24, 1, "Desk", P::Desk, {pickupChild(kLaptop)}, kLaptop},
      {25, 3, "Four-dial chest", P::Chest, {childAt("Symbol3copy2_240", "lock9")}},
      {26,
       1,
       "Floor board",
       P::Board,
       {childAt("rae_225", "puzzleMc2"), childAt("Clue_chest", "clue", 105, 95)},
       0,
       "clue_seen9"},
  };
  return rows;
}

Scene roomScene(int n) {
  Scene s = engine::viewRoom(16 + n, n, views());
  if (n == 2) s.children.push_back(childAt("bhghb_222", "exitdoor", 590, 230));
  return s;
}

Scene closeup(int n, const std::string& caption, std::vector<Child> children, const std::string& clue = "") {
  return engine::viewCloseup(57 + n, n, caption, std::move(children), clue);
}

}  // namespace

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  all.push_back(makeScene(1, "start", SceneKind::Title, "Escape the Rooms: Level 2"));
  all.push_back(makeScene(6, "inst", SceneKind::Instructions, "How to play"));
  all.push_back(makeScene(16, "game", SceneKind::SetUp, "Getting ready..."));
  for (int n = 1; n <= 3; ++n) all.push_back(roomScene(n));
  for (auto& v : views()) all.push_back(engine::viewZoom(19 + v.zoom, v));
  // Views without a button hold nothing; their back arrow goes to the room of the table.
  for (int f = 46; f <= 53; ++f) {
    int back = f == 47 ? 2 : f == 48 ? 1 : 3;
    Scene s = makeScene(f, zoomLabel(f - 19), SceneKind::Zoom, "Nothing here", {decor()});
    s.room = roomLabel(back);
    all.push_back(s);
  }
  all.push_back(closeup(1, "SIM Card", {childAt("RAEWhtcopy_345", "simMc")}));
  all.push_back(closeup(2, "Hand Bag", {childAt("t_245", "purseMc")}));
  all.push_back(closeup(3, "Clue Paper", {childAt("Clue_iner3", "clue")}, "clue_seen4"));
  all.push_back(closeup(4, "Cup", {childAt("ydmut_357", "cupMc")}));
  all.push_back(closeup(5, "Cluepaper", {childAt("Clue_iner5", "clue")}, "clue_seen7"));
  all.push_back(closeup(6, "Laptop", {childAt("Clue_iner6", "clue")}));
  all.push_back(makeScene(65, "end", SceneKind::End, "You escaped!"));
  return all;
}

void addSceneSymbols(platform::Library& lib) {
  using namespace platform;
  engine::addViewButtons(lib, views(), tables().items);
  lib.add("Decor", shapeSymbol(label(360, 60, "Nothing useful here.", 20)));
  // The clue views and the clue items' close-ups.
  struct Card {
    const char* symbol;
    const char* caption;
    std::vector<std::string> lines;
  };
  const Card cards[] = {
      {"Clue_dial1", "Three-dial lock", {engine::dialText(kThreeDialCode, 1)}},
      {"Clue_dial2", "Three-dial lock", {engine::dialText(kThreeDialCode, 2)}},
      {"Clue_dial3", "Three-dial lock", {engine::dialText(kThreeDialCode, 3)}},
      {"Clue_iner3", "Wall safe", {engine::codeText(kWallSafeCode)}},
      {"Clue_iner5", "Laptop", {engine::codeText(kLaptopPassword)}},
      {"Clue_iner6", "On the screen: the button panel", {engine::codeText(kButtonPanelCode)}},
  };
  for (auto& c : cards) {
    lib.add(c.symbol, engine::stillShape(pictured(clue(340, 170, c.caption, c.lines), P::Note)));
  }
  lib.add("Clue_chest", engine::stillShape(pictured(
                            clue(180, 70, "Four-dial chest", {engine::codeText(kChestCode)}), P::Note)));
}

}  // namespace level02
