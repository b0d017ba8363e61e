// Exits that end on the score scene their row names: "end", which the shell
// counts, or "cong", which it does not; the input lock held to the end.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// The mini level with a second score scene, "cong".
const LevelTables& congTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    l.scenes.push_back(sceneRow(19, "cong", SceneKind::End));
    return l;
  }();
  return t;
}

class ExitTest : public EngineTest {
 protected:
  // The target in the first room becomes an exit: used3 plays it, frame 6 ends the level.
  GameMc& playExit(const std::string& endScene, bool holdLock) {
    auto lib = miniLibrary();
    PropArt box;
    box.look = panel(120, 120, "exit", {}, kPanelFace);
    addTarget(*lib, "Target1",
              {.flag = "used3",
               .release = holdLock ? 0 : 5,
               .rest = 6,
               .exit = true,
               .endScene = endScene,
               .holdLock = holdLock},
              box);
    addEngineSymbols(*lib, congTables(), [] { return make<GameMc>(congTables()); });
    return playLibrary(lib);
  }
};

TEST_F(ExitTest, TheExitEndsOnItsRowsSceneWithTheScoreAndTheLockAsTheRowSays) {
  struct Case {
    const char* scene;
    bool holdLock;
    int seconds;
    const char* score;
  };
  const Case cases[] = {
      {"end", false, 2000, "500"},
      {"cong", true, 2000, "500"},
      // No time counted scores nothing, on either scene.
      {"cong", true, 0, "0"},
      {"end", false, 0, "0"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.scene);
    GameMc& g = playExit(c.scene, c.holdLock);
    pick(3);
    drop(3, "tgt");
    EXPECT_TRUE(Data::flag("used3"));
    advance(200);  // frame 6, the rest frame, is reached
    EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), 6);
    EXPECT_EQ(Data::locked(), c.holdLock);
    g.pausevar = true;  // the clock stands still for the score
    Data::timeCount = c.seconds;
    advance(300);  // within the 500 ms after the rest frame
    EXPECT_EQ(g.currentLabel(), "main1");
    EXPECT_EQ(Data::locked(), c.holdLock);
    advance(300);
    EXPECT_EQ(g.currentLabel(), c.scene);
    EXPECT_FALSE(Data::locked());
    EXPECT_EQ(g.as<TextField>("score")->text, c.score);
    EXPECT_TRUE(record().values().empty());
  }
}

}  // namespace
}  // namespace enginetest
