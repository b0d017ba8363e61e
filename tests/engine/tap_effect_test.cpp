// The tap-effect revision: the spark at the pointer by scene, input lock and
// gameEnd; effect sounds over both switches; a room with a down arrow; scene
// buttons of props counted by the frames they stand on; staged props that
// mix taps and items and end the level; locks with two rewards.
#include <set>

#include "platform/bitmap.h"
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// `atTap`: the exit's tap sets gameEnd, not the end's first step.
LevelTables makeRevisionTables(bool atTap) {
  {
    LevelTables t;
    t.totalFrames = 30;
    // Scenes stand on the frames given first. A placed prop's second name is its instance name,
    // and for a scene button that is also the scene it leads to: "Spot" placed as `main4` opens
    // main4. The trailing "main1" is where the scene goes back to.
    t.scenes = {
        sceneRow(1, "start", SceneKind::Title),
        sceneRow(6, "inst", SceneKind::Instructions),
        sceneRow(11, "game", SceneKind::SetUp),
        sceneRow(12, "main1", SceneKind::Room,
                 {{"Spot", "main4", 100, 400}, {"Twin", "twin", 300, 200}, {"Gate", "gate", 500, 200}}),
        sceneRow(13, "main2", SceneKind::Room),
        sceneRow(14, "main4", SceneKind::Room, {{"Lock", "lock", 300, 200}}, "main1"),
        sceneRow(15, "zoom1", SceneKind::Zoom, {{"Exit", "exit", 300, 200}}, "main1"),
        sceneRow(16, "zoom2", SceneKind::Zoom, {}, "main1"),
        sceneRow(17, "iner1", SceneKind::Closeup),
        sceneRow(30, "end", SceneKind::End)};
    t.rooms = {"main1", "main2", "main4"};
    t.tapEffect.on = true;
    t.tapEffect.gameEndAtTap = atTap;
    t.title.delayMs = 500;
    t.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    // Entry 0 is a blank so that item k sits at index k. Only item 4 names a close-up, iner1.
    for (int k = 0; k <= 4; ++k)
      t.items.push_back({k ? "Thing" : "", k ? "taken" + std::to_string(k) : "", k == 4 ? "iner1" : "",
                         item("Thing", 0x336699, 0, 80, {.centred = false})});
    UseRule lever;
    lever.items = {"i1"};
    lever.scene = "main1";
    lever.target = "gate";
    lever.guard = lever.used = "lever";
    // The copy must replace every field the lever rule set; one left over would tie the key to the
    // gate or to the lever's flag.
    UseRule key = lever;
    key.items = {"i2"};
    key.scene = "zoom1";
    key.target = "exit";
    key.guard = key.used = "keyIn";
    key.needs = {"g1", "g2"};
    // The key needs the exit's inner clip on frame 2 besides both flags. The next two numbers
    // match the exit's rows in the library: its first tap rests on 2 and the item's step starts on
    // 3.
    key.resting = {{"exit.inner", 2}};
    key.onFrame = 2;
    key.playFrom = 3;
    t.rules = {lever, key};
    // Closing item 4's close-up with g1 and g2 both set takes item 4 and then item 3; g1 alone
    // takes nothing.
    t.closeRemovals = {{"i4", "g1", 4, {"g2"}, {3}}};
    t.resumeRemovals = {{"g1", 3, {"g2"}}};
    auto add = [&](std::vector<Data::Flag> f) { t.flags.insert(t.flags.end(), f.begin(), f.end()); };
    add(family("taken", 4));
    add({{"lever"}, {"open"}, {"keyIn"}, {"exitOpen"}, {"g1"}, {"g2"}, {"solved"}});
    return t;
  }
}

// Both tables are built once and live for the whole run, so the references handed out stay valid.
// The library and its game must ask with the same `atTap`, or they would work from different
// tables.
const LevelTables& revisionTables(bool atTap = false) {
  static const LevelTables endStep = makeRevisionTables(false), tap = makeRevisionTables(true);
  return atTap ? tap : endStep;
}

// Counts the presses that reach the tap effect.
class CountingGame : public GameMc {
 public:
  explicit CountingGame(bool atTap = false) : GameMc(revisionTables(atTap)) {}
  // Counts before the base handler decides anything, so a press that shows no spark is counted as
  // well.
  void stag_press_fun(Event& e) override {
    ++presses;
    GameMc::stag_press_fun(e);
  }
  int presses = 0;
};

