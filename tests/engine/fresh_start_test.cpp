// The kinds the fresh-start levels add (its title and record are in
// fresh_form_test.cpp): wheels that wrap, a mirror of what is still there, a
// clue reveal stored or not, an exit on "cong".
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class FreshStart : public EngineTest {
 protected:
  GameMc& playWith(const std::function<void(Library&)>& add) {
    auto lib = miniLibrary();
    add(*lib);
    return playLibrary(lib);
  }
  static PropArt box() {
    PropArt a;
    a.look = panel(120, 120, "box", {}, kPanelFace);
    return a;
  }
};

TEST_F(FreshStart, AWrappingWheelStepsFromItsLastFaceBackToTheFirst) {
  for (bool wrap : {false, true}) {
    GameMc& g = playWith([wrap](Library& lib) {
      addDialLock(lib, "Lock2",
                  {.letter = 'L',
                   .targets = {1, 2},
                   .dialFrames = 9,
                   .solved = "solved1",
                   .release = 4,
                   .rest = 5,
                   .silent = true,
                   .wrap = wrap},
                  box());
    });
    g.goScene("zoom1");
    for (int k = 0; k < 8; ++k) tap(g.at("lock.L1"));
    EXPECT_EQ(g.as<Clip>("lock.L1")->currentFrame(), 9);
    tap(g.at("lock.L1"));
    EXPECT_EQ(g.as<Clip>("lock.L1")->currentFrame(), wrap ? 1 : 9);
    // Only the wrapped wheel can come back to its target of 1.
    tap(g.at("lock.L2"));
    EXPECT_EQ(Data::flag("solved1"), wrap);
  }
}

// The whole clip, or only its picture child `ob` while the clip stays.
TEST_F(FreshStart, AMirrorOfWhatIsThereHidesOnceTaken) {
  for (std::string child : {"", "ob"})
    for (bool taken : {false, true}) {
      SCOPED_TRACE(child + (taken ? " taken" : ""));
      GameMc& g = playWith([child](Library& lib) {
        addMirror(lib, "Tool1", {.flag = "taken5", .whileUnset = true, .child = child}, box());
      });
      if (taken) g.storeFlag("taken5");
      g.goScene("main2");
      g.goScene("main1");
      DisplayObject* picture = g.at(child.empty() ? "tool" : "tool." + child);
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->visible, !taken);
      EXPECT_TRUE(child.empty() || g.at("tool")->visible);
    }
}

TEST_F(FreshStart, ATargetsLastFrameSetsItsClueStoredOrNot) {
  for (bool stored : {true, false}) {
    record().clear();
    GameMc& g = playWith([stored](Library& lib) {
      addTarget(lib, "Target1",
                {.flag = "used3", .release = 5, .rest = 6, .clue = "gate", .clueStored = stored}, box());
    });
    g.storeFlag("used3");
    g.goScene("main2");
    g.goScene("main1");
    EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), 6);
    EXPECT_TRUE(Data::flag("gate"));
    EXPECT_EQ(record().has("gate"), stored);
  }
}

TEST_F(FreshStart, AFinaleEndsOnItsOwnScoreSceneWithTheRecordCleared) {
  GameMc& g = playWith([](Library& lib) {
    addOneShot(lib, "Tool1", {.trigger = "used4", .rest = 6, .exit = true, .endScene = "end"}, box());
  });
  g.storeFlag("used4");
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_TRUE(Data::locked());
  advance(400);  // frames 2 to 6, the lock held to the end
  EXPECT_TRUE(Data::locked());
  EXPECT_TRUE(record().has("used4"));
  advance(600);
  EXPECT_EQ(g.currentLabel(), "end");
  EXPECT_FALSE(Data::locked());
  EXPECT_FALSE(record().has("used4"));
}

}  // namespace
}  // namespace enginetest
