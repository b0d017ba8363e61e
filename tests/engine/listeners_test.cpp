// A panel whose buttons follow its dials on one clip (a PressRow stage), and
// the levels whose navigation and release listen on the stage.
#include "tests/engine/fixture.h"

namespace enginetest {
namespace {

const LevelTables& panelTables() {
  static const LevelTables l = [] {
    LevelTables t;
    t.totalFrames = 20;
    t.scenes = {sceneRow(1, "start", SceneKind::Title),
                sceneRow(6, "inst", SceneKind::Instructions),
                sceneRow(11, "game", SceneKind::SetUp),
                sceneRow(12, "main1", SceneKind::Room, {{"Panel", "panel", 300, 220}}),
                sceneRow(13, "main2", SceneKind::Room),
                sceneRow(20, "end", SceneKind::End)};
    t.rooms = {"main1", "main2"};
    t.sounds = {{"soundBg", Voice::Music}, {"click", Voice::Click}};
    t.items = {{"", "", "", item("", 0x336699, 0, 80, {.centred = false})}};
    t.flags = {{"gate"}, {"wheels"}, {"dials"}, {"buttons"}};
    return t;
  }();
  return l;
}

std::shared_ptr<Library> panelLibrary() {
  auto lib = std::make_shared<Library>();
  PropArt box;
  box.look = panel(300, 260, "panel", {}, kPanelFace);
  addStages(
      *lib, "Panel",
      {.stages =
           {{1, 5, DialLockRow{.targets = {2}, .gate = "gate", .solved = "dials", .release = 5, .rest = 6}},
            {6, 6,
             PressRow{.frame = 6, .count = 2, .needs = {"wheels"}, .solved = "buttons", .scene = "main2"}}}},
      box);
  addEngineSymbols(*lib, panelTables(), [] { return make<GameMc>(panelTables()); });
  return lib;
}

class PanelTest : public EngineTest {
 protected:
  // The panel with its dials open: the buttons stand.
  GameMc& openPanel(bool wheels) {
    GameMc& g = playLibrary(panelLibrary());
    g.storeFlag("dials");
    if (wheels) g.storeFlag("wheels");
    g.goScene("main2");
    g.goScene("main1");
    return g;
  }
  Clip& part(const std::string& name) { return *game().as<Clip>(name.empty() ? "panel" : "panel." + name); }
  std::size_t sounds() { return runtime_->sound().current().size(); }
};

TEST_F(PanelTest, TheDialsOpenOntoTheButtons) {
  GameMc& g = playLibrary(panelLibrary());
  g.storeFlag("gate");
  tap(&part("N1"));
  EXPECT_TRUE(Data::flag("dials"));
  advance(1000);
  EXPECT_EQ(part("").currentFrame(), 6);
  EXPECT_EQ(part("b1").currentFrame(), 1);
  EXPECT_FALSE(Data::locked());
}

TEST_F(PanelTest, ButtonsActOnlyWithTheirFlag) {
  for (bool wheels : {false, true}) {
    SCOPED_TRACE(wheels ? "wheels in" : "no wheels");
    openPanel(wheels);
    std::size_t before = sounds();
    tap(&part("b1"));
    tap(&part("b1"));
    // Without the wheels: no sound, no movement. With them the button stays
    // pressed while its companion counts on.
    EXPECT_EQ(sounds() > before, wheels);
    EXPECT_EQ(part("b1").currentFrame(), wheels ? 2 : 1);
    EXPECT_EQ(part("c1").currentFrame(), wheels ? 3 : 1);
    EXPECT_EQ(part("b2").currentFrame(), 1);
    EXPECT_FALSE(Data::flag("buttons"));
  }
}

TEST_F(PanelTest, AllButtonsPressedSendTheGameOnWithTheLock) {
  GameMc& g = openPanel(true);
  tap(&part("b1"));
  tap(&part("b2"));
  EXPECT_TRUE(Data::flag("buttons"));
  EXPECT_EQ(g.currentLabel(), "main1");
  advance(450);
  EXPECT_EQ(g.currentLabel(), "main2");
  // The lock goes on into the room; nothing there takes it over, so it comes off.
  EXPECT_TRUE(Data::locked());
  advance(100);
  EXPECT_FALSE(Data::locked());
  // Shown again, the buttons stand pressed and take no more presses.
  g.goScene("main1");
  EXPECT_EQ(part("b1").currentFrame(), 2);
  EXPECT_EQ(part("c1").currentFrame(), 1);
  tap(&part("b1"));
  EXPECT_EQ(part("c1").currentFrame(), 1);
}

// The small level, once with its listeners on the stage.
const LevelTables& stageTables() {
  static const LevelTables t = [] {
    LevelTables l = miniTables();
    l.stageListeners = true;
    // A child named like the close button, outside any close-up.
    l.scenes[3].children.push_back({"Spot", "closeBtn", 600, 120});
    return l;
  }();
  return t;
}

std::shared_ptr<Library> stageLibrary() {
  auto lib = miniLibrary();
  addEngineSymbols(*lib, stageTables(), [] { return make<GameMc>(stageTables()); });
  return lib;
}

class StageListenerTest : public EngineTest {
 protected:
  // A control of the shell, outside the level movie, over the stage at `at`.
  DisplayObject& shellControl(const std::string& name, Point at, double size = 60) {
    lib_->add("ShellControl", shapeSymbol(hotspot(size, size, "shell"), {.hand = true}));
    auto c = lib_->create("ShellControl");
    c->name = name;
    c->x = at.x;
    c->y = at.y;
    host_->addChild(c);
    return *c;
  }
};

TEST_F(StageListenerTest, NavigationActsOnlyOnClicksInsideTheLevel) {
  const char* names[] = {"main2", "zoom1", "downbtn", "closeBtn"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    GameMc& g = playLibrary(stageLibrary());
    g.backFrame = "main2";
    tap(&shellControl(name, {700, 60}));
    EXPECT_EQ(g.currentLabel(), "main1");
    host_->removeChild(host_->getChildByName(name));
  }
  // The level's own buttons still lead on.
  GameMc& g = game();
  tap(g.at("zoom1"));
  EXPECT_EQ(g.currentLabel(), "zoom1");
}

TEST_F(StageListenerTest, ACloseButtonWithNoCloseUpOpenDoesNothing) {
  for (bool onStage : {false, true}) {
    SCOPED_TRACE(onStage ? "stage" : "game clip");
    GameMc& g = onStage ? playLibrary(stageLibrary()) : play();
    pick(2);
    g.lastFrame = "";
    g.lastobj = g.holder(1)->name;
    g.holder(1)->visible = false;
    g.zoomFun("closeBtn");
    EXPECT_EQ(g.currentLabel(), "main1");
    EXPECT_FALSE(g.holder(1)->visible);
  }
}

TEST_F(StageListenerTest, AReleaseOverTheShellStillMeetsTheRules) {
  for (bool onStage : {false, true}) {
    SCOPED_TRACE(onStage ? "stage" : "game clip");
    GameMc& g = onStage ? playLibrary(stageLibrary()) : play();
    pick(3);
    Point to = g.at("tgt")->bounds().centre();
    // A shell control lies over the target where the item is let go.
    shellControl("shellbutton", to, 40);
    containermc* h = g.holderOf("i3");
    Point from = h->bounds().centre();
    stage().pointerMove(from.x, from.y);
    stage().pointerDown(from.x, from.y);
    stage().pointerMove(to.x, to.y);
    stage().pointerUp(to.x, to.y);
    EXPECT_EQ(Data::flag("used3"), onStage);
    EXPECT_FALSE(g.clicked);
    host_->removeChild(host_->getChildByName("shellbutton"));
  }
}

TEST_F(StageListenerTest, LeavingTheDisplaySendsTheHeldItemHome) {
  for (bool onStage : {false, true}) {
    SCOPED_TRACE(onStage ? "stage" : "game clip");
    GameMc& g = onStage ? playLibrary(stageLibrary()) : play();
    pick(4);
    containermc* h = g.holderOf("i4");
    Point home{h->x, h->y}, from = h->bounds().centre();
    stage().pointerMove(from.x, from.y);
    stage().pointerDown(from.x, from.y);
    stage().pointerMove(5, 5);
    stage().pointerLeave();
    EXPECT_FALSE(g.clicked);
    EXPECT_EQ(h->x, home.x);
    EXPECT_EQ(h->y, home.y);
    EXPECT_FALSE(Data::flag("used4"));
  }
}

}  // namespace
}  // namespace enginetest
