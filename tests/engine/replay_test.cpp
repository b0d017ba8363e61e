// Openables that replay or have no animation, exits that end on a scene of
// their row, dial locks with a later finished state and a scene button, and
// counter rules whose parts are shown as they fill and whose rows chain.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// The tables are built once, on the first call, and returned by reference, so the library and each
// GameMc it makes read the same object.
const LevelTables& replayTables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.totalFrames = 20;
    l.scenes = {
        sceneRow(1, "start", SceneKind::Title),
        sceneRow(6, "inst", SceneKind::Instructions),
        sceneRow(11, "game", SceneKind::SetUp),
        sceneRow(12, "main1", SceneKind::Room,
                 {{"Toggle", "toggle", 150, 150}, {"Still", "still", 400, 150}, {"Later", "lock", 250, 350}}),
        sceneRow(13, "main2", SceneKind::Room, {{"Exit", "exit", 200, 200}, {"Chest", "chest", 450, 250}}),
        sceneRow(14, "zoom1", SceneKind::Zoom, {}, "main1"),
        sceneRow(19, "cong", SceneKind::End),
        sceneRow(20, "end", SceneKind::End)};
    l.rooms = {"main1", "main2"};
    l.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    // Row 0 is left blank so that an item's number is also its index in the list: item 1 has the
    // flag "taken1", and the last, item 4, has "taken4".
    for (int k = 0; k <= 4; ++k)
      l.items.push_back({k ? "Coin" : "", k ? "taken" + std::to_string(k) : "", "",
                         item("Coin", 0x336699, 0, 80, {.centred = false})});
    // Slots fill by count and not by item number: if item 2 is dropped first, it sets "coin1" and
    // fills c1. The slot names and the flag prefix must agree with the letter and partFlags given
    // to the "Chest" symbol below.
    UseRule coins = setRule(Effect::Counter, {"i1", "i2", "i3"}, "main2", "chest", "chit", {"c1", "c2", "c3"},
                            "coin", "allcoins", AfterSet::PlayFrom2);
    coins.showPart = true;
    l.rules = {coins};
    auto add = [&](std::vector<Data::Flag> f) { l.flags.insert(l.flags.end(), f.begin(), f.end()); };
    add(family("taken", 4));
    add(family("coin", 3));
    add({{"allcoins"}, {"pulled"}, {"shown"}, {"left"}, {"solved"}, {"later"}});
    return l;
  }();
  return t;
}

std::shared_ptr<Library> replayLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  addOpenable(*lib, "Toggle", {.stages = {{5, 6, "pulled"}}, .replay = true}, box);
  // With no release frame there is nothing to play, so a tap goes straight to frame 2, where the
  // reward pt4 first exists.
  addOpenable(*lib, "Still", {.flag = "shown", .rest = 2, .item = 4, .itemFlag = "taken4"}, box);
  // The row names "cong" as its end scene, so the level does not finish on "end", the other End
  // scene of the tables.
  addOpenable(*lib, "Exit", {.flag = "left", .release = 5, .rest = 6, .endScene = "cong"}, box);
  // The single dial starts on frame 1 and its target is 2, so one tap solves the lock. It then
  // rests on frame 4 while "later" is unset and on frame 5 once it is set; the button to zoom1
  // stands on frame 5.
  addDialLock(*lib, "Later",
              {.targets = {2},
               .solved = "solved",
               .release = 3,
               .rest = 4,
               .sceneButton = "zoom1",
               .laterFlag = "later",
               .laterFrame = 5},
              box);
  lib->add("Coin", shapeSymbol(label(30, 30, "coin")));
  addItemSet(*lib, "Chest",
             {.letter = 'c',
              .partSymbol = "Coin",
              .parts = {{-40, 0}, {0, 0}, {40, 0}},
              .partFlags = "coin",
              .complete = "allcoins",
              .release = 4,
              .rest = 5,
              .hit = {-60, -60, 120, 120}},
             box);
  addEngineSymbols(*lib, replayTables(), [] { return make<GameMc>(replayTables()); });
  return lib;
}

class ReplayTest : public EngineTest {
 protected:
  GameMc& start() { return playLibrary(replayLibrary()); }
  // The path must name a Clip that is on stage now, because the result is dereferenced at once.
  // Where an object may be absent, the tests ask g.at and compare with null.
  Clip& clip(const std::string& path) { return *game().as<Clip>(path); }
};

TEST_F(ReplayTest, AReplayingOpenablePlaysOnEveryTapAndRestsOnItsFirstFrame) {
  GameMc& g = start();
  // "pulled" stays set after the first round, so from the second round on it is the lock and the
  // return to frame 1 that show the animation ran again.
  for (int round = 0; round < 3; ++round) {
    tap(g.at("toggle.mc"));
    EXPECT_TRUE(Data::flag("pulled"));
    EXPECT_TRUE(Data::locked());
    advance(400);
    EXPECT_EQ(clip("toggle").currentFrame(), 1);
    EXPECT_FALSE(Data::locked());
  }
  // Shown again with its flag set, it still stands closed and takes taps.
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_EQ(clip("toggle").currentFrame(), 1);
  EXPECT_TRUE(g.at("toggle.mc")->hasListener(Ev::Click, "movefun"));
}

