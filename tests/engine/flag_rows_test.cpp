// Row options that gate or redirect: an openable whose tap is live only while
// a flag is set (with its mark) and acts only on its own frame, an item set whose parts and drop area are the
// game clip's own and which sends the game clip to a scene, an item set with several rewards and a flag
// stored on its rest frame, and order-puzzle buttons in rows.
#include "engine/props/order_puzzle.h"
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class FlagRows : public EngineTest {
 protected:
  // The mini level with its tables changed by `edit` and its library by `extra`.
  GameMc& playEdited(const std::function<void(LevelTables&)>& edit,
                     const std::function<void(Library&)>& extra = {}) {
    tables_ = std::make_unique<LevelTables>(miniTables());
    edit(*tables_);
    auto lib = miniLibrary();
    if (extra) extra(*lib);
    const LevelTables* t = tables_.get();
    addEngineSymbols(*lib, *t, [t] { return make<GameMc>(*t); });
    return playLibrary(lib);
  }
  std::unique_ptr<LevelTables> tables_;
};

TEST_F(FlagRows, AnOpenableLiveOnlyWhileItsFlagIsSetShowsItsMarkExactlyThen) {
  auto withHatch = [](Library& lib) {
    PropArt a;
    a.look = panel(120, 120, "hatch", {}, kPanelFace);
    lib.add("Hatch.mark", shapeSymbol(label(100, 30, "loose")));
    a.extra.push_back(place("Hatch.mark", "tmc", 0, -40, 1, 1, 4));
    addOpenable(lib, "Target1",
                {.flag = "used1", .release = 3, .rest = 4, .liveWhile = "gate", .mark = "tmc"}, a);
  };
  struct Case {
    bool gate;
  };
  for (Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.gate);
    GameMc& g = playEdited([](LevelTables&) {}, withHatch);
    if (c.gate) {
      g.storeFlag("gate");
      g.goScene("main2");
      g.goScene("main1");  // frame 1 judges it as the scene shows it
      advance(50);
    }
    EXPECT_EQ(g.at("tgt.tmc")->visible, c.gate);
    tap(g.at("tgt.mc"));
    EXPECT_EQ(Data::flag("used1"), c.gate);
    advance(500);
    EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), c.gate ? 4 : 1);
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(FlagRows, AnOpenedLidTappedOnItsRestFrameDoesNotOpenAgain) {
  struct Case {
    const char* name;
    OpenableRow row;
    int rest;
  };
  const Case cases[] = {
      {"one guarded stage", {.flag = "used1", .release = 3, .rest = 4}, 4},
      {"taps in turn", {.stages = {{3, 4, "used1"}, {6, 7, "used2"}}}, 7},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameMc& g = playEdited([](LevelTables&) {},
                           [&c](Library& lib) {
                             PropArt a;
                             a.look = panel(120, 120, "lid", {}, kPanelFace);
                             addOpenable(lib, "Target1", c.row, a);
                           });
    for (int taps = 0; taps < 4; ++taps) {
      tap(g.at("tgt.mc"));
      advance(500);
    }
    EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), c.rest);
    tap(g.at("tgt.mc"));
    advance(40);  // a tap that played it again would have it past its rest by now
    EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), c.rest);
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(FlagRows, ASetOnTheGameClipNeedsItsFlagAndSendsTheGameToAScene) {
  GameMc& g = playEdited([](LevelTables& t) {
    UseRule objects = setRule(Effect::Set, {"i5", "i6"}, "main2", "", "coins", {"pot", "coins"}, "coin",
                              "allcoins", AfterSet::GoScene);
    objects.afterScene = "zoom1";
    objects.needs = {"gate"};
    t.rules = {objects};
  });
  pick(5);
  pick(6);
  g.goScene("main2");
  advance(50);
  drop(5, "coins");
  EXPECT_FALSE(Data::flag("coin1"));  // refused while the flag is unset
  g.storeFlag("gate");
  drop(5, "coins");
  EXPECT_TRUE(Data::flag("coin1"));
  EXPECT_GT(g.as<Clip>("pot")->currentFrame(), 1);  // its part plays
  advance(500);
  drop(6, "coins");
  EXPECT_TRUE(Data::flag("allcoins"));
  EXPECT_EQ(record().get("allcoins"), Json(true));
  EXPECT_TRUE(shownItems().empty());
  advance(200);
  EXPECT_EQ(g.currentLabel(), "main2");
  advance(150);
  EXPECT_EQ(g.currentLabel(), "zoom1");
}

TEST_F(FlagRows, ASetOffersEveryRewardAndStoresItsFlagOnEachArrival) {
  GameMc& g = playEdited([](LevelTables&) {},
                         [](Library& lib) {
                           PropArt box;
                           box.look = panel(200, 120, "box", {}, kPanelFace);
                           addItemSet(lib, "Coins",
                                      {.partSymbol = "Hole",
                                       .parts = {{-30, 20}, {30, 20}},
                                       .partFlags = "coin",
                                       .partFull = kPartsGuardThemselves,
                                       .complete = "allcoins",
                                       .release = 4,
                                       .rest = 5,
                                       .item = 1,
                                       .itemFlag = "taken1",
                                       .hit = {-60, -60, 120, 40},
                                       .moreItems = {{2, "taken2"}},
                                       .sets = "solved3"},
                                      box);
                         });
  pick(5);
  pick(6);
  g.goScene("main2");
  advance(50);
  EXPECT_TRUE(g.at("coins.b2")->visible);  // an empty part shows itself
  drop(5, "coins.bhit");
  advance(300);
  drop(6, "coins.bhit");
  EXPECT_FALSE(Data::flag("solved3"));
  advance(800);
  EXPECT_EQ(g.as<Clip>("coins")->currentFrame(), 5);
  EXPECT_TRUE(Data::flag("solved3"));
  EXPECT_TRUE(g.at("coins.pt1")->visible);
  EXPECT_TRUE(g.at("coins.pt2")->visible);
  tap(g.at("coins.pt2"));
  advance(800);
  EXPECT_EQ(shownItems(), std::vector<int>{2});
  // Shown again complete: the flag is stored anew, the taken reward stays gone.
  g.storeFlag("solved3", false);
  g.goScene("main1");
  g.goScene("main2");
  advance(50);
  EXPECT_TRUE(Data::flag("solved3"));
  EXPECT_TRUE(g.at("coins.pt1")->visible);
  EXPECT_FALSE(g.at("coins.pt2")->visible);
}

TEST_F(FlagRows, OrderButtonsFillTheirRowsFromTheTop) {
  GameMc& g = playEdited(
      [](LevelTables&) {},
      [](Library& lib) {
        PropArt a;
        a.look = panel(300, 200, "order", {}, kPanelFace);
        addOrderPuzzle(
            lib, "Target1",
            {.buttons = 5, .correctstring = "S1S2S3S4S5", .solved = "solved3", .release = 3, .perRow = 3}, a);
      });
  Point s1 = g.at("tgt.S1")->bounds().centre(), s3 = g.at("tgt.S3")->bounds().centre();
  Point s4 = g.at("tgt.S4")->bounds().centre();
  EXPECT_DOUBLE_EQ(s1.y, s3.y);
  EXPECT_DOUBLE_EQ(s4.x, s1.x);
  EXPECT_GT(s4.y, s1.y);
}

}  // namespace
}  // namespace enginetest
