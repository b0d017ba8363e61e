// Rows for parts that belong to the game clip itself, a rule that plays a
// child of its target, a full set that sends the game clip on, a lock whose
// jump the game clip keeps, tile-swap options, and a set whose last part is
// still playing when the set completes.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// The mini level with "zoom2" holding the game clip's own parts b1, b2 and
// their drop area, "main2" a panel of two slots, and two more rules.
const LevelTables& partsTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    for (auto& s : l.scenes) {
      if (s.label == "zoom2")
        s.children = {{"Area", "bhit", 300, 200}, {"Hole", "b1", 250, 200}, {"Hole", "b2", 350, 200}};
      if (s.label == "main2") s.children.push_back({"Slots", "slots2", 300, 380});
    }
    UseRule own = setRule(Effect::Counter, {"i5", "i6"}, "zoom2", "", "bhit", {"b1", "b2"}, "coin",
                          "allcoins", AfterSet::GoScene);
    own.afterScene = "main2";
    UseRule drawn = useRule(4, "main2", "slots2", "", "used4");
    drawn.guard.clear();
    drawn.effect = Effect::KeepSlot;
    drawn.part = "b2";
    l.rules.insert(l.rules.begin(), {own, drawn});
    return l;
  }();
  return t;
}

class GameParts : public EngineTest {
 protected:
  std::shared_ptr<Library> library() {
    auto lib = miniLibrary();
    lib->add("Area", shapeSymbol(hotspot(220, 80, "")));
    addEngineSymbols(*lib, partsTables(), [] { return make<GameMc>(partsTables()); });
    return lib;
  }
  PropArt box() {
    PropArt a;
    a.look = panel(120, 120, "box", {}, kPanelFace);
    return a;
  }
};

TEST_F(GameParts, TheGameClipsOwnPartsFillAndTheFullSetSendsItOnAlsoWhenLeft) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left at once" : "stays");
    GameMc& g = playLibrary(library());
    pick(5);
    pick(6);
    g.goScene("zoom2");
    drop(6, "bhit");
    EXPECT_TRUE(Data::flag("coin1"));
    EXPECT_GT(g.as<Clip>("b1")->currentFrame(), 1);
    EXPECT_EQ(g.as<Clip>("b2")->currentFrame(), 1);
    advance(500);
    drop(5, "bhit");
    EXPECT_TRUE(Data::flag("allcoins"));
    if (leave) g.goScene("main1");
    advance(400);
    EXPECT_EQ(g.currentLabel(), "main2");  // the game's own step, not a clip's
  }
}

TEST_F(GameParts, AKeepSlotRulePlaysTheNamedChildOfItsTarget) {
  GameMc& g = playLibrary(library());
  pick(4);
  g.goScene("main2");
  drop(4, "slots2");
  EXPECT_TRUE(Data::flag("used4"));
  EXPECT_EQ(g.as<Clip>("slots2.b2")->currentFrame(), 2);
  EXPECT_EQ(g.as<Clip>("slots2.b1")->currentFrame(), 1);
  EXPECT_FALSE(g.holderOf("i4")->visible);
  EXPECT_EQ(shownItems(), std::vector<int>{4});  // its slot kept
}

TEST_F(GameParts, ALocksJumpIsKeptByTheGameClipAndRepeatedUntilItsFlag) {
  auto lib = library();
  addDialLock(
      *lib, "Lock2",
      {.targets = {2}, .solved = "solved1", .release = 4, .rest = 4, .jumpTo = "main2", .jumpUntil = "gate"},
      box());
  GameMc& g = playLibrary(lib);
  g.goScene("zoom1");
  tap(g.at("lock.N1"));
  EXPECT_TRUE(Data::flag("solved1"));
  g.goScene("main1");  // leaving the view does not cancel the jump
  advance(500);
  EXPECT_EQ(g.currentLabel(), "main2");
  g.goScene("zoom1");
  advance(50);
  EXPECT_EQ(g.currentLabel(), "main2");
  g.storeFlag("gate");
  g.goScene("zoom1");
  advance(50);
  EXPECT_EQ(g.currentLabel(), "zoom1");
  EXPECT_EQ(g.as<Clip>("lock")->currentFrame(), 4);
}