TEST_F(ReplayTest, AnOpenableWithoutAnimationShowsItsRestFrameAtOnce) {
  GameMc& g = start();
  EXPECT_EQ(g.at("still.pt4"), nullptr);
  // No time is advanced between the tap and the checks: frame, flag and free lock must all be
  // right at once.
  tap(g.at("still.mc"));
  EXPECT_EQ(clip("still").currentFrame(), 2);
  EXPECT_FALSE(Data::locked());
  EXPECT_TRUE(Data::flag("shown"));
  ASSERT_NE(g.at("still.pt4"), nullptr);
  EXPECT_TRUE(g.at("still.pt4")->shownOnStage());
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_EQ(clip("still").currentFrame(), 2);
}

TEST_F(ReplayTest, AnExitEndsOnItsOwnSceneHoldingTheLockToTheEnd) {
  struct Case {
    bool opened;  // its flag already set when the scene shows
  };
  for (Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.opened ? "resumed open" : "tapped");
    GameMc& g = start();
    // The flag is stored before main2 is shown, because the exit reads it on showing and then
    // stands on its last frame without a tap.
    if (c.opened) g.storeFlag("left");
    g.goScene("main2");
    if (!c.opened) {
      tap(g.at("exit.mc"));
      EXPECT_TRUE(Data::flag("left"));
      // Steps of 10 ms stop close to the arrival on frame 6, so the waits below are measured from
      // there. The cap of 50 steps ends the loop if the frame is never reached.
      for (int i = 0; i < 50 && clip("exit").currentFrame() < 6; ++i) advance(10);
      // The lock is still held on frame 6 although the release frame, 5, has passed; an exit with
      // an end scene frees it only when that scene shows.
      EXPECT_TRUE(Data::locked());
    }
    EXPECT_EQ(clip("exit").currentFrame(), 6);
    // Together the two waits place the change of scene between about 450 and 550 ms after the last
    // frame is reached.
    advance(450);
    EXPECT_EQ(g.currentLabel(), "main2");
    advance(100);
    EXPECT_EQ(g.currentLabel(), "cong");
    EXPECT_FALSE(Data::locked());
    EXPECT_FALSE(record().has("saved"));
  }
}

TEST_F(ReplayTest, ADialLockRestsOnItsFirstFinishedStateUntilItsLaterFlag) {
  GameMc& g = start();
  // Looks for the scene among the links the game reports for main1, so the test covers navigation
  // as well as the button on the stage.
  auto leadsTo = [&](const std::string& scene) {
    for (auto& link : g.navigation("main1"))
      if (link.scene == scene) return true;
    return false;
  };
  EXPECT_FALSE(leadsTo("zoom1"));
  tap(g.at("lock.N1"));
  EXPECT_TRUE(Data::flag("solved"));
  advance(600);
  EXPECT_EQ(clip("lock").currentFrame(), 4);
  EXPECT_EQ(clip("lock").currentLabel(), "a2");
  // Its scene button stands on the last frame only.
  EXPECT_FALSE(g.at("lock.zoom1"));
  g.storeFlag("later");
  // The lock is on stage when "later" is stored, so the scene is left and shown again to make it
  // choose its frame by the flag.
  g.goScene("main2");
  g.goScene("main1");
  EXPECT_EQ(clip("lock").currentFrame(), 5);
  // The dial was not touched after the reload of the scene; it is put back on its target face, 2.
  EXPECT_EQ(clip("lock.N1").currentFrame(), 2);
  EXPECT_TRUE(leadsTo("zoom1"));
  tap(g.at("lock.zoom1"));
  EXPECT_EQ(g.currentLabel(), "zoom1");
}

TEST_F(ReplayTest, CounterPartsShowAsTheyFillAndTheTargetWaitsForTheSet) {
  for (bool stay : {true, false}) {
    GameMc& g = start();
    for (int k = 1; k <= 3; ++k) pick(k);
    g.goScene("main2");
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(g.at("chest.c" + std::to_string(k))->visible);
    // Items go in as 2, 3, 1 while the flags and parts fill as 1, 2, 3.
    drop(2, "chest.chit");
    EXPECT_TRUE(Data::flag("coin1"));
    EXPECT_TRUE(g.at("chest.c1")->visible);
    EXPECT_FALSE(g.at("chest.c2")->visible);
    drop(3, "chest.chit");
    drop(1, "chest.chit");
    EXPECT_TRUE(Data::flag("allcoins"));
    // The third coin completes the set, but the chest waits on frame 1 with input free. That gap
    // is what lets the second case leave the scene before anything plays.
    EXPECT_EQ(clip("chest").currentFrame(), 1);
    EXPECT_FALSE(Data::locked());
    if (!stay) g.goScene("main1");
    advance(1000);
    // Left within the wait, the set never played; shown again, it stands complete by its flag.
    if (!stay) g.goScene("main2");
    EXPECT_EQ(clip("chest").currentFrame(), 5);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(g.at("chest.c" + std::to_string(k))->visible);
  }
}

}  // namespace
}  // namespace enginetest
