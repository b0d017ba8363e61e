// Kinds and rule rows of the fresh-start levels from level 28 on: targets
// that are children of a scene clip, hit through their parent, tried in
// order; a rule that moves its target to a stage label without playing; the
// keep-slot decision of a tool used on several targets; flags a clip sets
// without writing them; a clip that taps go through; dials set before their
// gate opens.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

PropArt box(double w = 120, double h = 120) {
  PropArt a;
  a.look = panel(w, h, "box", {}, kPanelFace);
  return a;
}

// The mini level with a tree of two pegs in "zoom2": items 1 and 5 are
// sticks for the pegs, item 4 the tool that strikes them.
const LevelTables& pegTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    l.scenes[7].children = {{"Tree", "tree", 300, 250}};
    for (int k = 1; k <= 2; ++k) {
      std::string peg = "tree.p" + std::to_string(k), n = std::to_string(k);
      UseRule stick = stageRule({"i1", "i5"}, "zoom2", peg, "", "stick" + n, "s1");
      stick.hitParent = true;
      stick.stopLabel = "s2";
      l.rules.push_back(stick);
    }
    for (int k = 1; k <= 2; ++k) {
      std::string peg = "tree.p" + std::to_string(k), n = std::to_string(k);
      UseRule stroke = stageRule({"i4"}, "zoom2", peg, "", "stroke" + n, "s2");
      stroke.hitParent = true;
      stroke.effect = Effect::KeepSlot;
      stroke.playLabel = "s3";
      l.rules.push_back(stroke);
    }
    for (auto* f : {"stick1", "stick2", "stroke1", "stroke2", "seen"}) l.flags.push_back({f});
    return l;
  }();
  return t;
}

class LaterKinds : public EngineTest {
 protected:
  void TearDown() override {
    Data::resets();
    EngineTest::TearDown();
  }
  GameMc& pegs() {
    auto lib = miniLibrary(pegTables());
    PropArt tree = box(400, 200);
    const std::vector<std::string> strokes = {"stroke1", "stroke2"};
    for (int k = 1; k <= 2; ++k) {
      std::string sym = "Peg" + std::to_string(k), n = std::to_string(k);
      StagedRow row{.steps = {{.flag = "stick" + n, .lockOn = 0, .rest = 2},
                              {.flag = "stroke" + n, .lockOn = 3, .lockOff = 6, .rest = 7}},
                    .sLabels = true};
      row.steps[1].keepSlot = {.item = 4, .uses = strokes, .parentFrame = 2};
      addStaged(*lib, sym, row, box(60, 60));
      tree.extra.push_back(place(sym, "p" + n, -100.0 + 200 * (k - 1), 0, 1, 2, 5));
    }
    addStillReveal(*lib, "Tree", {.needs = strokes, .sets = "seen", .stored = false}, tree);
    GameMc& g = playLibrary(lib);
    for (int n : {1, 5, 4}) pick(n);
    g.goScene("zoom2");
    advance(20);
    return g;
  }
  int frameOf(const std::string& path) { return game().as<Clip>(path)->currentFrame(); }
};

TEST_F(LaterKinds, SticksFillTheFirstFreePegThroughTheTreeAndStopOnItsSecondRest) {
  GameMc& g = pegs();
  drop(4, "tree");  // no peg holds a stick yet
  EXPECT_FALSE(Data::flag("stroke1"));
  drop(1, "tree.p2");
  EXPECT_TRUE(Data::flag("stick1"));
  EXPECT_FALSE(Data::flag("stick2"));
  EXPECT_EQ(frameOf("tree.p1"), 2);
  EXPECT_EQ(frameOf("tree.p2"), 1);
  EXPECT_FALSE(Data::locked());
  drop(5, "tree");
  EXPECT_EQ(frameOf("tree.p2"), 2);
  // Shown again, each peg rests where its flags put it.
  g.goScene("main1");
  g.goScene("zoom2");
  advance(20);
  EXPECT_EQ(g.as<Clip>("tree.p1")->currentLabel(), "s2");
  EXPECT_EQ(g.as<Clip>("tree.p2")->currentLabel(), "s2");
}

