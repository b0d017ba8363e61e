// Level 11 as the shell loads it, resumed from a record that holds the flags
// and items a case needs: its dial locks (targets, gates, items taken back,
// the weights safe's two finished states) and its chains of item-use rules.
#include <gtest/gtest.h>

#include <set>

#include "support/resumed_level.h"

namespace {

using namespace platform;

class Level11 : public testsupport::ResumedLevel {
 protected:
  Level11() : ResumedLevel(11) {}
};

using testsupport::family;

TEST_F(Level11, EachDialLockOpensOnItsCodeOnlyWithAllItsGates) {
  struct Case {
    const char* scene;
    const char* lock;
    std::vector<int> code;
    std::vector<std::string> flags;
    std::vector<int> items;
    const char* solved;
    bool opens;
    int finished;            // the frame it rests on once open
    std::vector<int> after;  // the column afterwards
  };
  const auto levers = family("open", 3, 6), switches = family("open", 8, 11);
  const auto diamonds = family("diamond_hitted", 1, 3);
  const Case cases[] = {
      {"zoom18", "lock3", {2, 4, 1, 3}, levers, {}, "puzzlesolved5", true, 22, {}},
      {"zoom18", "lock3", {2, 4, 1, 3}, family("open", 3, 5), {}, "puzzlesolved5", false, 1, {}},
      {"zoom5", "lock2", {2, 5, 3, 4}, {"puzzlesolved1"}, {}, "puzzlesolved2", true, 9, {}},
      {"zoom5", "lock2", {2, 5, 3, 4}, {"weight_hitted2"}, {}, "puzzlesolved2", false, 1, {}},
      {"zoom2", "lock1", {3, 5, 7, 2}, {"weight_hitted2"}, {}, "puzzlesolved1", true, 4, {}},
      {"zoom2", "lock1", {3, 5, 6, 2}, {"weight_hitted2"}, {}, "puzzlesolved1", false, 1, {}},
      // The bowl box takes the Liquid Bowl back as it opens.
      {"zoom20", "lock4", {2, 4, 3}, diamonds, {7, 3}, "puzzlesolved3", true, 11, {3}},
      {"zoom20",
       "lock4",
       {2, 4, 3},
       family("diamond_hitted", 1, 2),
       {7, 3},
       "puzzlesolved3",
       false,
       1,
       {7, 3}},
      {"zoom21", "lock5", {3, 5, 4, 2}, {"clue_seen4"}, {}, "puzzlesolved4", true, 13, {}},
      {"zoom23", "lock6", {3, 5, 7, 2}, {"chemical_hitted"}, {}, "puzzlesolved6", true, 13, {}},
      {"zoom23", "lock6", {3, 5, 7, 2}, {"cluepaper_hitted"}, {}, "puzzlesolved6", false, 1, {}},
      {"zoom24", "lock7", {2, 1, 4, 3}, {"cluepaper_hitted"}, {}, "puzzlesolved7", true, 14, {}},
      // The egg box takes back whichever eggs are held; it needs only the switches.
      {"zoom27", "lock8", {2, 4, 1, 3}, switches, {18, 3, 20}, "puzzlesolved8", true, 15, {3}},
      {"zoom27", "lock8", {2, 4, 1, 3}, switches, {}, "puzzlesolved8", true, 15, {}},
      {"zoom27", "lock8", {2, 4, 1, 3}, family("open", 8, 10), {16, 18}, "puzzlesolved8", false, 1, {16, 18}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.lock) + (c.opens ? " opens" : " stays shut"));
    resume(c.scene, c.flags, c.items);
    turn(c.lock, c.code);
    EXPECT_EQ(flag(c.solved), c.opens);
    advance(2000);
    EXPECT_EQ(clip(c.lock)->currentFrame(), c.finished);
    EXPECT_EQ(held(), c.after);
    EXPECT_EQ(flag("locked"), false);
  }
}

