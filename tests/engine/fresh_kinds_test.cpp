// Row options of the kinds that the fresh-start levels use: an openable whose
// tap acts only while it stands closed, a target whose release frame sends the
// game clip on, an exit that ends the level at once, stage labels "s1".. and an
// item set that offers two rewards; and, shown again with their flags set, a
// door whose animation runs again before it sends the game clip on, a staged
// reward's second picture that goes with its pickup, an opening whose open
// frame reveals its clue on every showing.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class FreshKinds : public EngineTest {
 protected:
  // Leave the flag table as a freshly loaded level has it (a fresh-start title resets nothing).
  void TearDown() override {
    Data::resets();
    EngineTest::TearDown();
  }
  PropArt box() {
    PropArt a;
    a.look = panel(120, 120, "box", {}, kPanelFace);
    return a;
  }
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
};

// Once open, a tap on the openable that keeps its handler must not play its
// opening again (the input lock is off by the open frame).
TEST_F(FreshKinds, AnOpenableTakesATapOnlyWhileItStandsClosed) {
  for (bool silent : {false, true}) {
    auto lib = miniLibrary();
    addOpenable(*lib, "Lock2", {.flag = "gate", .release = 4, .rest = 5, .silent = silent}, box());
    GameMc& g = playLibrary(lib);
    g.goScene("zoom1");
    advance(20);
    tap(g.at("lock.mc"));
    EXPECT_TRUE(Data::flag("gate"));
    advance(500);
    ASSERT_EQ(frameOf("lock"), 5);
    EXPECT_FALSE(Data::locked());
    tap(g.at("lock.mc"));
    advance(20);
    EXPECT_EQ(frameOf("lock"), 5);
    // Shown again, it stands open through its guard and still takes no tap.
    g.goScene("main1");
    g.goScene("zoom1");
    advance(20);
    tap(g.at("lock.mc"));
    advance(20);
    EXPECT_EQ(frameOf("lock"), 5);
  }
}

TEST_F(FreshKinds, TargetsAndExitsThatSendTheGameOn) {
  struct Case {
    const char* name;
    TargetRow row;
    const char* scene;  // where the game clip stands once the target has played
    bool locked;
  };
  const Case cases[] = {
      {"lock off, then on",
       {.flag = "used3", .release = 4, .rest = 5, .sceneAtRelease = "main2"},
       "main2",
       false},
      {"lock kept", {.flag = "used3", .rest = 5, .sceneAtRest = "main2"}, "main2", true},
  };
  for (auto& c : cases) {
    auto lib = miniLibrary();
    addTarget(*lib, "Target1", c.row, box());
    GameMc& g = playLibrary(lib);
    pick(3);
    drop(3, "tgt");
    ASSERT_TRUE(Data::flag("used3")) << c.name;
    advance(300);
    EXPECT_EQ(g.currentLabel(), c.scene) << c.name;
    // Kept, the lock waits for a clip of the scene reached to take it over; none does here.
    if (c.locked) advance(500);
    EXPECT_FALSE(Data::locked()) << c.name;
  }
}

// The finale that ends the level at once on its last frame, or 500 ms after it.
TEST_F(FreshKinds, AFinaleEndsTheLevelAtOnceOrHalfASecondAfterItsLastFrame) {
  for (double delay : {0.0, 500.0}) {
    auto lib = miniLibrary();
    addOneShot(*lib, "Target1", {.trigger = "gate", .rest = 4, .exit = true, .exitDelayMs = delay}, box());
    GameMc& g = playLibrary(lib);
    g.storeFlag("solved3");
    g.storeFlag("gate");
    g.goScene("main2");
    g.goScene("main1");
    for (int t = 0; t < 100 && g.currentLabel() == "main1" && frameOf("tgt") < 4; ++t) advance(10);
    EXPECT_EQ(g.currentLabel(), delay > 0 ? "main1" : "end");
    advance(delay + 50);
    EXPECT_EQ(g.currentLabel(), "end");
    EXPECT_FALSE(Data::locked());
    EXPECT_FALSE(record().has("solved3"));  // cleared before the score scene, which clears it again
  }
}

TEST_F(FreshKinds, StageLabelsStandOnEachStartAndRestFrame) {
  auto lib = miniLibrary();
  addStaged(*lib, "Pot", {.steps = {{"used5", 2, 3, 4}, {"used6", 5, 6, 7}}, .sLabels = true}, box());
  GameMc& g = playLibrary(lib);
  g.goScene("main2");
  advance(20);
  auto* pot = g.as<Clip>("pot");
  const std::pair<int, const char*> labels[] = {{1, "s1"}, {2, "s2"}, {4, "s3"}, {5, "s4"}, {7, "s5"}};
  for (auto [frame, label] : labels) {
    pot->gotoAndStop(frame);
    EXPECT_EQ(pot->currentLabel(), label) << frame;
  }
}