TEST_F(LaterKinds, TheToolComesBackAfterEachStrokeButTheLast) {
  GameMc& g = pegs();
  drop(1, "tree");
  drop(5, "tree");
  struct Stroke {
    const char* peg;
    bool toolBack;
    int treeFrame;
  };
  const Stroke strokes[] = {{"tree.p1", true, 1}, {"tree.p2", false, 2}};
  for (auto& s : strokes) {
    drop(4, "tree");
    containermc* tool = g.holderOf("i4");
    ASSERT_NE(tool, nullptr) << s.peg;
    EXPECT_FALSE(tool->visible) << s.peg;
    EXPECT_TRUE(g.placed[static_cast<std::size_t>(g.slotOf(tool))]) << s.peg;  // its slot kept
    advance(500);
    EXPECT_EQ(frameOf(s.peg), 7);
    EXPECT_EQ(g.holderOf("i4") != nullptr && g.holderOf("i4")->visible, s.toolBack) << s.peg;
    EXPECT_EQ(frameOf("tree"), s.treeFrame) << s.peg;
    EXPECT_FALSE(Data::locked());
  }
  EXPECT_EQ(shownItems(), std::vector<int>{});
  EXPECT_TRUE(Data::flag("seen"));
  EXPECT_FALSE(record().has("seen"));
  EXPECT_TRUE(record().has("stroke2"));  // the rules write what they set
}

// The flags that a lock's open face, a staged target's last rest and a clue
// reveal set, with or without writing them into the record.
TEST_F(LaterKinds, ClipsSetTheirFlagStoredOrNot) {
  struct Case {
    const char* name;
    std::function<void(Library&, bool)> add;
  };
  const Case cases[] = {
      {"dial lock",
       [](Library& lib, bool stored) {
         addDialLock(lib, "Tool1",
                     {.targets = {1},
                      .solved = "solved1",
                      .release = 2,
                      .rest = 3,
                      .sets = "seen",
                      .setsStored = stored},
                     box());
       }},
      {"staged",
       [](Library& lib, bool stored) {
         addStaged(
             lib, "Tool1",
             {.steps = {{.flag = "solved1", .lockOn = 0, .rest = 2}}, .sets = "seen", .setsStored = stored},
             box());
       }},
      {"reveal",
       [](Library& lib, bool stored) {
         addStillReveal(lib, "Tool1", {.needs = {"solved1"}, .sets = "seen", .stored = stored}, box());
       }},
  };
  for (auto& c : cases)
    for (bool stored : {true, false}) {
      auto lib = miniLibrary(pegTables());
      c.add(*lib, stored);
      GameMc& g = playLibrary(lib);
      record().clear();
      g.storeFlag("solved1");
      g.goScene("main2");
      g.goScene("main1");
      advance(50);
      EXPECT_TRUE(Data::flag("seen")) << c.name;
      EXPECT_EQ(record().has("seen"), stored) << c.name;
      Data::resets();
    }
}

TEST_F(LaterKinds, ATapOnAClickThroughClipReachesWhatLiesBeneath) {
  LevelTables t = miniTables();
  t.scenes[3].children.push_back({"Pane", "pane", 100, 400});
  auto lib = miniLibrary(t);
  PropArt pane = box(200, 200);
  addClickThrough(*lib, "Pane", pane, 4);
  GameMc& g = playLibrary(lib);
  advance(100);
  auto* clip = g.as<Clip>("pane");
  ASSERT_NE(clip, nullptr);
  EXPECT_NE(clip->currentFrame(), 1);  // it plays on
  tap(g.at("pt1"));
  advance(800);
  EXPECT_TRUE(Data::flag("taken1"));
}

// A lock whose dials show the answer before its gate is set opens only at a
// later tap that leaves every dial on its target: one dial turned once round.
TEST_F(LaterKinds, DialsSetBeforeTheGateOpenOnlyAfterAFullTurn) {
  struct Case {
    const char* name;
    DialLockRow row;
    const char* tapped;  // the first tappable part
  };
  const Case cases[] = {
      {"dials tapped",
       {.letter = 'L',
        .targets = {3, 2},
        .dialFrames = 10,
        .gate = "gate",
        .solved = "solved1",
        .release = 4,
        .rest = 5,
        .silent = true,
        .wrap = true},
       "lock.L1"},
      {"buttons drive digits",
       {.letter = 'B',
        .targets = {3, 2},
        .dialFrames = 12,
        .gate = "gate",
        .solved = "solved1",
        .release = 4,
        .rest = 5,
        .display = 'N',
        .silent = true,
        .wrap = true},
       "lock.B1"},
  };
  for (auto& c : cases) {
    auto lib = miniLibrary();
    addDialLock(*lib, "Lock2", c.row, box());
    GameMc& g = playLibrary(lib);
    g.goScene("zoom1");
    advance(20);
    std::string first = c.tapped, second = first.substr(0, first.size() - 1) + "2";
    tap(g.at(first));
    tap(g.at(first));
    tap(g.at(second));
    EXPECT_FALSE(Data::flag("solved1")) << c.name;
    Data::set("gate", true);
    for (int k = 1; k < c.row.dialFrames; ++k) tap(g.at(first));
    EXPECT_FALSE(Data::flag("solved1")) << c.name << ": one short of the full turn";
    tap(g.at(first));
    EXPECT_TRUE(Data::flag("solved1")) << c.name;
    Data::resets();
  }
}

}  // namespace
}  // namespace enginetest
