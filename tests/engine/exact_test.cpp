// Item sets whose items each have their own zone, met in drawn pixels, and
// an exit that opens by itself, holding the input lock from the moment it is made.
#include "engine/hit_test.h"
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

const LevelTables& exactTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.totalFrames = 20;
    l.scenes = {sceneRow(1, "start", SceneKind::Title),
                sceneRow(6, "inst", SceneKind::Instructions),
                sceneRow(11, "game", SceneKind::SetUp),
                sceneRow(12, "main1", SceneKind::Room, {{"Doll", "doll", 300, 220}}),
                sceneRow(13, "main2", SceneKind::Room, {{"Door", "door", 300, 220}}),
                sceneRow(20, "end", SceneKind::End)};
    l.rooms = {"main1", "main2"};
    l.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    for (int k = 0; k <= 2; ++k)
      l.items.push_back({k ? "Dress" : "", k ? "taken" + std::to_string(k) : "", "",
                         pictured(item("Dress", 0x336699, 0, 80, {.centred = false}), Picture::Dress)});
    UseRule set;
    set.items = {"i1", "i2"};
    set.scene = "main1";
    set.target = "doll";
    set.hit = "";
    set.effect = Effect::Set;
    set.slots = {"d1", "d2"};
    set.counterFlags = "dress";
    set.complete = "dressed";
    set.showPart = true;
    set.needs = {"seen"};
    set.hits = {"z1", "z2"};
    set.exact = true;
    l.rules = {set};
    l.flags = {{"taken1"}, {"taken2"}, {"dress1"}, {"dress2"}, {"dressed"}, {"seen"}, {"go"}};
    return l;
  }();
  return t;
}

std::shared_ptr<Library> exactLibrary() {
  auto lib = std::make_shared<Library>();
  lib->add("Zone", engine::stillShape(shape(40, 40, 0xAA3355)));
  lib->add("PartA", engine::stillShape(label(30, 30, "A")));
  lib->add("PartB", engine::stillShape(label(30, 30, "B")));
  PropArt doll;
  doll.look = panel(360, 300, "doll", {}, kPanelFace);
  doll.extra = {place("Zone", "z1", -80, -60, 1, 1, 1), place("Zone", "z2", 80, -60, 1, 1, 1)};
  addItemSet(*lib, "Doll",
             {.letter = 'd',
              .partSymbol = "PartA",
              .partSymbols = {"PartA", "PartB"},
              .parts = {{-80, 80}, {80, 80}},
              .partFlags = "dress",
              .complete = "dressed",
              .release = 3,
              .rest = 4,
              .hit = {-10, -10, 1, 1}},
             doll);
  PropArt door;
  door.look = panel(120, 120, "door", {}, kPanelFace);
  addOneShot(*lib, "Door", {.trigger = "go", .rest = 6, .exit = true}, door);
  addEngineSymbols(*lib, exactTables(), [] { return make<GameMc>(exactTables()); });
  return lib;
}

class ExactTest : public EngineTest {
 protected:
  GameMc& play() { return playLibrary(exactLibrary()); }
  // Drags item `n` so that its holder moves by (dx, dy) in stage units.
  void dropBy(int n, double dx, double dy) {
    containermc* h = game().holderOf("i" + std::to_string(n));
    ASSERT_NE(h, nullptr);
    Point from = h->bounds().centre();
    stage().pointerMove(from.x, from.y);
    stage().pointerDown(from.x, from.y);
    stage().pointerMove(from.x + dx, from.y + dy);
    stage().pointerUp(from.x + dx, from.y + dy);
  }
};

TEST_F(ExactTest, EachItemFitsOnlyItsOwnZoneOnceItsFlagsAreSet) {
  struct Case {
    int item;
    const char* zone;
    bool seen, taken;
  };
  const Case cases[] = {
      {1, "doll.z1", true, true},    // right on its zone
      {2, "doll.z2", true, true},    //
      {1, "doll.z2", true, false},   // the other item's zone
      {2, "doll.z1", true, false},   //
      {1, "doll.z1", false, false},  // a needed flag unset
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " on " + c.zone);
    GameMc& g = play();
    if (c.seen) g.storeFlag("seen");
    pick(c.item);
    drop(c.item, c.zone);
    EXPECT_EQ(Data::flag("dress" + std::to_string(c.item)), c.taken);
    EXPECT_EQ(g.at("doll.d" + std::to_string(c.item))->visible, c.taken);
    EXPECT_EQ(shownItems(), c.taken ? std::vector<int>{} : std::vector<int>{c.item});
  }
}

TEST_F(ExactTest, BoxesThatMeetWithoutDrawnPixelsMissAndOnePixelHits) {
  GameMc& g = play();
  g.storeFlag("seen");
  pick(1);
  containermc* h = g.holderOf("i1");
  DisplayObject* zone = g.at("doll.z1");
  ASSERT_NE(h, nullptr);
  ASSERT_NE(zone, nullptr);
  // Coming down on the zone's top corner from the upper left: the holder's
  // box meets it before the dress's drawn pixels do.
  Rect home = h->bounds(), z = zone->bounds();
  double dx0 = z.x - (home.x + home.w) + 1, dy0 = z.y - (home.y + home.h) + 1;
  int touch = -1;
  for (int step = 0; step < 60 && touch < 0; ++step) {
    double dx = dx0 + step, dy = dy0 + step;
    h->x += dx, h->y += dy;  // where the drop below leaves it
    bool pixels = HitTest::complexHitTestObject(*zone, *h);
    h->x -= dx, h->y -= dy;
    if (pixels) touch = step;
  }
  ASSERT_GT(touch, 0);
  // One step short: the boxes overlap, the pixels do not; the dress springs back.
  dropBy(1, dx0 + touch - 1, dy0 + touch - 1);
  EXPECT_FALSE(Data::flag("dress1"));
  EXPECT_EQ(shownItems(), std::vector<int>{1});
  // Touching by a pixel: taken.
  dropBy(1, dx0 + touch, dy0 + touch);
  EXPECT_TRUE(Data::flag("dress1"));
}

TEST_F(ExactTest, ASelfOpeningExitHoldsTheLockFromItsFirstFrameToTheEnd) {
  for (bool go : {false, true}) {
    SCOPED_TRACE(go);
    GameMc& g = play();
    if (go) g.storeFlag("go");
    g.goScene("main2");
    EXPECT_EQ(Data::locked(), go);
    advance(300);
    EXPECT_EQ(Data::locked(), go);
    advance(1500);
    EXPECT_EQ(g.currentLabel(), go ? "end" : "main2");
  }
}

}  // namespace
}  // namespace enginetest