TEST_F(GameParts, TileSwapOptionsUnmarkTakeTheItemAndSendTheGameOn) {
  auto lib = library();
  addTileSwap(*lib, "Lock2",
              {.start = {2, 1},
               .goal = {1, 2},
               .faces = {Picture::Star, Picture::Heart},
               .dropUnmarks = true,
               .usesItem = 3,
               .sceneAtRest = "main2",
               .sceneUnless = "gate",
               .solved = "solved1",
               .release = 2,
               .rest = 3},
              box());
  GameMc& g = playLibrary(lib);
  pick(3);
  g.goScene("zoom1");
  Clip* m1 = g.as<Clip>("lock.M1");
  tap(m1);
  EXPECT_TRUE(m1->glow.has_value());
  tap(m1);  // the same tile again: nothing stays marked
  EXPECT_FALSE(m1->glow.has_value());
  tap(m1);
  tap(g.at("lock.M2"));
  advance(300);
  EXPECT_TRUE(Data::flag("solved1"));
  EXPECT_TRUE(shownItems().empty());
  advance(600);
  EXPECT_EQ(g.currentLabel(), "main2");
}

TEST_F(GameParts, APartStillPlayingWhenItsSetCompletesRunsToItsRelease) {
  auto lib = library();
  addTarget(*lib, "Hole", {.release = 20, .rest = 21}, box());
  addItemSet(*lib, "Coins",
             {.partSymbol = "Hole",
              .parts = {{-30, 20}, {30, 20}},
              .partFlags = "coin",
              .partFull = 21,
              .complete = "allcoins",
              .release = 2,  // complete on frame 2, where nothing of its own lets the lock go
              .rest = 2,
              .hit = {-60, -60, 120, 40}},
             box());
  GameMc& g = playLibrary(lib);
  pick(5);
  pick(6);
  g.goScene("main2");
  drop(5, "coins.bhit");
  advance(1500);
  drop(6, "coins.bhit");
  EXPECT_TRUE(Data::locked());
  advance(1500);
  EXPECT_EQ(g.as<Clip>("coins")->currentFrame(), 2);
  EXPECT_EQ(g.as<Clip>("coins.b2")->currentFrame(), 21);
  EXPECT_FALSE(Data::locked());
}

TEST_F(GameParts, AWholeClipOpenableTakesOneSilentTapAndOffersSeveralRewards) {
  auto lib = library();
  addOpenable(*lib, "Lock2",
              {.flag = "solved1",
               .release = 3,
               .rest = 4,
               .item = 5,
               .itemFlag = "taken5",
               .moreItems = {{6, "taken6"}},
               .wholeClip = true},
              box());
  GameMc& g = playLibrary(lib);
  g.goScene("zoom1");
  Clip* lid = g.as<Clip>("lock");
  EXPECT_EQ(lid->getChildByName("mc"), nullptr);
  tap(lid);
  EXPECT_TRUE(Data::flag("solved1"));
  advance(500);
  EXPECT_EQ(lid->currentFrame(), 4);
  tap(g.at("lock.pt5"));
  advance(800);
  tap(g.at("lock.pt6"));
  advance(800);
  EXPECT_EQ(shownItems(), (std::vector<int>{5, 6}));
  tap(lid);  // its handler is gone
  advance(300);
  EXPECT_EQ(lid->currentFrame(), 4);
}

TEST_F(GameParts, ASilentDialLockPlaysNoClickAndOpensAfterItsOwnDelay) {
  for (bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent, 300 ms" : "clicks, 400 ms");
    auto lib = library();
    double delay = silent ? 300 : 400;
    addDialLock(*lib, "Lock2",
                {.targets = {2},
                 .solved = "solved1",
                 .release = 4,
                 .rest = 5,
                 .silent = silent,
                 .openDelayMs = delay},
                box());
    GameMc& g = playLibrary(lib);
    g.goScene("zoom1");
    std::size_t before = runtime_->sound().current().size();
    tap(g.at("lock.N1"));
    EXPECT_EQ(runtime_->sound().current().size() > before, !silent);
    EXPECT_TRUE(Data::flag("solved1"));
    advance(delay - 50);
    EXPECT_EQ(g.as<Clip>("lock")->currentFrame(), 1);
    advance(100);
    EXPECT_GT(g.as<Clip>("lock")->currentFrame(), 1);
  }
}