std::shared_ptr<Library> revisionLibrary(bool atTap = false) {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  lib->add("Spot", shapeSymbol(hotspot(80, 60, "look"), {.hand = true}));
  addSceneButton(*lib, "Button", hotspot(50, 30, "go"));
  // A twin: `zoom1` on every frame, `main2` on its last frame only, `zoom2`
  // gone once item 3 is taken.
  PropArt twin = box;
  twin.extra = {place("Button", "zoom1", -40, 40), place("Button", "main2", 0, 0, 6, 6),
                place("Button", "zoom2", 40, 40)};
  // The twin shares the flag `open` with the gate's second step: once the gate is open, the twin
  // is shown on frame 6, the one frame where its main2 button stands.
  addTarget(
      *lib, "Twin",
      {.flag = "open", .rest = 6, .item = 3, .itemFlag = "taken3", .companions = {"zoom2"}, .twin = true},
      twin);
  // A gate taking an item, then a tap; its last frame leads to main2.
  addStaged(*lib, "Gate",
            {.steps = {{"lever", 2, 3, 4, "a2"},
                       {.flag = "open", .lockOn = 5, .lockOff = 6, .rest = 7, .tap = true}},
             .sceneButton = "main2"},
            box);
  // An exit: a tap, then an item while its inner part rests on frame 2, a
  // last tap that keeps the lock on; the level ends 500 ms after its last frame.
  lib->add("Inner", clipSymbol(shape(40, 40, 0x333333, true), frames(2)));
  PropArt exit = box;
  // The inner clip starts on frame 1, so the key is refused until something moves it to frame 2.
  exit.extra = {place("Inner", "inner", 0, -30)};
  addStaged(*lib, "Exit",
            {.steps = {{.flag = "exitOpen", .lockOn = 0, .rest = 2, .tap = true},
                       {"keyIn", 3, 4, 5, "a2"},
                       {.flag = "solved", .lockOn = 6, .rest = 9, .tap = true}},
             .marks = {{"inner", "g1"}},
             .exit = true},
            exit);
  // The lock has a single dial that one tap brings to 2. Its first reward shares item 3 and
  // `taken3` with the twin.
  addDialLock(*lib, "Lock",
              {.targets = {2},
               .solved = "solved",
               .release = 4,
               .rest = 5,
               .item = 3,
               .itemFlag = "taken3",
               .moreItems = {{4, "taken4"}}},
              box);
  // `atTap` is captured by value because the factory runs after this function has returned.
  addEngineSymbols(*lib, revisionTables(atTap), [atTap] { return make<CountingGame>(atTap); });
  return lib;
}

class RevisionTest : public EngineTest {
 protected:
  CountingGame& playRevision(bool atTap = false) {
    // The cast to a reference throws if the library made some other game, so a wrong set-up fails
    // here and not in a later check.
    return dynamic_cast<CountingGame&>(playLibrary(revisionLibrary(atTap)));
  }
  CountingGame& counting() { return dynamic_cast<CountingGame&>(game()); }
  Clip* spark() { return game().as<Clip>("effect_mc"); }
  // A press and release at `p`; where the spark then stands, if it played.
  void pressAt(Point p) {
    stage().pointerMove(p.x, p.y);
    stage().pointerDown(p.x, p.y);
    stage().pointerUp(p.x, p.y);
  }
  bool sparkPlayedAt(Point p) {
    Clip* s = spark();
    // A press sends the spark to frame 2 and plays it, so this must be asked right after the
    // press, before time is advanced.
    if (!s || s->currentFrame() != 2 || !s->isPlaying()) return false;
    // The spark's position is in the game's own coordinates while `p` is on the stage, hence the
    // conversion; half a pixel is allowed for rounding.
    Point at = game().localToGlobal({s->x, s->y});
    return std::abs(at.x - p.x) < 0.5 && std::abs(at.y - p.y) < 0.5;
  }
  void rest() {
    // Parks the spark away from frame 2, so that one still running from an earlier press can't
    // pass for a new one.
    if (Clip* s = spark()) s->gotoAndStop(16);
  }
};

