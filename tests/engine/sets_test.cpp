// Item sets with a part per item and the step a full set takes, one rule per
// drop, the lock a set's parts take, dial locks with several gates, covers
// and button-stepped displays, staged taps, flag-started exits and scene
// buttons that are clips.
#include <map>

#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// A level whose set of two parts takes `after` once both are in.
const LevelTables& setTables(AfterSet after) {
  static std::map<AfterSet, LevelTables> all;
  auto [it, fresh] = all.try_emplace(after);
  if (!fresh) return it->second;
  LevelTables& l = it->second;
  l.totalFrames = 20;
  l.scenes = {
      sceneRow(1, "start", SceneKind::Title),
      sceneRow(6, "inst", SceneKind::Instructions),
      sceneRow(11, "game", SceneKind::SetUp),
      sceneRow(12, "main1", SceneKind::Room,
               {{"SetBox", "set", 200, 200}, {"Plain", "t1", 450, 200}, {"Plain2", "t2", 450, 200}}),
      sceneRow(13, "main2", SceneKind::Room,
               {{"Gated", "panel", 200, 220}, {"Covered", "box", 470, 220}, {"Spot", "zoom1", 600, 420}}),
      sceneRow(14, "main3", SceneKind::Room,
               {{"Exit", "exit", 200, 200},
                {"Tapped", "sim", 450, 200},
                {"LateExit", "late", 200, 400},
                {"TakenPic", "pic", 450, 400}}),
      sceneRow(15, "zoom1", SceneKind::Zoom, {{"Captioned", "cap", 300, 250}}, "main2"),
      sceneRow(20, "end", SceneKind::End)};
  l.rooms = {"main1", "main2", "main3"};
  l.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
  for (int k = 0; k <= 5; ++k)
    l.items.push_back({k ? "Thing" : "", k ? "taken" + std::to_string(k) : "", "",
                       item("Thing", 0x336699, 0, 80, {.centred = false})});
  UseRule set;
  set.items = {"i1", "i2"};
  set.scene = "main1";
  set.target = "set";
  set.hit = "bhit";
  set.effect = Effect::Set;
  set.slots = {"b1", "b2"};
  set.counterFlags = "part";
  set.complete = "allin";
  set.after = after;
  // Two rules that one drop of item 3 would both meet.
  UseRule first;
  first.items = {"i3"};
  first.scene = "main1";
  first.target = "t1";
  first.used = "used1";
  UseRule second = first;
  second.target = "t2";
  second.used = "used2";
  UseRule lighter;
  lighter.items = {"i5"};
  lighter.scene = "main3";
  lighter.target = "sim";
  lighter.guard = lighter.used = "lit";
  l.rules = {set, first, second, lighter};
  auto add = [&](std::vector<Data::Flag> f) { l.flags.insert(l.flags.end(), f.begin(), f.end()); };
  add(family("taken", 5));
  add(family("part", 2));
  add(family("used", 2));
  add(family("g", 2));
  add({{"allin"},
       {"open1"},
       {"open2"},
       {"solved1"},
       {"solved2"},
       {"lit"},
       {"tapped"},
       {"go"},
       {"go2"},
       {"solved3"}});
  return l;
}