// A reward under a child name of its own, with its handler: `mc1` takes
// "takeFun1"; a target's `mc` ("takeFun") takes the place of its tap area.
TEST_F(GameParts, ARewardMayStandUnderAChildNameOfItsOwn) {
  enum Kind { Lock, Openable, Target };
  struct Case {
    const char* name;
    Kind kind;
    std::string child, handler;
  };
  const Case cases[] = {{"dial lock", Lock, "mc1", "takeFun1"},
                        {"openable", Openable, "mc1", "takeFun1"},
                        {"target", Target, "mc", "takeFun"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lib = library();
    if (c.kind == Lock)
      addDialLock(*lib, "Lock2",
                  {.targets = {2},
                   .solved = "solved1",
                   .release = 4,
                   .rest = 5,
                   .item = 5,
                   .itemFlag = "taken5",
                   .rewardChild = c.child},
                  box());
    else if (c.kind == Openable)
      addOpenable(*lib, "Lock2",
                  {.flag = "solved1",
                   .release = 3,
                   .rest = 4,
                   .item = 5,
                   .itemFlag = "taken5",
                   .rewardChild = c.child},
                  box());
    else
      addTarget(*lib, "Lock2",
                {.flag = "solved1",
                 .release = 3,
                 .rest = 4,
                 .item = 5,
                 .itemFlag = "taken5",
                 .rewardChild = c.child},
                box());
    GameMc& g = playLibrary(lib);
    if (c.kind == Target) g.storeFlag("solved1");  // shown played: it rests with its reward
    g.goScene("zoom1");
    if (c.kind != Target) tap(g.at(c.kind == Lock ? "lock.N1" : "lock.mc"));
    advance(1000);
    EXPECT_EQ(g.at("lock.pt5"), nullptr);
    DisplayObject* reward = g.at("lock." + c.child);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->hasListener(Ev::Click, c.handler));
    tap(reward);
    advance(800);
    EXPECT_TRUE(Data::flag("taken5"));
    EXPECT_EQ(shownItems(), std::vector<int>{5});
    EXPECT_FALSE(g.at("lock." + c.child)->visible);
  }
}

// Pickups on "ob", "ob1", "ob2" take the handlers takeFun1.. in that order
// among the children the clip has, whatever order they are offered in.
TEST_F(GameParts, PickupsOnObChildrenTakeTheirHandlersInOrder) {
  struct Case {
    const char* name;
    std::string first, second;  // the reward's child and the further reward's
    std::vector<std::pair<std::string, std::string>> handlers;
  };
  const Case cases[] = {
      {"ob and ob1", "ob", "ob1", {{"ob", "takeFun1"}, {"ob1", "takeFun2"}}},
      {"beginning at ob1", "ob1", "ob2", {{"ob1", "takeFun1"}, {"ob2", "takeFun2"}}},
      {"ob2 before ob", "ob2", "ob", {{"ob", "takeFun1"}, {"ob2", "takeFun2"}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lib = library();
    addOpenable(*lib, "Lock2",
                {.flag = "solved1",
                 .release = 3,
                 .rest = 4,
                 .item = 5,
                 .itemFlag = "taken5",
                 .moreItems = {{6, "taken6", c.second}},
                 .rewardChild = c.first},
                box());
    GameMc& g = playLibrary(lib);
    g.goScene("zoom1");
    tap(g.at("lock.mc"));
    advance(1000);
    for (auto& [child, key] : c.handlers)
      EXPECT_TRUE(g.at("lock." + child)->hasListener(Ev::Click, key)) << child;
    tap(g.at("lock." + c.second));
    tap(g.at("lock." + c.second));  // a second tap in the flight takes nothing
    advance(800);
    EXPECT_TRUE(Data::flag("taken6"));
    EXPECT_FALSE(Data::flag("taken5"));
    EXPECT_EQ(shownItems(), std::vector<int>{6});
    EXPECT_FALSE(g.at("lock." + c.second)->visible);
  }
}

// A holder's "ob" is hidden on every showing once its item is taken.
TEST_F(GameParts, AnObHolderHidesItsPickupOnceTaken) {
  auto lib = library();
  addItemHolder(*lib, "Lock2", {.item = 5, .flag = "taken5", .rewardChild = "ob"}, box());
  GameMc& g = playLibrary(lib);
  g.goScene("zoom1");
  EXPECT_EQ(g.at("lock.pt5"), nullptr);
  tap(g.at("lock.ob"));
  advance(800);
  EXPECT_TRUE(Data::flag("taken5"));
  g.goScene("main1");
  g.goScene("zoom1");
  EXPECT_FALSE(g.at("lock.ob")->visible);
}

}  // namespace
}  // namespace enginetest