TEST_F(RevisionTest, TheSparkPlaysAtEveryPressOnTheScenesOfPlay) {
  struct Case {
    const char* scene;
    bool shows;
  };
  const Case cases[] = {{"main1", true}, {"main4", true},  {"zoom1", true},
                        {"iner1", true}, {"start", false}, {"inst", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    CountingGame& g = playRevision();
    g.goScene(c.scene);
    advance(50);
    rest();
    // This point lies clear of the props placed in the tables' scenes, so the press does nothing
    // but ask for a spark.
    Point p{150, 300};
    pressAt(p);
    EXPECT_EQ(sparkPlayedAt(p), c.shows);
    if (c.shows) {
      EXPECT_EQ(g.presses, 1);
    }
  }
}

// A press on a code card: the spark still plays at the pointer, but its star
// stands aside, and every pixel of the card stays as it was.
TEST_F(RevisionTest, TheSparkleLeavesACodeItIsPressedOnUntouched) {
  struct Case {
    const char* where;
    Point at;
  };
  // The card, centred at (400, 380) below the room's props, is 220 x 100.
  const Case cases[] = {{"on the code's middle", {400, 390}},
                        {"on its first digit", {330, 390}},
                        {"by its corner", {295, 335}}};
  CountingGame& g = playRevision();
  // Under the spark, as a scene's cards are.
  g.addChildAt(makeShape("code", clue(220, 100, "", {"3 2 5 4"}), 400, 380),
               static_cast<std::size_t>(g.getChildIndex(spark())));
  // The card's centre less half its size: 400 - 110 = 290 and 380 - 50 = 330.
  const Rect card{290, 330, 220, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    rest();
    advance(50);
    Bitmap before;
    // Drawn with the spark parked and before the press, so the differences found later come from
    // what the press started.
    before.drawStage(stage());
    pressAt(c.at);
    EXPECT_TRUE(sparkPlayedAt(c.at));
    // Waits at most 40 steps of 10 ms; a spark that never gets there fails the check below instead
    // of hanging the test.
    for (int i = 0; i < 40 && spark()->currentFrame() < 6; ++i) advance(10);
    ASSERT_GE(spark()->currentFrame(), 5) << "the star at its largest";
    Bitmap after;
    after.drawStage(stage());
    int moved = 0, shown = 0;
    // Compares the card and a margin of 90 pixels round it, x from 200 to 599 and y from 240 to
    // 519, leaving out what falls off the bitmap.
    for (int y = int(card.y) - 90; y < int(card.y + card.h) + 90; ++y)
      for (int x = int(card.x) - 90; x < int(card.x + card.w) + 90; ++x) {
        if (x < 0 || y < 0 || x >= after.width() || y >= after.height()) continue;
        bool same = before.colourAt(x, y) == after.colourAt(x, y);
        if (card.contains(x, y))
          moved += !same;
        else
          shown += !same;
      }
    EXPECT_EQ(moved, 0) << "pixels of the card the sparkle changed";
    // Without this a spark that drew nothing at all would pass the check on the card.
    EXPECT_GT(shown, 0) << "the sparkle shows beside it";
  }
}

TEST_F(RevisionTest, ThePressStillDoesWhatItDoesAndASecondRestartsTheSpark) {
  CountingGame& g = playRevision();
  rest();
  // Taken before the tap, since the tap leaves main1 and the button with it.
  Point a = g.at("main4")->bounds().centre();
  tap(g.at("main4"));
  EXPECT_EQ(g.currentLabel(), "main4");
  EXPECT_TRUE(sparkPlayedAt(a));
  advance(100);
  Point b{200, 200};
  pressAt(b);
  EXPECT_TRUE(sparkPlayedAt(b));
  // The spark stands right under the pointer, so it would catch the next tap if it took mouse
  // events.
  EXPECT_FALSE(spark()->mouseEnabled);
}

TEST_F(RevisionTest, NoSparkUnderTheInputLockNorAfterTheExitUntilGameIsEnteredAgain) {
  CountingGame& g = playRevision();
  Point p{150, 300};
  Data::enablefalse();
  rest();
  pressAt(p);
  EXPECT_FALSE(sparkPlayedAt(p));
  Data::enabletrue();
  g.endLevel();
  EXPECT_TRUE(g.gameEnd);
  EXPECT_EQ(g.currentLabel(), "end");
  EXPECT_TRUE(g.hasListener(Ev::MouseDown, "stag_press_fun"));  // removel leaves it wired
  int before = g.presses;
  pressAt(p);
  g.playagnfn();
  advance(50);
  pressAt(p);
  // With the replay call above, this is the way back into play; the flag must be clear by its end,
  // or no spark would show.
  g.playfn();
  g.backfn();
  advance(300);
  EXPECT_FALSE(g.gameEnd);
  rest();
  int afterEnd = g.presses;
  pressAt(p);
  EXPECT_TRUE(sparkPlayedAt(p));
  // A handler wired twice would add 2 here.
  EXPECT_EQ(g.presses - afterEnd, 1);  // wired again, still once
  EXPECT_GE(afterEnd, before);
}

TEST_F(RevisionTest, EffectSoundsNeedTheMusicAndTheEffectsSwitch) {
  struct Case {
    bool music, effects, sounds;
  };
  const Case cases[] = {
      {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.effects));
    // The two calls below flip a switch rather than set it, so each case needs a fresh game with
    // both switches on.
    GameMc& g = playRevision();
    if (!c.music) g.soundActions();
    if (!c.effects) g.effectsoundActions();
    // Counts click channels alone, so music that stops or plays on doesn't disturb the difference.
    auto clicks = [&] {
      int n = 0;
      for (auto& [ch, p] : runtime_->sound().current()) n += p.linkage == "click";
      return n;
    };
    int before = clicks();
    g.playsound("click");
    EXPECT_EQ(clicks() - before, c.sounds ? 1 : 0);
  }
}