TEST_F(Level11, TheWeightsSafeRestsOnA2UntilTheSeedSafeIsOpen) {
  struct Case {
    std::vector<std::string> flags;
    int frame;
  };
  const Case cases[] = {{{"puzzlesolved1"}, 4}, {{"puzzlesolved1", "puzzlesolved2"}, 5}};
  for (auto& c : cases) {
    resume("zoom2", c.flags, {});
    EXPECT_EQ(clip("lock1")->currentFrame(), c.frame);
    EXPECT_EQ(clip("lock1")->currentLabel(), "a2");
    // Open, it shows its code and takes no more taps.
    EXPECT_EQ(clip("lock1.N3")->currentFrame(), 7);
    tap(at("lock1.N3"));
    EXPECT_EQ(clip("lock1.N3")->currentFrame(), 7);
  }
}

TEST_F(Level11, OneReleaseFiresTheFirstRowOfAChainThatMatches) {
  struct Case {
    const char* scene;
    std::vector<std::string> flags;
    std::vector<int> items;
    int drop;
    const char* onto;
    std::vector<std::string> set, unset;
    int frame;  // the target's frame once it has played
  };
  const auto weights = family("weight_hitted", 1, 2);
  const Case cases[] = {
      // Either weight goes first; the other only once the scales rest at "a2".
      {"zoom3", {}, {2, 1}, 2, "wmc.whit", {"weight_hitted1"}, {"weight_hitted2"}, 10},
      {"zoom3", {"weight_hitted1"}, {1}, 1, "wmc.whit", {"weight_hitted2"}, {}, 29},
      // Seeds fill the pot's stages in order, whichever seed comes.
      {"zoom22", {}, {14}, 14, "potMc.shit", {"seed_hitted1"}, {"seed_hitted2"}, 12},
      {"zoom22", family("seed_hitted", 1, 2), {8}, 8, "potMc.shit", {"seed_hitted3"}, {"seed_hitted4"}, 32},
      // The chemical only once the four seeds are in.
      {"zoom22", family("seed_hitted", 1, 3), {15}, 15, "potMc.chit", {}, {"chemical_hitted"}, 32},
      {"zoom22", family("seed_hitted", 1, 4), {15}, 15, "potMc.chit", {"chemical_hitted"}, {}, 172},
      // The clue paper only once the holder's cover is up.
      {"zoom25", {}, {17}, 17, "cmc.chit", {}, {"cluepaper_hitted"}, 1},
      {"zoom25", {"open7"}, {17}, 17, "cmc.chit", {"cluepaper_hitted"}, {}, 83},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " i" + std::to_string(c.drop));
    resume(c.scene, c.flags, c.items);
    drag(c.drop, c.onto);
    for (auto& f : c.set) EXPECT_TRUE(flag(f)) << f;
    for (auto& f : c.unset) EXPECT_FALSE(flag(f)) << f;
    bool used = !c.set.empty();
    EXPECT_EQ(probe_->itemHolder("i" + std::to_string(c.drop)) == nullptr, used);
    advance(6000);
    std::string target(c.onto);
    EXPECT_EQ(clip(target.substr(0, target.find('.')))->currentFrame(), c.frame);
  }
}

TEST_F(Level11, UsedUpItemsStayOutOfTheColumnOnContinue) {
  struct Case {
    std::vector<std::string> flags;
    std::vector<int> items, after;
  };
  const Case cases[] = {
      {{"puzzlesolved3"}, {7, 3}, {3}},
      {{"puzzlesolved8"}, {16, 3, 18, 19, 20, 21}, {3, 21}},
      {{"puzzlesolved8"}, {19}, {}},
      {{"puzzlesolved6"}, {7, 16}, {7, 16}},
  };
  for (auto& c : cases) {
    resume("main1", c.flags, c.items);
    EXPECT_EQ(held(), c.after);
  }
}

