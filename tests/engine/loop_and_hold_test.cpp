// Row options that the last fresh-start levels add: dials driven by buttons
// that wrap, a mirror without a stop, stage labels on a staged target's
// start frames and a frame that decides on a kept tool, a tile swap that
// keeps its first pick and holds after each swap, a waiting stage played by
// a rule, and a one-shot that sends the game on with the lock kept.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class LateRows : public EngineTest {
 protected:
  void TearDown() override {
    Data::resets();
    EngineTest::TearDown();
  }
  // A level afresh: no flag or record of the run before.
  GameMc& playWith(const std::function<void(Library&)>& add) {
    Data::resets();
    record().clear();
    auto lib = miniLibrary();
    add(*lib);
    return playLibrary(lib);
  }
  static PropArt box() {
    PropArt a;
    a.look = panel(120, 120, "box", {}, kPanelFace);
    return a;
  }
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
};

// Set before its gate, a combination opens nothing; once the gate is set it
// opens at the first tap that brings every dial back to its target, which a
// dial reaches again only by wrapping from its last face to its first.
TEST_F(LateRows, ACombinationSetBeforeTheGateOpensOnlyAfterAFullTurn) {
  struct Case {
    const char* name;
    char letter, display;  // the tapped parts, and the dials they turn (0: the same)
  };
  const Case cases[] = {{"dials tapped", 'L', 0}, {"buttons driving dials", 'B', 'N'}};
  for (auto& c : cases) {
    GameMc& g = playWith([&c](Library& lib) {
      addDialLock(lib, "Lock2",
                  {.letter = c.letter,
                   .targets = {4, 11},
                   .dialFrames = 12,
                   .gates = {"gate"},
                   .solved = "solved1",
                   .release = 4,
                   .rest = 5,
                   .display = c.display,
                   .silent = true,
                   .wrap = true},
                  box());
    });
    g.goScene("zoom1");
    std::string dial = std::string("lock.") + (c.display ? c.display : c.letter);
    std::string part = std::string("lock.") + c.letter;
    for (int k = 0; k < 3; ++k) tap(g.at(part + "1"));
    for (int k = 0; k < 10; ++k) tap(g.at(part + "2"));
    ASSERT_EQ(frameOf(dial + "1"), 4) << c.name;
    ASSERT_EQ(frameOf(dial + "2"), 11) << c.name;
    EXPECT_FALSE(Data::flag("solved1")) << c.name;
    Data::set("gate", true);
    for (int k = 1; k < 12; ++k) {
      tap(g.at(part + "2"));
      ASSERT_FALSE(Data::flag("solved1")) << c.name << " tap " << k;
    }
    EXPECT_EQ(frameOf(dial + "2"), 10) << c.name;  // 12, then 1 .. 10
    tap(g.at(part + "2"));
    EXPECT_TRUE(Data::flag("solved1")) << c.name;
    EXPECT_EQ(frameOf(dial + "1"), 4) << c.name;  // a button turns its own dial only
  }
}

// A mirror that stops decides once per showing; one that loops follows the flag.
TEST_F(LateRows, AMirrorWithoutAStopFollowsAFlagSetWhileItShows) {
  for (bool stops : {true, false}) {
    GameMc& g = playWith([stops](Library& lib) {
      addMirror(lib, "Tool1", {.flag = "taken5", .whileUnset = true, .stops = stops, .frames = 12}, box());
    });
    ASSERT_TRUE(g.at("tool")->visible);
    Data::set("taken5", true);
    advance(1000);
    EXPECT_EQ(g.at("tool")->visible, stops) << stops;
    g.goScene("main2");
    g.goScene("main1");
    advance(50);
    EXPECT_FALSE(g.at("tool")->visible) << stops;
  }
}