TEST_F(RevisionTest, ARoomWithADownArrowReturnsToItsRoom) {
  GameMc& g = playRevision();
  tap(g.at("main4"));
  EXPECT_EQ(g.backFrame, "main1");
  auto links = g.navigation("main4");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].path, "downbtn");
  EXPECT_EQ(links[0].scene, "main1");
  tap(g.at("downbtn"));
  EXPECT_EQ(g.currentLabel(), "main1");
}

TEST_F(RevisionTest, PropButtonsCountByTheFramesTheyStandOn) {
  GameMc& g = playRevision();
  // Leaves main1 first: its links must be worked out from the tables and flags, not from props
  // that happen to be on the stage.
  g.goScene("main2");
  auto seen = [&] {
    std::set<std::string> out;
    for (auto& l : g.navigation("main1")) out.insert(l.path);
    return out;
  };
  using S = std::set<std::string>;
  EXPECT_EQ(seen(), (S{"main4", "twin.zoom1", "twin.zoom2"}));
  Data::set("open", true);  // both the twin's and the gate's last frames
  EXPECT_EQ(seen(), (S{"main4", "twin.zoom1", "twin.main2", "twin.zoom2", "gate.main2"}));
  // Taking item 3 hides only the twin's companion, zoom2.
  Data::set("taken3", true);
  EXPECT_EQ(seen(), (S{"main4", "twin.zoom1", "twin.main2", "gate.main2"}));
}

TEST_F(RevisionTest, AStagedGateTakesAnItemThenATapAndOpensItsDoor) {
  GameMc& g = playRevision();
  pick(1);
  EXPECT_EQ(g.as<Clip>("twin")->currentFrame(), 1);
  drop(1, "gate");
  EXPECT_TRUE(Data::flag("lever"));
  advance(500);
  // The item's step runs from frame 2 and rests on 4, labelled a2, where the gate waits for its
  // tap.
  EXPECT_EQ(g.as<Clip>("gate")->currentLabel(), "a2");
  tap(g.at("gate.mc"));
  // The tap's step locks on frame 5, unlocks on 6 and rests on 7, the frame that holds the main2
  // button.
  advance(500);
  EXPECT_EQ(g.as<Clip>("gate")->currentFrame(), 7);
  EXPECT_FALSE(Data::locked());
  tap(g.at("gate.main2"));
  EXPECT_EQ(g.currentLabel(), "main2");
  g.goScene("main1");
  EXPECT_EQ(g.as<Clip>("twin")->currentFrame(), 6);  // the twin shows it open too
}

