// The openable prop, the dial lock with several gates and items, the exit lock,
// the guarded exit door left just before its last frame, and rules aimed at a
// named target, on a small level of their own.
#include "fixture.h"

namespace fttest {
namespace {

using flagtable::Form;

const flagtable::Tables& kindTables() {
  static const flagtable::Tables made = [] {
    flagtable::Tables t;
    for (int k = 1; k <= 4; ++k) {
      t.flags.push_back("gem" + std::to_string(k) + "_taken");
      t.flags.push_back("gem" + std::to_string(k) + "_hitted");
      t.itemNames["gem" + std::to_string(k)] = "Gem " + std::to_string(k);
    }
    for (auto* f : {"check1", "check2", "check3", "check4", "hit1", "prize_taken"}) t.flags.push_back(f);
    std::vector<platform::Placement> gems;
    for (int k = 1; k <= 4; ++k)
      gems.push_back(at("holder_gem" + std::to_string(k), "h" + std::to_string(k), 120.0 + 120.0 * k, 150));
    t.scenes = {
        {"p1", Form::Room, "One", {spot(1, "p4", 100), spot(2, "p5", 250), spot(3, "p8", 400)}, {}, {}},
        {"p2", Form::Room, "Two", {}, {}, gems},
        {"p3", Form::Room, "Three", {spot(4, "p9", 100), spot(5, "p10", 250)}, {}, {}},
        {"p4", Form::Zoom, "Chest", {}, {}, {at("Chest", "chest", 300, 80)}},
        {"p5", Form::Zoom, "Two gates", {}, {}, {at("TwoGates", "lock", 300, 80)}},
        {"p6", Form::Zoom, "Gate one", {}, {"check1"}, {}},
        {"p7", Form::Zoom, "Gate two", {}, {"check2"}, {}},
        {"p8", Form::Zoom, "Exit lock", {}, {}, {at("ExitLock", "exit", 300, 80)}},
        {"p9", Form::Zoom, "Door", {}, {}, {at("Door", "door1", 300, 60)}},
        {"p10", Form::Zoom, "Board", {}, {}, {at("Board", "board", 200, 60)}},
    };
    t.back = {{"p4", "p1"}, {"p5", "p1"}, {"p8", "p1"}, {"p9", "p3"}, {"p10", "p3"}};
    t.rules = {{"p9", "gem3", 0, ""}, {"p10", "gem", 2, "check4", "board.box", "board"}};
    t.title = "Kinds";
    return t;
  }();
  return made;
}

void addKindClips(platform::Library& lib) {
  using namespace flagtable;
  for (int k = 1; k <= 4; ++k) {
    std::string id = "gem" + std::to_string(k);
    addItem(lib, id + "Item", "Gem");
    addClip(lib, "holder_" + id, [id] { return platform::make<ItemHolder>(id); },
            platform::frames(1, {place(id + "Item", id, 0, 0)}), {});
  }
  addItem(lib, "prizeItem", "Prize");
  addShape(lib, "Handle", look(LookKind::Button, 60, 40));
  addClip(
      lib, "Chest", [] { return platform::make<OpenableProp>("hit1", "prize"); },
      animTimeline(6, {place("Handle", "hit1", 20, 20, 1, 1), place("prizeItem", "prize", 80, 80, 6, 6)}),
      look(LookKind::Box, 160, 160));
  addDial(lib, "KDial", 6, 40);
  auto dials = [](int frames) {
    return animTimeline(frames, {place("KDial", "b1", 40, 40, 1, 1), place("KDial", "b2", 100, 40, 1, 1)});
  };
  addClip(
      lib, "TwoGates",
      [] {
        return platform::make<DialLock>(
            DialLockSpec{{2, 2}, "check1", "check3", "gem1", "", {"check2"}, {"gem2"}});
      },
      dials(5), look(LookKind::Box, 160, 100));
  addClip(
      lib, "ExitLock",
      [] {
        return platform::make<EndingDialLock>(DialLockSpec{{2, 2}, "check1", "check2", "", ""});
      },
      dials(8), look(LookKind::Box, 160, 100));
  addClip(
      lib, "Door", [] { return platform::make<ExitDoor>("gem3_hitted"); }, animTimeline(8),
      look(LookKind::Door, 150, 250));
  // A board that plays when its box is full; the box is the target.
  addShape(lib, "Slot", look(LookKind::Shape, 30, 30));
  addClip(lib, "Box", nullptr,
          platform::frames(1, {place("Slot", "gem1", 10, 10), place("Slot", "gem2", 50, 10)}),
          look(LookKind::Box, 90, 50));
  addClip(
      lib, "Board", [] { return platform::make<AnimClip>(); },
      animTimeline(5, {place("Box", "box", 250, 150, 1, 5)}), look(LookKind::Box, 400, 250));
}

class KindsTest : public Game {
 protected:
  KindsTest() : Game(kindTables(), addKindClips, [] { return platform::make<KindGame>(); }) {}
  struct KindGame : flagtable::FlagTableGame {
    KindGame() : flagtable::FlagTableGame(kindTables()) {}
  };
  platform::Clip* clip(const std::string& name) { return dynamic_cast<platform::Clip*>(find(name)); }
  // The virtual clock on, a tick at a time, until `c` shows frame `n`.
  void until(platform::Clip* c, int n) {
    for (int i = 0; i < 500 && c->currentFrame() < n; ++i) wait(10);
    ASSERT_EQ(c->currentFrame(), n);
  }
  void turn(platform::Clip* lock, int dial, int times) {
    for (int n = 0; n < times; ++n) ASSERT_TRUE(tap(find("b" + std::to_string(dial), lock)));
  }
};

TEST_F(KindsTest, OpenablePropOpensOnceOnItsClickChild) {
  play();
  go("p4");
  auto* chest = clip("chest");
  EXPECT_EQ(chest->currentFrame(), 1);
  EXPECT_EQ(find("prize"), nullptr);
  ASSERT_TRUE(tap(find("hit1")));
  EXPECT_TRUE(Var::get("hit1"));
  playOut(chest);
  // Left before its reward is taken: opened on return, the reward still on offer.
  go("p1");
  go("p4");
  chest = clip("chest");
  EXPECT_EQ(chest->currentLabel(), "end");
  EXPECT_EQ(find("hit1"), nullptr);
  ASSERT_TRUE(tap(find("prize")));
  wait(400);
  EXPECT_NE(game->itemHolder("prize"), nullptr);
  go("p1");
  go("p4");
  EXPECT_FALSE(find("prize")->visible);
}

// Each gate alone never opens the lock; with both, the items it uses up leave
// the strip in order, and one not in the strip is skipped.
TEST_F(KindsTest, DialLockWantsEveryGateAndUsesItsItemsUpInOrder) {
  struct Case {
    bool gate1, gate2;
    bool haveGem1;
    bool opens;
  };
  const Case cases[] = {{true, false, true, false},
                        {false, true, true, false},
                        {true, true, true, true},
                        {true, true, false, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gate1) + std::to_string(c.gate2) + std::to_string(c.haveGem1));
    restart();
    play();
    go("p2");
    for (int k : {1, 2, 4}) {
      if (k == 1 && !c.haveGem1) continue;
      ASSERT_TRUE(tap(find("gem" + std::to_string(k))));
      wait(400);
    }
    if (c.gate1) go("p6");
    if (c.gate2) go("p7");
    go("p5");
    auto* lock = clip("lock");
    turn(lock, 1, 1);
    turn(lock, 2, 1);
    EXPECT_EQ(Var::get("check3"), c.opens);
    if (!c.opens) {
      EXPECT_NE(game->itemHolder("gem2"), nullptr);
      continue;
    }
    EXPECT_EQ(game->itemHolder("gem1"), nullptr);
    EXPECT_EQ(game->itemHolder("gem2"), nullptr);
    ASSERT_NE(game->itemHolder("gem4"), nullptr);
    EXPECT_EQ(game->invArr.size(), 2u);  // gem4 alone, slid into the first slot
    playOut(lock);
    wait(600);
    EXPECT_DOUBLE_EQ(game->itemHolder("gem4")->x, 75);
  }
}

TEST_F(KindsTest, ExitLockEndsTheLevelAfterItsLastFrame) {
  play();
  go("p6");
  go("p8");
  auto* lock = clip("exit");
  turn(lock, 1, 1);
  turn(lock, 2, 1);
  EXPECT_TRUE(Var::get("check2"));
  playOut(lock);
  wait(1400);
  EXPECT_EQ(game->currentLabel(), "p8");
  wait(200);
  EXPECT_EQ(game->currentLabel(), "gover");
}

// Left in the tick between its unlocking frame and its last, the exit lock and
// the guarded door are gone before they start the end; entered again, their
// guard shows the last frame, and that ends the level.
TEST_F(KindsTest, ExitLeftJustBeforeItsLastFrameEndsTheLevelOnReturn) {
  struct Case {
    std::string scene, clip;
  };
  for (const Case& c : {Case{"p8", "exit"}, Case{"p9", "door1"}}) {
    SCOPED_TRACE(c.clip);
    restart();
    play();
    if (c.scene == "p8") {
      go("p6");
      go("p8");
      turn(clip("exit"), 1, 1);
      turn(clip("exit"), 2, 1);
    } else {
      go("p2");
      ASSERT_TRUE(tap(find("gem3")));
      wait(400);
      go("p9");
      drag(game->itemHolder("gem3"), find("door1"));
      ASSERT_TRUE(Var::get("gem3_hitted"));
    }
    auto* exit = clip(c.clip);
    until(exit, exit->totalFrames() - 1);
    EXPECT_FALSE(game->inputLocked());
    ASSERT_TRUE(tap("back_btn"));
    wait(3000);
    EXPECT_NE(game->currentLabel(), "gover");
    go(c.scene);
    exit = clip(c.clip);
    EXPECT_EQ(exit->currentFrame(), exit->totalFrames());
    wait(1600);
    EXPECT_EQ(game->currentLabel(), "gover");
  }
}

// The rule tests the box inside the board and plays the board: a drop on the
// board beside the box misses, and a board off its frame 1 takes nothing.
TEST_F(KindsTest, RuleAimsAtItsNamedTarget) {
  play();
  go("p2");
  for (int k : {1, 2}) {
    ASSERT_TRUE(tap(find("gem" + std::to_string(k))));
    wait(400);
  }
  go("p10");
  auto* board = clip("board");
  auto* box = find("box", board);
  for (auto* part : {"gem1", "gem2"}) box->getChildByName(part)->visible = false;
  auto dropAt = [&](const std::string& item, platform::Point to) {
    auto a = game->itemHolder(item)->bounds().centre();
    stage().pointerMove(a.x, a.y);
    stage().pointerDown(a.x, a.y);
    stage().pointerMove(to.x, to.y);
    stage().pointerUp(to.x, to.y);
    wait(1);
  };
  dropAt("gem1", board->localToGlobal({40, 40}));
  EXPECT_FALSE(Var::get("gem1_hitted"));
  dropAt("gem1", box->bounds().centre());
  EXPECT_TRUE(Var::get("gem1_hitted"));
  EXPECT_TRUE(box->getChildByName("gem1")->visible);
  EXPECT_EQ(board->currentFrame(), 1);
  board->gotoAndStop(3);
  dropAt("gem2", box->bounds().centre());
  EXPECT_FALSE(Var::get("gem2_hitted"));
  board->gotoAndStop(1);
  dropAt("gem2", box->bounds().centre());
  EXPECT_TRUE(Var::get("gem2_hitted"));
  EXPECT_TRUE(Var::get("check4"));  // the set's complete flag
  EXPECT_GT(board->currentFrame(), 1);
  EXPECT_TRUE(board->isPlaying());
}

}  // namespace
}  // namespace fttest
