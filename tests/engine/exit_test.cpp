// Exits that end on the score scene their row names: "end", which the shell
// counts, or "cong", which it does not; the input lock held to the end; with
// the tap effect, gameEnd set at the exit's tap or as the end's first step.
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

// The same with the tap effect on; `atTap`: the exit's tap sets gameEnd.
const LevelTables& sparkTables(bool atTap) {
  static const auto withSpark = [](bool tap) {
    LevelTables l = congTables();
    l.tapEffect.on = true;
    l.tapEffect.gameEndAtTap = tap;
    return l;
  };
  static const LevelTables endStep = withSpark(false), tapStep = withSpark(true);
  return atTap ? tapStep : endStep;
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
  // The first room's target as an exit of the tap-effect level: a door that
  // takes item 3 and keeps the lock (level 9's stand), or an openable tapped
  // open (level 11's way out); both end on "cong".
  GameMc& playSparkExit(bool openable, bool atTap) {
    auto lib = miniLibrary();
    PropArt box;
    box.look = panel(120, 120, "exit", {}, kPanelFace);
    if (openable)
      addOpenable(*lib, "Target1", {.flag = "used3", .release = 5, .rest = 6, .endScene = "cong"}, box);
    else
      addTarget(*lib, "Target1",
                {.flag = "used3", .rest = 6, .exit = true, .endScene = "cong", .holdLock = true}, box);
    const LevelTables& t = sparkTables(atTap);
    addEngineSymbols(*lib, t, [&t] { return make<GameMc>(t); });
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

TEST_F(ExitTest, GameEndIsSetAtTheExitsTapOrAsTheFirstStepOfTheEnd) {
  struct Case {
    const char* name;
    bool openable, atTap;
    bool shownOpen;     // the exit's flag is set before it is shown: it ends with no tap
    bool beforeTheEnd;  // gameEnd right after the tap or the drop
    bool atTheEnd;      // gameEnd on the score scene
  };
  const Case cases[] = {
      {"door, end step", false, false, false, false, true},
      {"openable, end step", true, false, false, false, true},
      {"openable, at the tap", true, true, false, true, true},
      {"openable shown open, end step", true, false, true, false, true},
      // No tap: the end does not set it either.
      {"openable shown open, at the tap", true, true, true, false, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameMc& g = playSparkExit(c.openable, c.atTap);
    EXPECT_FALSE(g.gameEnd);
    if (c.shownOpen) {
      Data::set("used3", true);
      g.goScene("main2");
      g.goScene("main1");
    } else if (c.openable) {
      tap(g.at("tgt.mc"));
    } else {
      pick(3);
      drop(3, "tgt");
    }
    EXPECT_EQ(g.gameEnd, c.beforeTheEnd);
    advance(200);  // the rest frame
    EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), 6);
    EXPECT_EQ(g.gameEnd, c.beforeTheEnd);
    advance(600);
    EXPECT_EQ(g.currentLabel(), "cong");
    EXPECT_EQ(g.gameEnd, c.atTheEnd);
  }
}

}  // namespace
}  // namespace enginetest