TEST_F(RevisionTest, AnExitMixesTapsAndAnItemAndEndsWithTheLockOn) {
  GameMc& g = playRevision();
  Data::set("g1", true);
  Data::set("g2", true);
  pick(2);
  g.goScene("zoom1");
  Clip* exit = g.as<Clip>("exit");
  EXPECT_TRUE(g.at("exit.inner")->visible);  // the mark shows g1
  tap(g.at("exit.mc"));
  // This step has no frame to lock on, so the clip goes straight to its rest on 2.
  EXPECT_EQ(exit->currentFrame(), 2);  // no animation
  // The drops below fail one condition at a time: first g2 is missing, then the inner clip is on
  // the wrong frame, and at last everything holds.
  Data::set("g2", false);
  drop(2, "exit");
  EXPECT_FALSE(Data::flag("keyIn"));  // g2 is unset
  Data::set("g2", true);
  drop(2, "exit");
  EXPECT_FALSE(Data::flag("keyIn"));  // the inner part is not on frame 2
  g.as<Clip>("exit.inner")->gotoAndStop(2);
  drop(2, "exit");
  EXPECT_TRUE(Data::flag("keyIn"));
  advance(500);
  EXPECT_EQ(exit->currentLabel(), "a2");
  tap(g.at("exit.mc"));
  advance(300);
  EXPECT_EQ(exit->currentFrame(), 9);
  // The last step names no frame to unlock on, so the lock lasts until the end scene, 500 ms after
  // frame 9.
  EXPECT_TRUE(Data::locked());
  EXPECT_FALSE(g.gameEnd);
  advance(500);
  EXPECT_EQ(g.currentLabel(), "end");
  EXPECT_TRUE(g.gameEnd);
  EXPECT_FALSE(Data::locked());
}

TEST_F(RevisionTest, WhereTheExitsTapEndsTheGameTheSparkStopsAtTheTap) {
  for (bool atTap : {false, true}) {
    SCOPED_TRACE(atTap);
    GameMc& g = playRevision(atTap);
    // With the first two steps' flags set, the exit is shown at a2, waiting for its last tap.
    for (const char* f : {"exitOpen", "keyIn", "g1", "g2"}) Data::set(f, true);
    g.goScene("zoom1");
    EXPECT_EQ(g.as<Clip>("exit")->currentLabel(), "a2");
    tap(g.at("exit.mc"));
    EXPECT_EQ(g.gameEnd, atTap);
    // Covers the animation to frame 9 and the 500 ms wait after it.
    advance(800);
    EXPECT_EQ(g.currentLabel(), "end");
    EXPECT_TRUE(g.gameEnd);
  }
}

TEST_F(RevisionTest, ALockOffersBothItsRewards) {
  GameMc& g = playRevision();
  g.goScene("main4");
  tap(g.at("lock.N1"));
  advance(1000);
  ASSERT_EQ(g.as<Clip>("lock")->currentFrame(), 5);
  // The second reward is taken first, so the final list proves that items show in the order they
  // were taken. Each wait lets the item land before the next tap.
  tap(g.at("lock.pt4"));
  advance(800);
  tap(g.at("lock.pt3"));
  advance(800);
  EXPECT_TRUE(Data::flag("taken3"));
  EXPECT_TRUE(Data::flag("taken4"));
  EXPECT_EQ(shownItems(), (std::vector<int>{4, 3}));
}

TEST_F(RevisionTest, RemovalsNeedEveryFlagAndTakeTheirItemsInOrder) {
  GameMc& g = playRevision();
  pick(3);
  pick(4);
  Data::set("g1", true);
  auto closeUp = [&] {
    // Pressing the held item opens its close-up, and closing that is what sets off the removal.
    game().downFun(game().holderOf("i4"));
    EXPECT_EQ(g.currentLabel(), "iner1");
    tap(g.at("closeBtn"));
  };
  closeUp();
  EXPECT_EQ(shownItems(), (std::vector<int>{3, 4}));
  // The other removal path also needs g2 besides g1, so it must leave both items too.
  g.inerwindowfun();
  EXPECT_EQ(shownItems(), (std::vector<int>{3, 4}));
  Data::set("g2", true);
  closeUp();
  EXPECT_EQ(shownItems(), std::vector<int>{});
}

}  // namespace
}  // namespace enginetest
