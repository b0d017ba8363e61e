// Kinds as they show again with their flags set: a door whose animation runs
// again before it sends the game clip on, a staged reward's second picture
// that goes with its pickup, an opening whose open frame reveals its clue on
// every showing.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class ShownAgain : public EngineTest {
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
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
};

// A door to "main2" in "main1": dropped on, it plays and sends the game clip
// on with the lock kept. Shown again with its flag set, a replaying door
// plays its animation first; a plain one sends the game clip on at once.
TEST_F(ShownAgain, ADoorThatReplaysRunsItsAnimationAgainBeforeSendingTheGameOn) {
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
TEST_F(ShownAgain, AStagedRewardsSecondPictureGoesWithItsPickup) {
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
TEST_F(ShownAgain, AnOpeningRevealsItsClueOnEveryShowingWithoutStoringIt) {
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
