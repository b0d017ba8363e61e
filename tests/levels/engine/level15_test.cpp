// Level 15's two-use magnet, in the built module: either order of its two
// targets, and a game left while either target plays.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace {

using namespace platform;

class Level15 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-15.so")) GTEST_SKIP() << "level 15 is not built";
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/level15-test"}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    fresh();
  }
  // A new game from the title (Play clears a saved one).
  void fresh() {
    open();
    tap("playbtn");
    tap("backbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  // Back into the module, continuing the saved game.
  void resume() {
    open();
    runtime_->advance(1600);
    tap("continuebtn");
    runtime_->advance(300);
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  // The module loaded afresh, on its title scene.
  void open() {
    runtime_->loader().unload();
    DisplayObject* root = nullptr;
    runtime_->loader().load(15, *host_, [&](DisplayPtr r) { root = r.get(); }, {});
    runtime_->advance(2000);
    ASSERT_NE(root, nullptr);
    game_ = dynamic_cast<Clip*>(root->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
  }
  void pointer(DisplayObject* from, DisplayObject* to) {
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    Point a = from->bounds().centre(), b = to->bounds().centre();
    runtime_->stage().pointerMove(a.x, a.y);
    runtime_->stage().pointerDown(a.x, a.y);
    runtime_->stage().pointerMove(b.x, b.y);
    runtime_->stage().pointerUp(b.x, b.y);
  }
  void tap(const std::string& path) { pointer(game_->at(path), game_->at(path)); }
  void go(const std::string& scene) {
    game_->gotoAndStop(scene);
    runtime_->advance(50);
  }
  bool magnetShown() const {
    DisplayObject* h = probe_->itemHolder("i1");
    return h && h->visible;
  }
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }
  // The magnet onto the target of `view`.
  void useMagnet(const std::string& view) {
    go(view);
    pointer(probe_->itemHolder("i1"), game_->at(view == "zoom2" ? "holeMc" : "lmc"));
  }
  void takeMagnet() {
    go("zoom11");
    tap("pt1");
    runtime_->advance(800);
    ASSERT_TRUE(magnetShown());
  }

  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

TEST_F(Level15, TheMagnetServesBothTargetsInEitherOrder) {
  for (bool holeFirst : {true, false}) {
    fresh();
    takeMagnet();
    useMagnet(holeFirst ? "zoom2" : "zoom3");
    EXPECT_FALSE(magnetShown());  // hidden while the first target plays
    runtime_->advance(1500);
    EXPECT_TRUE(magnetShown());  // back in its slot
    useMagnet(holeFirst ? "zoom3" : "zoom2");
    EXPECT_EQ(flag("magnet_hitted1"), "true");
    EXPECT_EQ(flag("magnet_hitted2"), "true");
    runtime_->advance(1500);
    EXPECT_FALSE(magnetShown());
    EXPECT_EQ(flag("locked"), "false");
    resume();  // gone for good, not only hidden
    EXPECT_FALSE(magnetShown());
  }
}

TEST_F(Level15, AGameLeftWhileATargetPlaysKeepsTheMagnetOnlyAfterTheFirstUse) {
  for (int uses : {1, 2}) {
    fresh();
    takeMagnet();
    if (uses == 2) {
      useMagnet("zoom3");
      runtime_->advance(1500);
    }
    useMagnet("zoom2");
    runtime_->advance(200);  // left during the animation
    resume();
    ASSERT_EQ(probe_->sceneLabel(), "zoom2");
    EXPECT_EQ(magnetShown(), uses == 1);
    EXPECT_EQ(flag("magnet_hitted1"), "true");
    // The hole stands open with its plate piece.
    EXPECT_TRUE(game_->at("holeMc.pt2") && game_->at("holeMc.pt2")->visible);
    if (uses == 1) {
      // The magnet still serves the other target, and then leaves.
      useMagnet("zoom3");
      runtime_->advance(1500);
      EXPECT_FALSE(magnetShown());
    }
  }
}

}  // namespace