std::shared_ptr<Library> setLibrary(AfterSet after) {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  // The parts lock input from frame 2 to frame 10, later than the set moves on.
  addTarget(*lib, "Part1", {.flag = "part1", .release = 10, .rest = 11}, box);
  addTarget(*lib, "Part2", {.flag = "part2", .release = 10, .rest = 11}, box);
  // A set with no scripts of its own: what moves it is the rule's step alone.
  lib->add("SetHit", shapeSymbol(label(120, 120, "")));
  lib->add("SetBox", clipSymbol(box.look, frames(6, {place("SetHit", "bhit", 0, 0, 1, 6, 1),
                                                     place("Part1", "b1", -30, 0, 1, 1, 2),
                                                     place("Part2", "b2", 30, 0, 1, 1, 2)})));
  addTarget(*lib, "Plain", {.release = 3, .rest = 4}, box);
  addTarget(*lib, "Plain2", {.release = 3, .rest = 4}, box);
  addDialLock(*lib, "Gated",
              {.targets = {2, 3},
               .gates = {"g1", "g2"},
               .solved = "solved1",
               .release = 4,
               .rest = 5,
               .display = 'L',
               .dialFrame = 2,
               .cover = {.flag = "open1"}},
              box);
  addDialLock(*lib, "Covered",
              {.targets = {10, 1},
               .solved = "solved2",
               .release = 8,
               .rest = 9,
               .dialFrame = 5,
               .cover = {.flag = "open2", .release = 4}},
              box);
  addStaged(*lib, "Tapped",
            {.steps = {{"lit", 2, 3, 4, "a2"},
                       {.flag = "tapped", .lockOn = 5, .lockOff = 6, .rest = 7, .tap = true}}},
            box);
  addOneShot(*lib, "Exit", {.trigger = "go", .rest = 4, .exit = true}, box);
  // An exit that plays from its frame 5 ("a2") on every showing while go2 is set.
  addOneShot(*lib, "LateExit", {.trigger = "go2", .rest = 8, .exit = true, .from = 5}, box);
  addTakenPicture(*lib, "TakenPic", {.item = 4, .flag = "taken4", .total = 6}, box);
  addCaptionedLocks(*lib, {{"Captioned",
                            "Safe: the code is elsewhere",
                            Picture::Safe,
                            {3},
                            {"g1"},
                            "solved3",
                            0,
                            4,
                            {5, "taken5"},
                            {},
                            {"next: 7"}}});
  lib->add("Pic", shapeSymbol(label(60, 40, "pic")));
  addSceneButton(*lib, "Spot", hotspot(80, 60, "look"), {place("Pic", "pic", 0, 0)});
  addEngineSymbols(*lib, setTables(after), [after] { return make<GameMc>(setTables(after)); });
  return lib;
}

class SetTest : public EngineTest {
 protected:
  GameMc& playWith(AfterSet after = AfterSet::PlayFrom2) { return playLibrary(setLibrary(after)); }
  Clip& clip(const std::string& path) { return *game().as<Clip>(path); }
};

TEST_F(SetTest, EachItemGoesIntoItsOwnPartInAnyOrder) {
  for (auto order : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
    GameMc& g = playWith();
    pick(1);
    pick(2);
    drop(order[0], "set.bhit");
    EXPECT_TRUE(Data::flag("part" + std::to_string(order[0])));
    EXPECT_FALSE(Data::flag("allin"));
    EXPECT_EQ(clip("set.b" + std::to_string(order[0])).currentFrame(), 2);
    EXPECT_EQ(clip("set.b" + std::to_string(order[1])).currentFrame(), 1);
    // The part's animation holds the input lock a while.
    EXPECT_TRUE(Data::locked());
    advance(500);
    drop(order[1], "set.bhit");
    EXPECT_TRUE(Data::flag("allin"));
    EXPECT_EQ(shownItems(), std::vector<int>{});
    EXPECT_EQ(g.as<Clip>("set")->currentFrame(), 1);
  }
}

TEST_F(SetTest, AFullSetTakesTheStepItsRowNames) {
  struct Case {
    AfterSet after;
    bool moved;  // 300 ms after the last item
    bool playing;
  };
  const Case cases[] = {
      {AfterSet::PlayFrom2, true, true},   {AfterSet::PlayOn, true, true},    {AfterSet::GoTo2, true, false},
      {AfterSet::UnlockPlay2, true, true}, {AfterSet::Nothing, false, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.after));
    GameMc& g = playWith(c.after);
    pick(1);
    pick(2);
    drop(1, "set.bhit");
    advance(500);
    drop(2, "set.bhit");
    advance(299);
    EXPECT_EQ(clip("set").currentFrame(), 1);
    advance(kFramePeriodMs / 2 + 1);
    EXPECT_EQ(clip("set").currentFrame() > 1, c.moved);
    EXPECT_EQ(clip("set").isPlaying(), c.playing);
    if (c.moved && !c.playing) {
      EXPECT_EQ(clip("set").currentFrame(), 2);
    }
    // The parts that left the set before their unlock frame leave no lock behind.
    advance(1000);
    EXPECT_FALSE(Data::locked());
    (void)g;
  }
}

