// Kinds of the lean level: a whole-clip pickup without sound, taken-state
// mirrors, a clue shown without animation, and a dial lock of silent taps
// with its own delay.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

class StillKinds : public EngineTest {
 protected:
  GameMc& playWith(const std::function<void(Library&)>& add) {
    auto lib = miniLibrary();
    add(*lib);
    return playLibrary(lib);
  }
  bool sounding(const std::string& linkage) {
    for (auto& [ch, p] : runtime_->sound().current())
      if (p.linkage == linkage) return true;
    return false;
  }
  static PropArt box() {
    PropArt a;
    a.look = panel(120, 120, "box", {}, kPanelFace);
    return a;
  }
};

TEST_F(StillKinds, AWholeClipPickupIsSilentAndTakenWhenItLands) {
  // The mini level's first room shows "Tool1" as `tool`: here a whole-clip pickup of item 4.
  GameMc& g = playWith(
      [](Library& lib) { addItemHolder(lib, "Tool1", {.item = 4, .flag = "taken4", .whole = true}, box()); });
  DisplayObject* tool = g.at("tool");
  tap(tool);
  EXPECT_FALSE(sounding("itemcollect"));
  EXPECT_FALSE(tool->visible);
  // In flight: nothing is taken yet, so a game left now still offers it.
  EXPECT_FALSE(Data::flag("taken4"));
  EXPECT_FALSE(record().has("taken4"));
  advance(800);
  EXPECT_TRUE(Data::flag("taken4"));
  EXPECT_EQ(record().get("taken4").value_or(Json()), Json(true));
  EXPECT_EQ(shownItems(), std::vector<int>{4});
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_FALSE(g.at("tool")->visible);
}

TEST_F(StillKinds, MirrorsFollowTheirFlagsAndTheStillClueWaitsForAllOfThem) {
  struct Case {
    bool first, second, shows;
  };
  const Case cases[] = {{false, false, false}, {true, false, false}, {true, true, true}};
  for (auto& c : cases) {
    GameMc& g = playWith([](Library& lib) {
      addMirror(lib, "Tool1", {"taken5"}, box());
      addStillReveal(lib, "Target1", {.needs = {"taken5", "taken6"}, .sets = "solved3"}, box());
    });
    if (c.first) g.storeFlag("taken5");
    if (c.second) g.storeFlag("taken6");
    g.goScene("main2");
    g.goScene("main1");
    EXPECT_EQ(g.at("tool")->visible, c.first);
    EXPECT_EQ(g.as<Clip>("tgt")->currentFrame(), c.shows ? 2 : 1);
    EXPECT_EQ(Data::flag("solved3"), c.shows);
    EXPECT_EQ(record().has("solved3"), c.shows);
  }
}

TEST_F(StillKinds, ASilentLockOpensAfterItsOwnDelay) {
  GameMc& g = playWith([](Library& lib) {
    addDialLock(
        lib, "Lock2",
        {.targets = {2, 3}, .solved = "solved1", .release = 4, .rest = 5, .silent = true, .openDelayMs = 300},
        box());
  });
  g.goScene("zoom1");
  tap(g.at("lock.N1"));
  EXPECT_FALSE(sounding("click"));
  tap(g.at("lock.N2"));
  tap(g.at("lock.N2"));
  EXPECT_TRUE(Data::flag("solved1"));
  advance(250);
  EXPECT_EQ(g.as<Clip>("lock")->currentFrame(), 1);
  advance(100);
  EXPECT_GT(g.as<Clip>("lock")->currentFrame(), 1);
}

}  // namespace
}  // namespace enginetest
