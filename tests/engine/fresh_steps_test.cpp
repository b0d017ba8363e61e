// Row options of the fresh-start kinds: a staged stage that plays by itself once
// its flags are set, a door whose jump sits on the frame before its rest,
// and an item set that is the exit door.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class FreshSteps : public EngineTest {
 protected:
  void TearDown() override {
    Data::resets();
    EngineTest::TearDown();
  }
  PropArt box() {
    PropArt a;
    a.look = panel(120, 120, "box", {}, kPanelFace);
    return a;
  }
  // The mini level with `row` in place of the lock of "zoom1", shown there.
  GameMc& showLock(std::shared_ptr<Library> lib, std::vector<std::string> set = {}) {
    GameMc& g = playLibrary(std::move(lib));
    for (auto& f : set) Data::set(f, true);
    g.goScene("zoom1");
    advance(20);
    return g;
  }
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
};

// The second stage waits on its rest for both flags, with no rule; the
// stage's own flag says it has played, so a later showing goes straight on.
TEST_F(FreshSteps, AStageStartsByItselfOnceItsFlagsAreSet) {
  struct Case {
    std::vector<std::string> set;
    int shown;     // the frame right after the showing
    bool playing;  // the second stage runs, with the input lock
    int rests;     // where it stands a second later
  };
  const Case cases[] = {
      {{}, 1, false, 1},
      {{"used5"}, 4, false, 4},
      {{"used5", "used3"}, 4, false, 4},  // one flag of two is not enough
      {{"used5", "used3", "used4"}, 5, true, 7},
      {{"used5", "solved1"}, 7, false, 7},  // played before: its last frame at once
  };
  for (auto& c : cases) {
    Data::resets();
    auto lib = miniLibrary();
    addStaged(
        *lib, "Lock2",
        {.steps =
             {{"used5", 2, 3, 4},
              {.flag = "solved1", .lockOn = 5, .lockOff = 6, .rest = 7, .startWhen = {"used3", "used4"}}}},
        box());
    showLock(lib, c.set);
    EXPECT_GE(frameOf("lock"), c.shown);
    EXPECT_EQ(Data::locked(), c.playing) << c.set.size();
    advance(1000);
    EXPECT_EQ(frameOf("lock"), c.rests);
    EXPECT_FALSE(Data::locked());
    // Played, the stage's flag is set but not written into the record.
    EXPECT_EQ(Data::flag("solved1"), c.rests == 7);
    EXPECT_FALSE(record().has("solved1"));
  }
}

// The jump is the frame before the rest: played, the door sends the game on
// with the lock kept; shown finished, it rests and sends nothing.
TEST_F(FreshSteps, ADoorWhoseJumpPrecedesItsRestJumpsOnlyWhenPlayed) {
  for (bool played : {true, false}) {
    Data::resets();
    auto lib = miniLibrary();
    addTarget(*lib, "Lock2", {.flag = "used3", .rest = 5, .sceneAtRest = "main2", .sceneFrame = 4}, box());
    GameMc& g = showLock(lib, played ? std::vector<std::string>{} : std::vector<std::string>{"used3"});
    if (played) {
      g.as<Clip>("lock")->gotoAndPlay(2);
      advance(60);
      EXPECT_TRUE(Data::locked());
    }
    advance(200);
    EXPECT_EQ(g.currentLabel(), played ? "main2" : "zoom1");
    if (!played) {
      EXPECT_EQ(frameOf("lock"), 5);
    }
    advance(1000);
    EXPECT_FALSE(Data::locked());
  }
}

// An item set that ends the level: its rest frame sends the game to the
// score scene 500 ms later, also when shown with the set complete.
TEST_F(FreshSteps, AnItemSetThatIsTheExitEndsTheLevelFromItsRest) {
  for (bool complete : {false, true}) {
    Data::resets();
    auto lib = miniLibrary();
    addItemSet(*lib, "Lock2",
               {.partSymbol = "Hole",
                .parts = {{-30, 20}, {30, 20}},
                .partFlags = "coin",
                .complete = "allcoins",
                .rest = 5,
                .hit = {-60, -60, 120, 40},
                .endScene = "end"},
               box());
    GameMc& g = showLock(lib, complete ? std::vector<std::string>{"allcoins"} : std::vector<std::string>{});
    advance(400);
    EXPECT_EQ(g.currentLabel(), "zoom1");
    advance(400);
    EXPECT_EQ(g.currentLabel(), complete ? "end" : "zoom1");
  }
}

// Wheels that wrap, and a combination set before its gate: the lock opens
// only at a later tap that leaves every wheel on its target, which means
// taking the tapped wheel once round.
TEST_F(FreshSteps, AWrappingDialLockSetBeforeItsGateOpensOnlyAfterOnceRound) {
  auto lib = miniLibrary();
  addDialLock(*lib, "Lock2",
              {.letter = 'L',
               .targets = {2, 3},
               .dialFrames = 4,
               .gates = {"gate"},
               .solved = "solved1",
               .release = 4,
               .rest = 5,
               .silent = true,
               .wrap = true},
              box());
  GameMc& g = showLock(lib);
  const struct {
    const char* dial;
    int taps;
    int shows;
    bool solved;
  } steps[] = {
      {"L1", 1, 2, false},
      {"L2", 2, 3, false},  // the combination, no gate
      {"L1", 3, 1, false},  // the gate now set: 2, 3, 4, then back to 1
      {"L1", 1, 2, true},
  };
  for (auto& st : steps) {
    if (st.dial == std::string("L1") && st.taps == 3) Data::set("gate", true);
    for (int t = 0; t < st.taps; ++t) tap(g.at(std::string("lock.") + st.dial));
    EXPECT_EQ(frameOf(std::string("lock.") + st.dial), st.shows) << st.dial << " " << st.taps;
    EXPECT_EQ(Data::flag("solved1"), st.solved);
  }
  advance(800);
  EXPECT_EQ(frameOf("lock"), 5);
}

}  // namespace
}  // namespace enginetest
