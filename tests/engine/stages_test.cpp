// Kinds that follow one another on one clip's timeline: dials, then a stop
// that waits for a flag, then tiles, each on its own frames.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

const LevelTables& stageTables() {
  static const LevelTables l = [] {
    LevelTables t;
    t.totalFrames = 20;
    t.scenes = {sceneRow(1, "start", SceneKind::Title),
                sceneRow(6, "inst", SceneKind::Instructions),
                sceneRow(11, "game", SceneKind::SetUp),
                sceneRow(12, "main1", SceneKind::Room, {{"Box", "box", 300, 220}}),
                sceneRow(13, "main2", SceneKind::Room),
                sceneRow(20, "end", SceneKind::End)};
    t.rooms = {"main1", "main2"};
    t.sounds = {{"click", Voice::Click}};
    for (int k = 0; k <= 2; ++k)
      t.items.push_back({k ? "Thing" : "", k ? "taken" + std::to_string(k) : "", "",
                         item("Thing", 0x336699, 0, 80, {.centred = false})});
    t.flags = {{"taken1"}, {"taken2"}, {"dialsDone"}, {"filled"}, {"tilesDone"}, {"seen"}};
    return t;
  }();
  return l;
}

std::shared_ptr<Library> stageLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(300, 240, "box", {}, kPanelFace);
  // Dials on 1..3 (the opening plays 2..3), the wait on 4, the tiles on 5..8.
  DialLockRow dials{.targets = {2, 1}, .solved = "dialsDone", .release = 3, .rest = 4};
  TileSwapRow tiles{.start = {1, 2},
                    .goal = {2, 1},
                    .faces = {Picture::Star, Picture::Heart},
                    .gates = {"seen"},
                    .armOnlyWithGates = true,
                    .tileFrame = 5,
                    .solved = "tilesDone",
                    .release = 7,
                    .rest = 8,
                    .item = 2,
                    .itemFlag = "taken2"};
  addStages(*lib, "Box",
            {.stages = {{1, 3, dials}, {4, 4, WaitRow{"filled"}}, {5, 8, tiles}},
             .labels = {{4, "a2"}, {5, "a3"}},
             .done = "tilesDone"},
            box);
  addEngineSymbols(*lib, stageTables(), [] { return make<GameMc>(stageTables()); });
  return lib;
}

class StagesTest : public EngineTest {
 protected:
  GameMc& play(std::vector<std::string> set = {}) {
    GameMc& g = playLibrary(stageLibrary());
    for (auto& f : set) g.storeFlag(f);
    g.goScene("main2");
    g.goScene("main1");
    return g;
  }
  Clip& box() { return *game().as<Clip>("box"); }
  bool has(const std::string& child) { return box().getChildByName(child) != nullptr; }
};

TEST_F(StagesTest, EachShowingStartsAtTheFirstStageNotDone) {
  struct Case {
    std::vector<std::string> set;
    int frame;
    bool dials, tiles;
  };
  const Case cases[] = {
      {{}, 1, true, false},
      {{"dialsDone"}, 4, false, false},
      {{"dialsDone", "filled"}, 5, false, true},
      {{"dialsDone", "filled", "tilesDone"}, 8, false, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.frame);
    play(c.set);
    EXPECT_EQ(box().currentFrame(), c.frame);
    EXPECT_EQ(has("N1"), c.dials);
    EXPECT_EQ(has("M1"), c.tiles);
  }
  // Done, the last stage offers its reward.
  EXPECT_TRUE(game().at("box.pt2")->visible);
}

TEST_F(StagesTest, TheDialsPlayIntoTheWaitAndTheTilesFollowIt) {
  GameMc& g = play({"seen"});
  tap(g.at("box.N1"));
  EXPECT_TRUE(Data::flag("dialsDone"));
  advance(1000);
  // The dial stage's rest is the wait stage's frame: it stops there, unlocked.
  EXPECT_EQ(box().currentFrame(), 4);
  EXPECT_EQ(box().currentLabel(), "a2");
  EXPECT_FALSE(Data::locked());
  EXPECT_FALSE(has("N1") || has("M1"));
  // What fills the wait plays the clip on: the tiles stand and take picks.
  g.storeFlag("filled");
  box().play();
  advance(100);
  EXPECT_EQ(box().currentFrame(), 5);
  tap(g.at("box.M1"));
  tap(g.at("box.M2"));
  advance(250);
  EXPECT_TRUE(Data::flag("tilesDone"));
  advance(1000);
  EXPECT_EQ(box().currentFrame(), 8);
  EXPECT_FALSE(Data::locked());
  EXPECT_TRUE(g.at("box.pt2")->visible);
}

}  // namespace
}  // namespace enginetest
