// The script runner against a small fake application: three scenes joined by
// buttons, a covered button, a text field and a stored coin balance.
#include "app/drive/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/clip.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"

using namespace platform;

namespace {

// The fixed width of 80 keeps the scene buttons apart, since show() places them 150 apart.
Look button(const std::string& caption) {
  return Look{.kind = LookKind::Button, .w = 80, .h = 40, .caption = caption};
}

// Scenes a(1), b(2), c(3); a -> b by "toB", b -> c by "toC", b -> a by "toA".
class FakeGame : public Clip, public LevelProbe {
 public:
  // Each frame script rebuilds the children for its scene, so a button such as toB can be found
  // only while its own scene is showing.
  FakeGame() {
    name = "gameMc";
    Timeline t;
    t.totalFrames = 3;
    t.labels = {{1, "a"}, {2, "b"}, {3, "c"}};
    setTimeline(t);
    stop();
    addFrameScript(1, [this] { show({{"toB", 2}}); });
    addFrameScript(2, [this] { show({{"toC", 3}, {"toA", 1}}); });
    addFrameScript(3, [this] { show({}); });
  }
  // When set, the toC button stays in place and navigation() still lists its link, but the click
  // does nothing. That makes a route which can be planned and not walked.
  bool lockedC = false;
  std::string sceneLabel() const override { return currentLabel(); }
  // Repeats, by scene label, the links that the frame scripts set up as buttons by frame number.
  // The two must be changed together, or a planned route would name a button that is absent or
  // leads elsewhere.
  std::vector<NavLink> navigation(const std::string& scene) const override {
    if (scene == "a") return {{"toB", "b"}};
    if (scene == "b") return {{"toC", "c"}, {"toA", "a"}};
    return {};
  }
  std::string sceneOfFrame(int f) const override {
    // at() throws for a key that is not there, so a frame outside 1 to 3 is answered with an empty
    // string first.
    return timeline().labels.count(f) ? timeline().labels.at(f) : "";
  }
  std::string sceneHolding(const std::string& n) const override { return n == "treasure" ? "c" : ""; }
  // nullopt says there is no such flag, which differs from a flag whose text is "false". open1 is
  // worked out from the current frame, so it turns true on reaching scene c without anything
  // setting it.
  std::optional<std::string> flag(const std::string& n) const override {
    if (n == "open1") return std::string(currentFrame() == 3 ? "true" : "false");
    return std::nullopt;
  }
  // The id "key" finds the child slot_key, which show() puts back in every scene.
  DisplayObject* itemHolder(const std::string& id) const override { return getChildByName("slot_" + id); }

 private:
  void show(std::vector<std::pair<std::string, int>> buttons) {
    removeChildren();
    double left = 100;
    for (auto& [n, frame] : buttons) {
      auto b = makeShape(n, button(n), left, 300);
      left += 150;
      // `frame` refers into the parameter `buttons`, which is gone once show() returns, so the
      // click handler needs its own copy.
      int to = frame;
      b->on(Ev::Click, "go", [this, to](Event&) {
        if (to == 3 && lockedC) return;
        gotoAndStop(to);
      });
      addChild(b);
    }
    addChild(
        makeShape("slot_key", Look{.kind = LookKind::Item, .w = 40, .h = 40, .caption = "Key"}, 700, 10));
  }
};

class FakeApp : public Clip, public AppProbe {
 public:
  FakeApp() {
    name = "root";
    game = std::make_shared<FakeGame>();
    auto level = make<DisplayObject>();
    level->name = "level";
    level->addChild(game);
    addChild(level);
    // The 200 by 200 panel added next overlaps this whole button, so a press at its centre lands
    // on the panel, though the button itself is visible.
    auto covered = makeShape("covered", button("under"), 400, 100);
    addChild(covered);
    addChild(makeShape("cover", Look{.kind = LookKind::Panel, .w = 200, .h = 200}, 350, 50));
    auto hidden = makeShape("hidden", button("hidden"), 10, 10);
    hidden->visible = false;
    addChild(hidden);
    // Its visible flag stays on; only its position, y 1200, keeps it out of view. The hidden
    // button above is the opposite case, on the stage with the flag off.
    auto parked = makeShape("parked", button("parked"), 400, 1200);
    addChild(parked);
    auto field = make<TextField>();
    field->name = "field";
    field->editable = true;
    field->look = Look{.kind = LookKind::Label, .w = 100, .h = 30};
    field->x = 10;
    field->y = 400;
    addChild(field);
    game->start();
  }
  std::shared_ptr<FakeGame> game;
  int coins() const override {
    // The default of 10 applies while nothing is stored, which is how a fresh start shows 10 coins
    // although its store has no coinPoint.
    return static_cast<int>(rt().store().record("room1").getNum("coinPoint", 10));
  }
  std::string screenLabel() const override { return "game"; }
  DisplayObject* gameClip() const override { return game.get(); }
};

struct Scripts : ::testing::Test {
  drive::Driver driver;
  void SetUp() override {
    // The driver is given a factory, not an application, so it can build a new one when a script
    // starts again.
    driver.setApp([] { return std::make_shared<FakeApp>(); });
  }
  // "t" is the script name that failures begin with, as in "t:2: ".
  std::vector<std::string> run(const std::string& text) { return driver.runText(text, "t"); }
};

TEST_F(Scripts, AWalkThroughTheScenesPasses) {
  auto failures = run(R"(
start
expect screen game
expect scene a   # a comment
tap @.toB
expect scene b
reach c
expect scene c
expect flag open1 true
expect visible item:key
expect coins 10
)");
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(Scripts, FailuresNameTheLineAndTheReason) {
  struct Case {
    std::string line, reason;
  };
  // Each reason needs only a part of the message to match. The store case expects nothing stored
  // even though coins() would report 10, because that default is not written.
  std::vector<Case> cases{
      {"tap nothing.here", "no such object"},
      {"tap hidden", "not shown"},
      {"tap parked", "not shown"},
      {"tap covered", "not reachable: covered (a press there reaches cover)"},
      {"expect scene b", "got a"},
      {"expect hidden cover", "got visible"},
      {"expect visible nothing", "got no such object"},
      {"expect flag nope true", "no flag nope"},
      {"expect store room1 coinPoint 10", "got nothing"},
      {"reach nowhere", "no route"},
      {"wait soon", "bad time"},
      {"jump", "unknown line"},
  };
  for (auto& c : cases) {
    auto failures = run("start\n" + c.line + "\n");
    // Stops the test here, as failures[0] would be out of range on an empty result.
    ASSERT_EQ(failures.size(), 1u) << c.line;
    EXPECT_NE(failures[0].find("t:2: "), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find(c.reason), std::string::npos) << c.line << " -> " << failures[0];
  }
}

// What a script runner steps through, and a failure's line number names.
TEST(ScriptSteps, KeepTheirLineNumbersAndLoseTheirComments) {
  auto steps =
      drive::scriptSteps("# a comment\nstart\n\n  tap a.b   # why\nreach #3 # the third\n   \nwait 5");
  std::vector<std::pair<int, std::string>> got;
  for (auto& s : steps) got.push_back({s.line, s.text});
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{
                     {2, "start"}, {4, "tap a.b"}, {5, "reach #3"}, {7, "wait 5"}}));
}

