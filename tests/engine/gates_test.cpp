// A scene button gated by a flag, the fixed start of the pick-up flight, a
// rule that only shows a game-clip child, a target that hands its item over
// at rest, a staged target that sends the game on from its last frame, an
// openable with a scene button and an exit door that chooses its state.
#include <cmath>

#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

// Plays a small level built for rules that open or close a way through the game. These tables
// supply scenes, rules and flags, and gateLibrary supplies the symbols, tied to them by linkage
// names such as Giver and flag names such as given. GateTest puts both into a running game. The
// tests store flags, tap or drop, advance the clock, and then read the current scene, the flags
// and the stage. A target acts on its flags as its scene is shown, so those tests store the flags
// first and call goScene afterwards.
const LevelTables& gateTables() {
  static const LevelTables l = [] {
    LevelTables t = miniTables();
    t.totalFrames = 30;
    t.scenes = {sceneRow(1, "start", SceneKind::Title),
                sceneRow(6, "inst", SceneKind::Instructions),
                sceneRow(11, "game", SceneKind::SetUp),
                sceneRow(12, "main1", SceneKind::Room,
                         {{"Spot", "zoom1", 100, 150},
                          {"Place", "lhit", 400, 150},
                          {"Shown", "lmc", 400, 150},
                          {"Door", "door", 250, 350}}),
                sceneRow(13, "zoom1", SceneKind::Zoom, {{"Giver", "giver", 300, 200}}, "main1"),
                sceneRow(14, "main2", SceneKind::Room, {{"Exit", "exit", 300, 250}}),
                sceneRow(15, "zoom2", SceneKind::Zoom, {{"Sender", "sender", 300, 200}}, "main2"),
                sceneRow(30, "end", SceneKind::End)};
    // Index 3 counts into the list above, where main1 is the fourth row, so a row put in before it
    // would move the script to another scene. The script makes lmc follow the gate flag.
    t.scenes[3].script = [](GameMc& g) { g.at("lmc")->visible = Data::flag("gate"); };
    t.rooms = {"main1", "main2"};
    t.navGates = {{"zoom1", "gate"}};
    t.flightFrom = Point{465.35, 287.05};
    UseRule show = useRule(1, "main1", "", "lhit", "gate");
    show.shows = "lmc";
    t.rules = {show};
    t.closeRemovals.clear();
    t.resumeRemovals.clear();
    // Appends, so the flags that came with miniTables stay, while scenes, rooms, navGates and
    // rules are replaced outright.
    auto add = [&](std::vector<Data::Flag> f) { t.flags.insert(t.flags.end(), f.begin(), f.end()); };
    add({{"given"}, {"step1"}, {"step2"}, {"over"}, {"opened"}, {"one"}, {"both"}});
    return t;
  }();
  return l;
}

// The first argument of each add has to match the symbol name in the scene rows, since that name
// is the link between a placed child and its art.
std::shared_ptr<Library> gateLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(120, 120, "box", {}, kPanelFace);
  lib->add("Spot", shapeSymbol(hotspot(80, 60, "look"), {.hand = true}));
  lib->add("Place", shapeSymbol(hotspot(80, 80, "place")));
  lib->add("Shown", shapeSymbol(shape(60, 60, 0x336699)));
  // The giver holds item 2 but has no pickup child for it: with giveAtRest the flight starts by
  // itself on the rest frame.
  addTarget(*lib, "Giver",
            {.flag = "given", .release = 4, .rest = 5, .item = 2, .itemFlag = "taken2", .giveAtRest = true},
            box);
  addStaged(
      *lib, "Sender",
      {.steps = {{"step1", 2, 3, 4}, {"step2", 5, 0, 7}}, .sceneAtLast = "main1", .sceneUnless = "over"},
      box);
  addOpenable(*lib, "Door", {.flag = "opened", .release = 3, .rest = 4, .sceneButton = "main2"}, box);
  // With one and both set, the test expects the run from frame 12, the both state listed first,
  // and not the stop on 10. The zoom2 button is expected on frames 1 and 10 and gone on 20, in
  // line with buttonTo.
  addExitDoor(*lib, "Exit",
              {.played = "over",
               .states = {{"both", 12, true}, {"one", 10, false}},
               .rest = 20,
               .sceneButton = "zoom2",
               .buttonTo = 10},
              box);
  addEngineSymbols(*lib, gateTables(), [] { return make<GameMc>(gateTables()); });
  return lib;
}

class GateTest : public EngineTest {
 protected:
  GameMc& playGates() { return playLibrary(gateLibrary()); }
  bool leadsTo(const std::string& scene, const std::string& to) {
    for (auto& link : game().navigation(scene))
      if (link.scene == to) return true;
    return false;
  }
  bool playing(const std::string& linkage) {
    for (auto& [ch, p] : runtime_->sound().current())
      if (p.linkage == linkage) return true;
    return false;
  }
  // Looks through the game's direct children and gives the first tweenMc, or null when nothing is
  // flying.
  DisplayObject* flight() {
    for (std::size_t i = 0; i < game().numChildren(); ++i)
      if (game().getChildAt(i)->symbol == "tweenMc") return game().getChildAt(i);
    return nullptr;
  }
};

