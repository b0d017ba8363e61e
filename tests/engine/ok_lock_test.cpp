// Dial locks tested only by their OK button, with or without a guard, and a
// lock whose last frame stores a flag on every arrival.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// Built on the first call and then shared by every test here, so nothing may depend on changing it
// between runs.
const LevelTables& okTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.totalFrames = 20;
    l.scenes = {sceneRow(1, "start", SceneKind::Title),
                sceneRow(6, "inst", SceneKind::Instructions),
                sceneRow(11, "game", SceneKind::SetUp),
                sceneRow(12, "main1", SceneKind::Room, {{"Ok", "ok", 200, 200}, {"Seen", "seen", 450, 250}}),
                sceneRow(13, "main2", SceneKind::Room),
                sceneRow(20, "end", SceneKind::End)};
    l.rooms = {"main1", "main2"};
    l.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    l.items.push_back({"", "", "", item("", 0x336699, 0, 80, {.centred = false})});
    l.flags = {{"opened"}, {"gate"}, {"solved"}, {"clue"}};
    return l;
  }();
  return t;
}

// Each call makes a new library with two locks: one that only its OK button tests, ungated and
// unguarded, and one that opens on a dial tap once its gate is set and stores a second flag on its
// last frame.
std::shared_ptr<Library> okLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  addDialLock(
      *lib, "Ok",
      {.targets = {4}, .solved = "opened", .release = 5, .rest = 6, .okButton = "okBut", .guarded = false},
      box);
  addDialLock(*lib, "Seen",
              {.targets = {2}, .gate = "gate", .solved = "solved", .release = 3, .rest = 4, .sets = "clue"},
              box);
  addEngineSymbols(*lib, okTables(), [] { return make<GameMc>(okTables()); });
  return lib;
}

class OkLockTest : public EngineTest {
 protected:
  GameMc& start() { return playLibrary(okLibrary()); }
  Clip& clip(const std::string& path) { return *game().as<Clip>(path); }
  // A dial starts on frame 1, so showing frame `to` takes to - 1 taps: 4 needs three, and 1 needs
  // none.
  void turn(const std::string& dial, int to) {
    for (int f = 1; f < to; ++f) tap(game().at(dial));
  }
};

TEST_F(OkLockTest, OnlyOkTestsTheDialAndASecondOkBeforeTheOpeningReplaysIt) {
  struct Case {
    int dial;
    int oks;
    bool opens;
  };
  // The dial's target is 4: left there without OK nothing opens, and OK with the dial on 3 is
  // refused.
  const Case cases[] = {{4, 0, false}, {3, 1, false}, {4, 1, true}, {4, 2, true}};
  for (auto& c : cases) {
    SCOPED_TRACE("dial " + std::to_string(c.dial) + ", " + std::to_string(c.oks) + " OK");
    // The last case follows one that stored "opened", so its check before any OK holds only
    // because a new start clears the flags.
    GameMc& g = start();
    turn("ok.N1", c.dial);
    EXPECT_FALSE(Data::flag("opened"));  // a dial's tap tests nothing
    for (int k = 0; k < c.oks; ++k) {
      tap(g.at("ok.okBut"));
      // Short enough that the second OK still falls before the opening starts.
      advance(100);
    }
    EXPECT_EQ(Data::flag("opened"), c.opens);
    advance(1000);
    EXPECT_EQ(clip("ok").currentFrame(), c.opens ? 6 : 1);
    EXPECT_FALSE(Data::locked());
    // No guard: shown again, it stands closed with its dial on frame 1.
    g.goScene("main2");
    g.goScene("main1");
    EXPECT_EQ(clip("ok").currentFrame(), 1);
    EXPECT_EQ(clip("ok.N1").currentFrame(), 1);
  }
}

TEST_F(OkLockTest, ALastFrameStoresItsFlagOnEveryArrivalAlsoThroughTheGuard) {
  GameMc& g = start();
  // Set before the turn, because the lock is tested when a dial is tapped.
  g.storeFlag("gate");
  turn("seen.N1", 2);
  // The tap has solved the lock, but "clue" waits for frame 4.
  EXPECT_FALSE(Data::flag("clue"));
  advance(1000);
  EXPECT_EQ(clip("seen").currentFrame(), 4);
  EXPECT_TRUE(Data::flag("clue"));
  // Cleared, then shown again solved: the guard's arrival stores it again.
  Data::set("clue", false);
  g.goScene("main2");
  g.goScene("main1");
  // No time is advanced after the return, so the lock must reach frame 4 by its guard and not by
  // playing the opening.
  EXPECT_EQ(clip("seen").currentFrame(), 4);
  EXPECT_TRUE(Data::flag("clue"));
}

}  // namespace
}  // namespace enginetest
