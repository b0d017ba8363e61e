// Dial locks, the pair lock, and the input lock that nothing may leave on.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class LockTest : public EngineTest {
 protected:
  void turn(const std::string& lock, const std::vector<int>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i)
      for (int f = 1; f < frames[i]; ++f) tap(game().at(lock + ".N" + std::to_string(i + 1)));
  }
};

TEST_F(LockTest, ADialLockOpensOnItsCodeOnlyWithItsGate) {
  struct Case {
    std::vector<int> dials;
    bool gate;
    bool opens;
  };
  const Case cases[] = {
      {{2, 3}, true, true},
      {{2, 3}, false, false},
      // Dials turn one at a time: no wrong case passes the code on its way.
      {{3, 3}, true, false},
      {{1, 3}, true, false},
  };
  for (auto& c : cases) {
    GameMc& g = play();
    pick(3);
    if (c.gate) g.storeFlag("gate");
    g.goScene("zoom1");
    turn("lock", c.dials);
    EXPECT_EQ(Data::flag("solved1"), c.opens);
    // The item it uses up goes at the moment it opens.
    EXPECT_EQ(shownItems().empty(), c.opens);
    advance(399);
    EXPECT_EQ(g.as<Clip>("lock")->currentFrame(), 1);
    advance(400);
    EXPECT_EQ(g.as<Clip>("lock")->currentFrame(), c.opens ? 5 : 1);
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(LockTest, TheRightCodeBeforeTheGateOpensAtTheNextRightTap) {
  GameMc& g = play();
  g.goScene("zoom1");
  turn("lock", {2, 3});
  EXPECT_FALSE(Data::flag("solved1"));
  g.storeFlag("gate");
  // Past the last symbol a dial stays where it is.
  for (int i = 0; i < 12; ++i) tap(g.at("lock.N1"));
  EXPECT_EQ(g.as<Clip>("lock.N1")->currentFrame(), 9);
  EXPECT_FALSE(Data::flag("solved1"));
}

TEST_F(LockTest, ThePairLockTakesEachPairInEitherOrder) {
  struct Case {
    std::vector<int> dials;
    bool opens;
  };
  const Case cases[] = {
      {{4, 6, 2, 3}, true},  {{6, 4, 2, 3}, true},  {{6, 4, 3, 2}, true},
      {{4, 6, 2, 2}, false}, {{4, 4, 2, 3}, false}, {{2, 3, 4, 6}, false},
  };
  for (auto& c : cases) {
    GameMc& g = play();
    g.goScene("zoom1");
    turn("pair", c.dials);
    EXPECT_EQ(Data::flag("solved2"), c.opens);
  }
}

TEST_F(LockTest, ASolvedLockShowsItsLastFrameOnTheNextVisit) {
  GameMc& g = play();
  g.storeFlag("gate");
  g.goScene("zoom1");
  turn("lock", {2, 3});
  g.zoomFun("downbtn");  // away within the 400 ms
  advance(1000);
  EXPECT_FALSE(Data::locked());
  g.zoomFun("zoom1");
  EXPECT_EQ(g.as<Clip>("lock")->currentFrame(), 5);
  EXPECT_FALSE(g.at("lock.N1")->hasListener(Ev::Click, "clickFun2"));
}

TEST_F(LockTest, TheLockIsReleasedWhenWhoeverTookItLeavesTheScene) {
  GameMc& g = play();
  pick(3);
  auto* target = g.as<Clip>("tgt");
  target->gotoAndPlay(2);  // an animation under the lock...
  ASSERT_TRUE(Data::locked());
  g.goScene("main2");  // ...whose clip a delayed step takes away
  advance(100);
  EXPECT_FALSE(Data::locked());
  EXPECT_TRUE(g.mouseChildren);
}

TEST_F(LockTest, APickUpsLockHoldsUntilItsPopInEnds) {
  GameMc& g = play();
  g.clickFunction(1, "taken1");
  advance(560);  // landed, popping in
  EXPECT_TRUE(Data::locked());
  advance(300);
  EXPECT_FALSE(Data::locked());
}

}  // namespace
}  // namespace enginetest