TEST_F(GateTest, AGatedButtonDoesNothingAndIsLeftOutOfTheMapUntilItsFlag) {
  GameMc& g = playGates();
  advance(1000);
  EXPECT_FALSE(leadsTo("main1", "zoom1"));
  tap(g.at("zoom1"));
  EXPECT_EQ(g.currentLabel(), "main1");
  EXPECT_FALSE(playing("arrowsnd"));
  // Stored while main1 is already on show: the map and the button have to follow without the room
  // being entered again.
  g.storeFlag("gate");
  EXPECT_TRUE(leadsTo("main1", "zoom1"));
  tap(g.at("zoom1"));
  EXPECT_EQ(g.currentLabel(), "zoom1");
  EXPECT_TRUE(playing("arrowsnd"));
}

TEST_F(GateTest, EveryFlightStartsAtTheLevelsPointWhereverThePointerIs) {
  GameMc& g = playGates();
  for (Point pointer : {Point{10, 10}, Point{600, 400}}) {
    stage().pointerMove(pointer.x, pointer.y);
    // The second turn asks for item 3 again under the same flag and still has to be accepted.
    ASSERT_TRUE(g.clickFunction(3, "taken3"));
    // Read before the clock moves, as the start point can be seen only until the first step of the
    // flight.
    DisplayObject* f = flight();
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->x, 465.35);
    EXPECT_DOUBLE_EQ(f->y, 287.05);
    // Lets the flight end, so that the next turn's flight() can't find this one.
    advance(800);
  }
}

TEST_F(GateTest, AShowRuleShowsItsChildAndUsesTheItemUpOnlyOverItsPlace) {
  GameMc& g = playGates();
  pick(1);
  drop(1, "zoom1");  // not the place
  EXPECT_FALSE(Data::flag("gate"));
  EXPECT_FALSE(g.at("lmc")->visible);
  drop(1, "lhit");
  EXPECT_TRUE(Data::flag("gate"));
  // The child appears at once, with no new showing of main1 in between.
  EXPECT_TRUE(g.at("lmc")->visible);
  EXPECT_EQ(shownItems(), std::vector<int>{});
  EXPECT_EQ(record().get("gate"), Json(true));
}

TEST_F(GateTest, ATargetHandsItsItemOverAtRestUntilItIsTaken) {
  GameMc& g = playGates();
  g.storeFlag("gate");
  // Stored beforehand, so the giver comes up at its rest frame and hands over as the scene is
  // shown.
  g.storeFlag("given");
  g.goScene("zoom1");
  EXPECT_NE(flight(), nullptr);  // no tap, no pickup
  EXPECT_EQ(g.at("giver.pt2"), nullptr);
  advance(800);
  EXPECT_TRUE(Data::flag("taken2"));
  EXPECT_EQ(shownItems(), std::vector<int>{2});
  g.goScene("main1");
  g.goScene("zoom1");
  // The flag given is still set here; it is taken2 that keeps a second item from flying.
  EXPECT_EQ(flight(), nullptr);
}

// Both steps are stored before zoom2 is shown, so the sender has nothing left to wait for and
// comes to its last frame unaided. Without over it sends the game to main1; with over the game
// stays in zoom2.
TEST_F(GateTest, AStagedTargetSendsTheGameOnFromItsLastFrameUnlessItsFlag) {
  for (bool over : {false, true}) {
    GameMc& g = playGates();
    g.storeFlag("step1");
    g.storeFlag("step2");
    if (over) g.storeFlag("over");
    g.goScene("zoom2");
    advance(200);
    EXPECT_EQ(g.currentLabel(), over ? "zoom2" : "main1");
  }
}

TEST_F(GateTest, AnOpenablesSceneButtonCountsOnceItIsOpen) {
  GameMc& g = playGates();
  EXPECT_FALSE(leadsTo("main1", "main2"));
  tap(g.at("door.mc"));
  EXPECT_TRUE(Data::flag("opened"));
  // Gives the door time to run to its rest frame before the link and the button, a child named
  // after the scene it leads to, are looked up.
  advance(500);
  EXPECT_TRUE(leadsTo("main1", "main2"));
  tap(g.at("door.main2"));
  EXPECT_EQ(g.currentLabel(), "main2");
}

TEST_F(GateTest, AnExitDoorChoosesItsStateOnItsFirstFrame) {
  struct Case {
    std::vector<std::string> flags;
    int frame;
    bool button, ends;
  };
  // Each row gives the stored flags, the frame reached after 400 ms, whether the zoom2 button is
  // there, and whether the game then goes on to the end scene. With no flag the door waits on
  // frame 1.
  const Case cases[] = {
      {{}, 1, true, false},
      {{"one"}, 10, true, false},
      {{"one", "both"}, 20, false, true},  // plays from 12 to its last frame
      {{"over"}, 20, false, true},
  };
  for (auto& c : cases) {
    GameMc& g = playGates();
    for (auto& f : c.flags) g.storeFlag(f);
    g.goScene("main2");
    // Long enough for the eight frames from 12 to 20, yet the door must still be in main2 to be
    // read; the longer wait below covers the move to the end scene.
    advance(400);
    ASSERT_EQ(g.currentLabel(), "main2");
    auto* exit = g.as<Clip>("exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->currentFrame(), c.frame);
    EXPECT_EQ(g.at("exit.zoom2") != nullptr, c.button);
    advance(1000);
    EXPECT_EQ(g.currentLabel(), c.ends ? "end" : "main2");
  }
}

}  // namespace
}  // namespace enginetest