TEST_F(SetTest, OneDropFiresOneRuleAndTakesOneItem) {
  GameMc& g = playWith();
  pick(3);
  pick(4);
  drop(3, "t1");
  EXPECT_TRUE(Data::flag("used1"));
  EXPECT_FALSE(Data::flag("used2"));
  EXPECT_EQ(g.as<Clip>("t2")->currentFrame(), 1);
  // Item 4 moved into the dropped item's slot; no rule took it.
  EXPECT_EQ(shownItems(), std::vector<int>{4});
}

TEST_F(SetTest, ALockOpensOnlyWithEveryGate) {
  struct Case {
    bool g1, g2, opens;
  };
  const Case cases[] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (auto& c : cases) {
    GameMc& g = playWith();
    g.goScene("main2");
    if (c.g1) g.storeFlag("g1");
    if (c.g2) g.storeFlag("g2");
    // The cover: no dials before its tap, which jumps straight to them.
    EXPECT_EQ(g.at("panel.N1"), nullptr);
    tap(g.at("panel.mc"));
    EXPECT_EQ(clip("panel").currentFrame(), 2);
    EXPECT_TRUE(Data::flag("open1"));
    // Buttons N step the displays L of the same number; a display takes no taps.
    tap(g.at("panel.N1"));
    tap(g.at("panel.N2"));
    tap(g.at("panel.L2"));
    tap(g.at("panel.N2"));
    EXPECT_EQ(clip("panel.L1").currentFrame(), 2);
    EXPECT_EQ(clip("panel.L2").currentFrame(), 3);
    EXPECT_EQ(Data::flag("solved1"), c.opens);
    advance(500);
    EXPECT_EQ(clip("panel").currentFrame(), c.opens ? 5 : 2);
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(SetTest, ACoveredLockArmsItsDialsOnItsLaterFrame) {
  GameMc& g = playWith();
  g.goScene("main2");
  tap(g.at("box.mc"));
  EXPECT_TRUE(Data::locked());  // the cover's animation holds the lock
  advance(500);
  EXPECT_EQ(clip("box").currentFrame(), 5);
  EXPECT_EQ(clip("box").currentLabel(), "a2");
  EXPECT_FALSE(Data::locked());
  // Ten symbols for a target of 10, and no wrap past the last.
  for (int i = 0; i < 12; ++i) tap(g.at("box.N1"));
  EXPECT_EQ(clip("box.N1").currentFrame(), 10);
  EXPECT_TRUE(Data::flag("solved2"));
  advance(1000);
  EXPECT_EQ(clip("box").currentFrame(), 9);
  // Shown again, the open cover and the solved lock come back by their flags.
  g.goScene("main1");
  g.goScene("main2");
  EXPECT_EQ(clip("box").currentFrame(), 9);
}

TEST_F(SetTest, AStagedTargetTakesItsItemThenATap) {
  GameMc& g = playWith();
  g.goScene("main3");
  // A tap before the item does nothing.
  tap(g.at("sim.mc"));
  EXPECT_EQ(clip("sim").currentFrame(), 1);
  pick(5);
  drop(5, "sim");
  advance(200);
  EXPECT_EQ(clip("sim").currentLabel(), "a2");
  // Shown again, it rests on its stage with the tap armed.
  g.goScene("main1");
  g.goScene("main3");
  EXPECT_EQ(clip("sim").currentFrame(), 4);
  tap(g.at("sim.mc"));
  EXPECT_TRUE(Data::flag("tapped"));
  advance(200);
  EXPECT_EQ(clip("sim").currentFrame(), 7);
  EXPECT_FALSE(Data::locked());
}

TEST_F(SetTest, AnExitStartedByAFlagEndsTheLevelWithTheLockHeld) {
  struct Case {
    bool trigger;
  };
  for (auto c : {Case{false}, Case{true}}) {
    GameMc& g = playWith();
    if (c.trigger) g.storeFlag("go");
    g.goScene("main3");
    EXPECT_EQ(Data::locked(), c.trigger);
    advance(200);
    EXPECT_EQ(Data::locked(), c.trigger);
    advance(600);
    EXPECT_EQ(g.currentLabel(), c.trigger ? "end" : "main3");
    EXPECT_FALSE(Data::locked());
  }
}

TEST_F(SetTest, AnExitFromALabelPlaysOnEveryShowingWithTheLockFromThere) {
  GameMc& g = playWith();
  g.goScene("main3");
  EXPECT_EQ(clip("late").currentFrame(), 1);
  EXPECT_FALSE(Data::locked());
  g.goScene("main1");
  g.storeFlag("go2");
  for (int showing = 0; showing < 2; ++showing) {
    g.goScene("main3");
    EXPECT_EQ(clip("late").currentFrame(), 5);
    EXPECT_EQ(clip("late").currentLabel(), "a2");
    EXPECT_TRUE(Data::locked());
    // Left before its end (as a continue would), it plays from "a2" again.
    if (showing == 0) g.goScene("main1");
  }
  advance(200);
  EXPECT_EQ(clip("late").currentFrame(), 8);
  advance(600);
  EXPECT_EQ(g.currentLabel(), "end");
  EXPECT_FALSE(Data::locked());
}

TEST_F(SetTest, ATakenPictureLoopsAndHidesItsItemOnceTaken) {
  GameMc& g = playWith();
  g.goScene("main3");
  EXPECT_TRUE(g.at("pic.pt4")->visible);
  // A picture only: a tap takes nothing.
  tap(g.at("pic.pt4"));
  EXPECT_FALSE(Data::flag("taken4"));
  advance(100);
  EXPECT_TRUE(clip("pic").isPlaying());
  g.storeFlag("taken4");
  EXPECT_TRUE(g.at("pic.pt4")->visible);
  // Its next pass over frame 1 hides it.
  advance(300);
  EXPECT_FALSE(g.at("pic.pt4")->visible);
  EXPECT_TRUE(clip("pic").isPlaying());
}

TEST_F(SetTest, AFullSetLeftInItsDelayStillLiftsTheLockItsRowLifts) {
  struct Case {
    AfterSet after;
    bool lockedAfter;
  };
  for (auto c : {Case{AfterSet::UnlockPlay2, false}, Case{AfterSet::PlayFrom2, true}}) {
    GameMc& g = playWith(c.after);
    pick(1);
    pick(2);
    drop(1, "set.bhit");
    advance(500);
    drop(2, "set.bhit");
    g.goScene("main2");
    Data::enablefalse(&g);
    advance(400);
    // The set is gone and plays nothing; the lift of the lock is the game's own step.
    EXPECT_EQ(Data::locked(), c.lockedAfter);
    Data::enabletrue();
    g.goScene("main1");
    EXPECT_EQ(clip("set").currentFrame(), 1);
  }
}

TEST_F(SetTest, ACaptionedLockShowsTheNextClueOnceOpen) {
  GameMc& g = playWith();
  g.goScene("zoom1");
  tap(g.at("cap.N1"));
  tap(g.at("cap.N1"));
  // On target, but its gate is unset: the next tap that leaves it on target opens it.
  EXPECT_FALSE(Data::flag("solved3"));
  EXPECT_EQ(g.at("cap.clue"), nullptr);
  g.goScene("main2");
  g.storeFlag("g1");
  g.goScene("zoom1");
  tap(g.at("cap.N1"));
  tap(g.at("cap.N1"));
  EXPECT_TRUE(Data::flag("solved3"));
  advance(800);
  EXPECT_EQ(clip("cap").currentFrame(), 5);
  ASSERT_NE(g.at("cap.clue"), nullptr);
  EXPECT_TRUE(g.at("cap.clue")->visible);
  EXPECT_TRUE(g.at("cap.pt5")->visible);
}

TEST_F(SetTest, ASceneButtonClipAnswersForItsChildren) {
  GameMc& g = playWith();
  g.goScene("main2");
  tap(g.at("zoom1.pic"));
  EXPECT_EQ(g.currentLabel(), "zoom1");
}

}  // namespace
}  // namespace enginetest
