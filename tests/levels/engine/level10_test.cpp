// Level 10's own kinds, in the built module: the picture puzzle swaps only
// grid neighbours, the bulb switches change once per tap, and "main2" stays
// shut until the lever gate is open.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace {

using namespace platform;

// Loads the built level into a headless runtime and plays it as far as main1. game_ and probe_ are
// two views of one object that belongs to the loaded level, so neither may be used after the
// unload.
class Level10 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-10.so")) GTEST_SKIP() << "level 10 is not built";
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/level10-test"}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    DisplayObject* root = nullptr;
    runtime_->loader().load(10, *host_, [&](DisplayPtr r) { root = r.get(); }, {});
    runtime_->advance(2000);
    ASSERT_NE(root, nullptr);
    game_ = dynamic_cast<Clip*>(root->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
    tap("playbtn");
    tap("backbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  void TearDown() override {
    // A skipped SetUp returns before the runtime is made, and TearDown runs all the same.
    if (runtime_) runtime_->loader().unload();
  }
  DisplayObject* at(const std::string& path) const { return game_->at(path); }
  // Sends a real press and release at the centre of the object's bounds, so the stage decides what
  // is hit. A failed check in here leaves only this helper, and the test goes on.
  void tap(const std::string& path) {
    DisplayObject* d = at(path);
    ASSERT_NE(d, nullptr) << path;
    Point c = d->bounds().centre();
    runtime_->stage().pointerMove(c.x, c.y);
    runtime_->stage().pointerDown(c.x, c.y);
    runtime_->stage().pointerUp(c.x, c.y);
  }
  // Jumps straight to the scene without any button or gate, so arriving this way says nothing
  // about whether a player could get there.
  void go(const std::string& scene) {
    game_->gotoAndStop(scene);
    runtime_->advance(50);
  }
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }
  int frame(const std::string& path) const {
    auto* c = dynamic_cast<Clip*>(at(path));
    return c ? c->currentFrame() : 0;
  }
  // A tile's mark is its glow; the tile must be on show, as the path is not checked for null.
  bool marked(int tile) const { return at("picMc.a" + std::to_string(tile))->glow.has_value(); }

  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

TEST_F(Level10, ThePicturePuzzleSwapsOnlyGridNeighbours) {
  struct Case {
    int first, second;
    bool swaps;
  };
  // Tiles are numbered along rows of four. So 4 and 5 follow each other but lie in different rows,
  // 1 and 6 touch only at a corner, while 1 and 5 are one above the other. The pair 12, 11 shows
  // that order does not matter.
  const Case cases[] = {
      {4, 5, false}, {8, 9, false},  {1, 4, false},
      {1, 6, false}, {3, 3, false},  // across rows, apart, itself
      {1, 5, true},  {6, 7, true},   {6, 10, true},
      {8, 12, true}, {12, 11, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.second));
    go("main1");
    go("zoom10");  // afresh: start faces, nothing marked
    std::string a = "picMc.a" + std::to_string(c.first), b = "picMc.a" + std::to_string(c.second);
    // Read before the first tap, because a swap is recognised by the two tiles trading frames.
    int fa = frame(a), fb = frame(b);
    tap(a);
    EXPECT_TRUE(marked(c.first));
    tap(b);
    // Checked before the clock moves, while a swap still shows both marks. For the pair 3, 3 the
    // second tile is the first one, which keeps its mark.
    EXPECT_EQ(marked(c.second), c.swaps || c.first == c.second);
    EXPECT_EQ(frame(a), c.swaps ? fb : fa);
    EXPECT_EQ(frame(b), c.swaps ? fa : fb);
    runtime_->advance(300);
    // A swap's marks go after the pause; a refused tap leaves the first mark.
    EXPECT_EQ(marked(c.first), !c.swaps);
    // The pair 3, 3 is left out, since its one tile rightly stays marked.
    EXPECT_FALSE(c.first != c.second && marked(c.second));
  }
}

TEST_F(Level10, ASwitchTappedOpenShutAndOpenAgainChangesOncePerTap) {
  go("zoom23");
  const struct {
    int frame;
    const char *open, *closed;
  } steps[] = {{2, "true", "false"}, {1, "false", "true"}, {2, "true", "false"}, {1, "false", "true"}};
  // The tap lands on the inner mc, but the frame that turns is that of its parent s1. The bulb b1
  // keeps the same frame, 2 for open and 1 for shut, and the two flags stay opposite.
  for (auto& s : steps) {
    tap("bcmc.s1.mc");
    EXPECT_EQ(frame("bcmc.s1"), s.frame);
    EXPECT_EQ(frame("bcmc.b1"), s.frame);
    EXPECT_EQ(flag("swiopen1"), s.open);
    EXPECT_EQ(flag("swiclose1"), s.closed);
  }
  // Shown again, the switch stands as its flags say.
  tap("bcmc.s1.mc");
  // The four steps end shut, so the extra tap leaves the switch open. Coming back must then give
  // frame 2, not the shut frame 1.
  go("main1");
  go("zoom23");
  EXPECT_EQ(frame("bcmc.s1"), 2);
  EXPECT_EQ(frame("bcmc.b1"), 2);
}

TEST_F(Level10, RoomTwoStaysShutUntilTheLeverGateIsOpen) {
  // Follows the level's navigation links breadth first from main1, whatever scene is on show. A
  // scene is queued only when its insert is new, so links that lead back cannot loop. Nothing is
  // tapped, so the gate's state is only read.
  auto reachable = [&] {
    std::set<std::string> seen{"main1"};
    std::deque<std::string> todo{"main1"};
    while (!todo.empty()) {
      std::string s = todo.front();
      todo.pop_front();
      for (auto& link : probe_->navigation(s))
        if (seen.insert(link.scene).second) todo.push_back(link.scene);
    }
    return seen;
  };
  // Seen from a room and from a view (where the twins' buttons come from the flags alone).
  for (const char* from : {"main1", "zoom2"}) {
    SCOPED_TRACE(from);
    go(from);
    auto seen = reachable();
    EXPECT_FALSE(seen.count("main2"));
    EXPECT_FALSE(seen.count("main3"));
    // These two show that the search does travel, so the absence of main2 and main3 means they are
    // shut off.
    EXPECT_TRUE(seen.count("main4"));
    EXPECT_TRUE(seen.count("zoom6"));
  }
  EXPECT_EQ(flag("open2"), "false");
}

TEST_F(Level10, EachLinkButtonOpensItsPortalPageAndChangesNothingElse) {
  go("zoom1");
  tap("link1");
  tap("link2");
  const auto& opened = runtime_->services().opened();
  // Must stop the test on a wrong count, as the next lines index both entries, in the order of the
  // taps.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[0].ends_with("walkthroughs/developer.html#portal-1")) << opened[0];
  EXPECT_TRUE(opened[1].ends_with("walkthroughs/developer.html#portal-2")) << opened[1];
  EXPECT_EQ(probe_->sceneLabel(), "zoom1");
}

}  // namespace