TEST_F(Scripts, ReachFailsWhereTheRouteIsBlocked) {
  auto failures = run("start\nreach b\n");
  ASSERT_TRUE(failures.empty());
  // The next start builds its application with this factory, so the lock is on before the route is
  // tried. The walk gets from a to b and sticks there.
  driver.setApp([] {
    auto app = std::make_shared<FakeApp>();
    app->game->lockedC = true;
    return app;
  });
  failures = run("start\nreach c\n");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("did not lead to c"), std::string::npos) << failures[0];
}

TEST_F(Scripts, ReachByFrameNumberAndByObjectName) {
  // The fake maps both forms to scene c, #3 through sceneOfFrame() and ~treasure through
  // sceneHolding(), and each is then walked by way of b.
  EXPECT_TRUE(run("start\nreach #3\nexpect scene c\n").empty());
  EXPECT_TRUE(run("start\nreach ~treasure\nexpect scene c\n").empty());
}

TEST_F(Scripts, SeedsSurviveARestartAndStartIsFresh) {
  // The seed comes before start, so the first application already sees 500. restart keeps the
  // store; the second start drops it, seed included, so coins falls back to 10 while the store
  // line reads null.
  auto failures = run(R"(
seed room1 coinPoint 500
start
expect coins 500
expect store room1 coinPoint 500
restart
expect coins 500
start
expect coins 10
expect store room1 coinPoint null
)");
  EXPECT_TRUE(failures.empty()) << failures.front();
}

// Process ids come round again: folders that earlier processes left under
// names made of a process id must not lend a start their store.
TEST_F(Scripts, AStartsStoreIsFreshWhateverEarlierProcessesLeft) {
  namespace fs = std::filesystem;
  std::vector<std::string> leftovers;
  for (int n = 1; n <= 40; ++n) {
    std::string dir = (fs::temp_directory_path() /
                       ("roomescape-drive-" + std::to_string(::getpid()) + "-" + std::to_string(n)))
                          .string();
    // A folder that is already there is left alone and not listed, so the clean-up at the end
    // deletes only what this test made.
    if (fs::exists(dir)) continue;
    fs::create_directories(dir);
    leftovers.push_back(dir);
    Store old(dir + "/store.sqlite");
    // 77 differs from the default of 10, so a start that picked up one of these stores would fail
    // the coins check.
    old.record("room1").set("coinPoint", 77);
    old.flushAll();
  }
  std::string folder;
  {
    // A driver of its own, not the fixture's, because the block's end must destroy it before the
    // last check on its folder.
    drive::Driver fresh;
    fresh.setApp([] { return std::make_shared<FakeApp>(); });
    // runLine returns an empty string on success and the reason otherwise.
    ASSERT_EQ(fresh.runLine("start"), "");
    EXPECT_EQ(fresh.runLine("expect coins 10"), "");
    folder = fresh.dataFolder();
    ASSERT_EQ(fresh.runLine("restart"), "");
    EXPECT_EQ(fresh.dataFolder(), folder);
    ASSERT_EQ(fresh.runLine("start"), "");
    EXPECT_NE(fresh.dataFolder(), folder);
    EXPECT_FALSE(fs::exists(folder)) << "the last start's folder goes with a fresh start";
    folder = fresh.dataFolder();
  }
  EXPECT_FALSE(fs::exists(folder)) << "and the driver's folder with the driver";
  for (auto& dir : leftovers) fs::remove_all(dir);
}

TEST_F(Scripts, TypingGoesIntoTheField) {
  // The typed text runs to the end of the line, space included.
  auto failures = run("start\ntype field open sesame\nexpect text field open sesame\n");
  EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(Scripts, LinesBeforeStartFail) {
  auto failures = run("tap toB\n");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("not started"), std::string::npos);
}

}  // namespace