// The second stage waits on "a" and starts on "a1"; the first stage's frame 3
// decides about the kept tool while it plays: its other use is still to come,
// so it shows again in its slot.
TEST_F(LateRows, AStagedTargetNamesItsStartFramesAndDecidesOnItsGiveBackFrame) {
  GameMc& g = playWith([](Library& lib) {
    addStaged(lib, "Pot",
              {.steps = {{.flag = "used5",
                          .lockOn = 2,
                          .lockOff = 3,
                          .rest = 4,
                          .label = "a",
                          .giveBackFrame = 3,
                          .keepSlot = {.item = 3, .uses = {"used5", "used6"}}},
                         {.flag = "used6", .lockOn = 5, .lockOff = 6, .rest = 7, .startLabel = "a1"}}},
              box());
  });
  g.goScene("main2");
  auto* pot = g.as<Clip>("pot");
  EXPECT_EQ(pot->timeline().frameOf("a"), 4);
  EXPECT_EQ(pot->timeline().frameOf("a1"), 5);
  pick(3);
  drop(3, "pot");
  advance(300);
  EXPECT_EQ(pot->currentLabel(), "a");
  EXPECT_EQ(shownItems(), std::vector<int>{3});
  // Shown again through its guards, it skips the animation.
  g.goScene("main1");
  g.goScene("main2");
  advance(50);
  EXPECT_EQ(frameOf("pot"), 4);
}

// A first pick kept against a second tap on it, a pause after each swap
// that holds every tap off and the marks on, a solved flag without a record entry.
TEST_F(LateRows, ATileSwapThatKeepsItsFirstPickAndHoldsAfterEachSwap) {
  struct Step {
    int tile;
    double wait;
  };
  struct Case {
    const char* name;
    bool keep;
    std::vector<Step> steps;
    std::vector<int> faces;
    bool solved;
  };
  const Case cases[] = {
      {"a second tap keeps the pick", true, {{1, 50}, {1, 50}, {2, 700}}, {2, 1, 1, 2}, true},
      {"a second tap drops the pick", false, {{1, 50}, {1, 50}, {2, 700}}, {1, 2, 1, 2}, false},
      {"taps within the pause go nowhere", true, {{3, 50}, {4, 300}, {1, 50}, {2, 700}}, {1, 2, 2, 1}, false},
  };
  for (auto& c : cases) {
    GameMc& g = playWith([&c](Library& lib) {
      addTileSwap(lib, "Lock2",
                  {.start = {1, 2, 1, 2},
                   .goal = {2, 1, 1, 2},
                   .faces = {Picture::Star, Picture::Heart},
                   .click = false,
                   .keepFirstPick = c.keep,
                   .holdMs = 400,
                   .storeSolved = false,
                   .solved = "solved1",
                   .release = 4,
                   .rest = 5},
                  box());
    });
    g.goScene("zoom1");
    for (auto& s : c.steps) {
      tap(g.at("lock.M" + std::to_string(s.tile)));
      advance(s.wait);
    }
    std::vector<int> faces;
    for (int k = 1; k <= 4; ++k) faces.push_back(frameOf("lock.M" + std::to_string(k)));
    EXPECT_EQ(faces, c.faces) << c.name;
    EXPECT_EQ(Data::flag("solved1"), c.solved) << c.name;
    EXPECT_FALSE(record().has("solved1")) << c.name;
  }
}

TEST_F(LateRows, AWaitingStagePlayedByARuleHoldsTheLockAndIsSkippedOnceDone) {
  GameMc& g = playWith([](Library& lib) {
    addStages(lib, "Target1",
              {.stages = {{1, 5, WaitRow{"used3", 2, 5}}, {6, 6, WaitRow{}}}, .labels = {{6, "a"}}},
              withHit(box(), "mc"));
  });
  pick(3);
  drop(3, "tgt");
  ASSERT_TRUE(Data::flag("used3"));
  EXPECT_TRUE(Data::locked());
  advance(500);
  EXPECT_EQ(g.as<Clip>("tgt")->currentLabel(), "a");
  EXPECT_FALSE(Data::locked());
  g.goScene("main2");
  g.goScene("main1");
  advance(50);
  EXPECT_EQ(frameOf("tgt"), 6);
}

// Shown, it plays at once; its last frame sends the game on with the lock kept,
// which comes off when nothing there takes it over.
TEST_F(LateRows, AOneShotWithoutTriggerSendsTheGameOnFromItsLastFrame) {
  GameMc& g =
      playWith([](Library& lib) { addOneShot(lib, "Target1", {.rest = 30, .sceneAtRest = "main2"}, box()); });
  EXPECT_TRUE(Data::locked());
  bool lockedOnArrival = false;
  for (int k = 0; k < 100 && g.currentLabel() != "main2"; ++k) {
    advance(20);
    lockedOnArrival = Data::locked();
  }
  EXPECT_EQ(g.currentLabel(), "main2");
  EXPECT_TRUE(lockedOnArrival);
  advance(500);
  EXPECT_FALSE(Data::locked());
}

}  // namespace
}  // namespace enginetest