TEST_F(Level11, TheChestShowsItsCoinsAndOpensAfterTheFourth) {
  resume("zoom17", family("coin_hitted", 1, 2), {10, 13, 11});
  EXPECT_TRUE(at("chestMc.c1")->visible);
  EXPECT_TRUE(at("chestMc.c2")->visible);
  EXPECT_FALSE(at("chestMc.c3")->visible);
  drag(13, "chestMc.chit");
  EXPECT_TRUE(flag("coin_hitted3"));
  EXPECT_TRUE(at("chestMc.c3")->visible);
  drag(10, "chestMc.chit");
  EXPECT_TRUE(flag("allcoin_hitted"));
  // Nothing moves for 300 ms, and input stays open meanwhile.
  advance(250);
  EXPECT_EQ(clip("chestMc")->currentFrame(), 1);
  EXPECT_FALSE(flag("locked"));
  advance(1500);
  EXPECT_EQ(clip("chestMc")->currentFrame(), 18);
  EXPECT_EQ(held(), std::vector<int>{11});
}

TEST_F(Level11, TheWayOutOpensOnlyFromTheOpenEggBox) {
  resume("zoom27", family("open", 8, 11), {});
  auto leadsOut = [&](const std::string& scene) {
    for (auto& link : probe_->navigation(scene))
      if (link.scene == "zoom31") return true;
    return false;
  };
  for (auto& scene : {"main1", "main2", "main3", "zoom27"}) EXPECT_FALSE(leadsOut(scene)) << scene;
  EXPECT_FALSE(at("lock8.zoom31") && at("lock8.zoom31")->shownOnStage());
  turn("lock8", {2, 4, 1, 3});
  advance(2000);
  EXPECT_TRUE(leadsOut("zoom27"));
  ASSERT_TRUE(tap(at("lock8.zoom31")));
  advance(100);
  EXPECT_EQ(probe_->sceneLabel(), "zoom31");
}

TEST_F(Level11, AnExitResumedOpenEndsTheLevel) {
  // Left between the exit's tap and its end: the record still holds open12.
  resume("zoom31", {"puzzlesolved8", "open12"}, {});
  EXPECT_EQ(clip("exit")->currentFrame(), 66);
  advance(600);
  EXPECT_NE(probe_->sceneLabel(), "zoom31");
  EXPECT_EQ(flag("locked"), false);
}

TEST_F(Level11, APressSparksAtThePointerAndTheExitStillOpens) {
  resume("zoom31", {"puzzlesolved8"}, {});
  DisplayObject* mc = at("exit.mc");
  ASSERT_NE(mc, nullptr);
  Point c = mc->bounds().centre();
  ASSERT_TRUE(tap(mc));  // the spark takes no input: the exit gets the tap
  Clip* spark = clip("effect_mc");
  ASSERT_NE(spark, nullptr);
  EXPECT_TRUE(spark->isPlaying());
  Point p = game_->localToGlobal({spark->x, spark->y});
  EXPECT_NEAR(p.x, c.x, 0.5);
  EXPECT_NEAR(p.y, c.y, 0.5);
  EXPECT_TRUE(flag("open12"));
  EXPECT_GT(clip("exit")->currentFrame(), 1);
  advance(4000);
  EXPECT_EQ(probe_->sceneLabel(), "end");
}

TEST_F(Level11, TheLeversReplayAndAlwaysRestUp) {
  resume("zoom7", {}, {});
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(tap(at("lever1.mc")));
    EXPECT_TRUE(flag("open3"));
    EXPECT_TRUE(flag("locked"));
    advance(1000);
    EXPECT_EQ(clip("lever1")->currentFrame(), 1);
    EXPECT_FALSE(flag("locked"));
  }
}

TEST_F(Level11, TheScrollShowsOnePictureEachTime) {
  resume("zoom27", {"puzzlesolved8", "scroll_taken"}, {21});
  std::set<int> seen;
  for (int visit = 0; visit < 30; ++visit) {
    ASSERT_TRUE(tap(probe_->itemHolder("i21")));
    ASSERT_EQ(probe_->sceneLabel(), "iner3");
    int shown = 0;
    for (int k = 1; k <= 3; ++k)
      if (at("s" + std::to_string(k))->visible) {
        ++shown;
        seen.insert(k);
      }
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(tap(at("closeBtn")));
  }
  EXPECT_GT(seen.size(), 1u);
}

}  // namespace
