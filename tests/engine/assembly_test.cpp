// Kinds of the fresh-start levels and their options: the assembly that shows a
// part per item taken and offers the joined item, an item set whose second
// stage is a swap panel that answers presses at once and marks nothing, a
// one-shot whose played flag is set on its release frame, and an openable
// whose open frame sets a clue without storing it.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class PartKinds : public EngineTest {
 protected:
  void TearDown() override {
    Data::resets();
    EngineTest::TearDown();
  }
  static PropArt box() {
    PropArt a;
    a.look = panel(200, 160, "box", {}, kPanelFace);
    return a;
  }
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
  bool shown(const std::string& path) {
    DisplayObject* d = game().at(path);
    return d && d->visible;
  }
  void press(const std::string& path) {
    Point p = game().at(path)->bounds().centre();
    stage().pointerMove(p.x, p.y);
    stage().pointerDown(p.x, p.y);
  }
  void release() { stage().pointerUp(0, 0); }
};

TEST_F(PartKinds, AnAssemblyShowsEachTakenPartAndOffersTheJoinedItemOnce) {
  struct Case {
    std::vector<const char*> taken;
    int frame;
    bool c1, c2, offered;
  };
  const Case cases[] = {
      {{}, 1, false, false, false},
      {{"taken2"}, 1, false, true, false},
      {{"taken1", "taken2"}, 2, true, true, true},
      {{"taken1", "taken2", "taken3"}, 2, true, true, false},  // the joined item taken already
  };
  for (auto& c : cases) {
    auto lib = miniLibrary();
    lib->add("Part", stillShape(shape(30, 30, 0x336699)));
    addAssembly(*lib, "Target1",
                {.flags = {"taken1", "taken2"},
                 .partSymbols = {"Part", "Part"},
                 .parts = {{-30, 0}, {30, 0}},
                 .item = 3,
                 .itemFlag = "taken3"},
                box());
    GameMc& g = playLibrary(lib);
    for (const char* f : c.taken) Data::set(f, true);
    g.goScene("main2");
    g.goScene("main1");
    EXPECT_EQ(frameOf("tgt"), c.frame) << c.taken.size();
    if (c.frame == 1) {
      EXPECT_EQ(shown("tgt.c1"), c.c1);
      EXPECT_EQ(shown("tgt.c2"), c.c2);
    }
    if (c.frame == 2) {
      EXPECT_EQ(shown("tgt.ob"), c.offered);
    }
    if (!c.offered) continue;
    tap(g.at("tgt.ob"));
    tap(g.at("tgt.ob"));
    advance(800);
    EXPECT_TRUE(Data::flag("taken3"));
    EXPECT_EQ(record().get("taken3"), Json(true));
    EXPECT_FALSE(shown("tgt.ob"));
    EXPECT_FALSE(Data::locked());
  }
}

// Frame 1 shows the parts that are in; the full set's frame 2 is a swap panel
// whose second press exchanges at once, without a mark, a tile pressed twice
// swapping with itself; solved, it opens 200 ms later.
TEST_F(PartKinds, AnItemSetWhoseSecondStageIsASwapPanel) {
  auto lib = miniLibrary();
  lib->add("Part", stillShape(shape(30, 30, 0x336699)));
  PropArt art = box();
  WaitRow slots{.flag = "allcoins", .marks = {{"c1", "coin1"}, {"c2", "coin2"}}};
  for (const char* c : {"c1", "c2"})
    art.extra.push_back(place("Part", c, c[1] == '1' ? -40 : 40, -50, 1, 2, 3));
  TileSwapRow tiles{.letter = 'D',
                    .start = {1, 2, 3},
                    .goal = {3, 2, 1},
                    .faces = {Picture::Gem, Picture::Heart, Picture::Ring},
                    .mark = TileMark::None,
                    .onPress = true,
                    .pauseMs = 0,
                    .sameTwiceSwaps = true,
                    .click = false,
                    .tileFrame = 2,
                    .openDelayMs = 200,
                    .storeSolved = false,
                    .solved = "solved3",
                    .release = 5,
                    .rest = 6,
                    .tileSize = 40};
  addStages(*lib, "Target1", {.stages = {{1, 1, slots}, {2, 6, tiles}}, .labels = {{1, "s1"}}}, art);
  GameMc& g = playLibrary(lib);
  Data::set("coin2", true);
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_EQ(frameOf("tgt"), 1);
  EXPECT_FALSE(shown("tgt.c1"));
  EXPECT_TRUE(shown("tgt.c2"));
  Data::set("coin1", true);
  Data::set("allcoins", true);
  g.goScene("main2");
  g.goScene("main1");
  ASSERT_EQ(frameOf("tgt"), 2);
  EXPECT_TRUE(shown("tgt.c1"));
  auto faces = [&] {
    std::vector<int> f;
    for (const char* t : {"tgt.D1", "tgt.D2", "tgt.D3"}) f.push_back(frameOf(t));
    return f;
  };
  press("tgt.D2");
  release();
  EXPECT_FALSE(game().as<Clip>("tgt.D2")->glow.has_value());
  EXPECT_EQ(game().at("tgt.D2")->alpha, 1);
  press("tgt.D2");
  release();
  EXPECT_EQ(faces(), (std::vector<int>{1, 2, 3}));
  press("tgt.D1");
  press("tgt.D3");  // no pause: exchanged on the press itself
  EXPECT_EQ(faces(), (std::vector<int>{3, 2, 1}));
  release();
  EXPECT_TRUE(Data::flag("solved3"));
  EXPECT_FALSE(record().has("solved3"));
  advance(150);
  EXPECT_EQ(frameOf("tgt"), 2);
  advance(300);
  EXPECT_EQ(frameOf("tgt"), 6);
  EXPECT_FALSE(Data::locked());
}

// A one-shot that records its played flag as it lets go, without writing it:
// shown again before its release it would play again, after it stands open.
TEST_F(PartKinds, AOneShotSetsItsPlayedFlagUnstoredOnItsReleaseFrame) {
  auto lib = miniLibrary();
  addOneShot(*lib, "Target1",
             {.played = "solved2", .trigger = "gate", .release = 4, .rest = 5, .playedAtRelease = true},
             box());
  GameMc& g = playLibrary(lib);
  Data::set("gate", true);
  g.goScene("main2");
  g.goScene("main1");
  advance(20);
  EXPECT_TRUE(Data::locked());
  EXPECT_FALSE(Data::flag("solved2"));
  advance(300);
  EXPECT_EQ(frameOf("tgt"), 5);
  EXPECT_TRUE(Data::flag("solved2"));
  EXPECT_FALSE(record().has("solved2"));
  EXPECT_FALSE(Data::locked());
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_EQ(frameOf("tgt"), 5);
  EXPECT_FALSE(Data::locked());
}

TEST_F(PartKinds, AnOpenablesOpenFrameSetsItsClueUnstoredOnEveryShowing) {
  auto lib = miniLibrary();
  addOpenable(*lib, "Target1", {.flag = "used3", .release = 4, .rest = 5, .quietTap = true, .clue = "gate"},
              box());
  GameMc& g = playLibrary(lib);
  tap(g.at("tgt.mv"));
  EXPECT_FALSE(Data::flag("gate"));
  advance(500);
  EXPECT_TRUE(Data::flag("gate"));
  EXPECT_FALSE(record().has("gate"));
  EXPECT_FALSE(record().has("used3"));
  Data::set("gate", false);
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_EQ(frameOf("tgt"), 5);
  EXPECT_TRUE(Data::flag("gate"));
}

}  // namespace
}  // namespace enginetest