TEST_F(FreshKinds, AFullItemSetOffersEveryRewardOnItsRestFrame) {
  auto lib = miniLibrary();
  addItemSet(*lib, "Coins",
             {.partSymbol = "Hole",
              .parts = {{-30, 20}, {30, 20}},
              .partFlags = "coin",
              .complete = "allcoins",
              .release = 4,
              .rest = 5,
              .item = 1,
              .itemFlag = "taken1",
              .hit = {-60, -60, 120, 40},
              .moreItems = {{2, "taken2"}}},
             box());
  GameMc& g = playLibrary(lib);
  g.storeFlag("allcoins");
  g.goScene("main2");
  advance(20);
  EXPECT_EQ(frameOf("coins"), 5);
  EXPECT_TRUE(g.at("coins.pt1")->visible);
  ASSERT_NE(g.at("coins.pt2"), nullptr);
  tap(g.at("coins.pt2"));
  advance(800);
  EXPECT_TRUE(Data::flag("taken2"));
}

// A door to "main2" in "main1": dropped on, it plays and sends the game clip
// on with the lock kept. Shown again with its flag set, a replaying door
// plays its animation first; a plain one sends the game clip on at once.
TEST_F(FreshKinds, ADoorThatReplaysRunsItsAnimationAgainBeforeSendingTheGameOn) {
  for (bool replays : {false, true}) {
    auto lib = miniLibrary();
    addTarget(*lib, "Target1", {.flag = "used3", .rest = 12, .sceneAtRest = "main2", .replays = replays},
              box());
    GameMc& g = playLibrary(lib);
    pick(3);
    drop(3, "tgt");
    ASSERT_TRUE(Data::flag("used3")) << replays;
    EXPECT_TRUE(Data::locked()) << replays;
    advance(1000);
    ASSERT_EQ(g.currentLabel(), "main2") << replays;
    advance(500);
    ASSERT_FALSE(Data::locked()) << replays;
    g.goScene("main1");
    advance(20);
    if (replays) {
      EXPECT_EQ(g.currentLabel(), "main1");
      EXPECT_GT(frameOf("tgt"), 1);
      EXPECT_LT(frameOf("tgt"), 12);
      EXPECT_TRUE(Data::locked());
      advance(1000);
    }
    EXPECT_EQ(g.currentLabel(), "main2") << replays;
  }
}

// The pot's reward (item 6) has a second picture `ob1`: shown while the
// reward is on offer, hidden with the pickup's tap and on every showing once
// taken; a tap on the picture itself takes nothing.
TEST_F(FreshKinds, AStagedRewardsSecondPictureGoesWithItsPickup) {
  auto lib = miniLibrary();
  lib->add("Pot.ob1", stillShape(panel(40, 40, "too", {}, kPanelFace)));
  PropArt art = box();
  art.extra.push_back(place("Pot.ob1", "ob1", 50, 0, 7, 7));
  addStaged(*lib, "Pot",
            {.steps = {{"used5", 2, 3, 4}, {"used6", 5, 6, 7}},
             .item = 6,
             .itemFlag = "taken6",
             .companions = {"ob1"}},
            art);
  GameMc& g = playLibrary(lib);
  g.storeFlag("used5");
  g.storeFlag("used6");
  g.goScene("main2");
  advance(20);
  ASSERT_EQ(frameOf("pot"), 7);
  ASSERT_TRUE(g.at("pot.ob1")->visible);
  tap(g.at("pot.ob1"));
  advance(800);
  EXPECT_FALSE(Data::flag("taken6"));
  EXPECT_TRUE(g.at("pot.ob1")->visible);
  tap(g.at("pot.pt6"));
  EXPECT_FALSE(g.at("pot.ob1")->visible);
  EXPECT_FALSE(g.at("pot.pt6")->visible);
  advance(800);
  EXPECT_TRUE(Data::flag("taken6"));
  g.goScene("main1");
  g.goScene("main2");
  advance(20);
  EXPECT_FALSE(g.at("pot.ob1")->visible);
  EXPECT_FALSE(g.at("pot.pt6")->visible);
}

// The opening's one tap sets its flag unstored; the open frame sets the clue,
// unstored, on every showing.
TEST_F(FreshKinds, AnOpeningRevealsItsClueOnEveryShowingWithoutStoringIt) {
  auto lib = miniLibrary();
  addOpenable(*lib, "Lock2", {.flag = "gate", .release = 4, .rest = 5, .quietTap = true, .clue = "solved2"},
              box());
  GameMc& g = playLibrary(lib);
  g.goScene("zoom1");
  advance(20);
  EXPECT_FALSE(Data::flag("solved2"));
  tap(g.at("lock.mc"));
  EXPECT_TRUE(Data::flag("gate"));
  advance(500);
  ASSERT_EQ(frameOf("lock"), 5);
  EXPECT_TRUE(Data::flag("solved2"));
  EXPECT_FALSE(record().has("gate"));
  EXPECT_FALSE(record().has("solved2"));
  Data::set("solved2", false);
  g.goScene("main1");
  g.goScene("zoom1");
  advance(20);
  EXPECT_TRUE(Data::flag("solved2"));
}

}  // namespace
}  // namespace enginetest
