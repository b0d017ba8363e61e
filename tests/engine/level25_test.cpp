// Level 25 in the built module: its two wheel locks (gates, wrapping
// wheels), the ground's chain of sticks (one drop, one stage) and the flower
// box showing what is in when seen again.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace {

using namespace platform;

// Drives the built level through its stage as a player would, with taps and drags on a virtual
// clock, and checks flags, scene labels and frames through the probe. SetUp calls fresh(), which
// loads the module and taps Play, so a test body starts in main1. From there go() switches scenes
// directly instead of following the level's own links. Time moves when advance() is called, so the
// waits after taps and drops are part of what is checked.
class Level25 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-25.so")) GTEST_SKIP() << "level 25 is not built";
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/level25-test"}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    fresh();
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when no runtime was made.
    if (runtime_) runtime_->loader().unload();
  }
  // The module loaded afresh and played from its title.
  void fresh() {
    // Unloading comes first, so game_ and probe_ from an earlier round must not be used again
    // until they are set below.
    runtime_->loader().unload();
    DisplayObject* root = nullptr;
    runtime_->loader().load(25, *host_, [&](DisplayPtr r) { root = r.get(); }, {});
    runtime_->advance(500);
    ASSERT_NE(root, nullptr);
    game_ = dynamic_cast<Clip*>(root->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
    tap("playbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  void pointer(DisplayObject* from, DisplayObject* to) {
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    // Both centres are read before the press, so the release goes where the target stood at the
    // start. When from and to are the same object, this is a plain tap.
    Point a = from->bounds().centre(), b = to->bounds().centre();
    runtime_->stage().pointerMove(a.x, a.y);
    runtime_->stage().pointerDown(a.x, a.y);
    runtime_->stage().pointerMove(b.x, b.y);
    runtime_->stage().pointerUp(b.x, b.y);
  }
  void tap(const std::string& path) { pointer(game_->at(path), game_->at(path)); }
  void drag(const std::string& item, const std::string& target) {
    pointer(probe_->itemHolder(item), game_->at(target));
  }
  void go(const std::string& scene) {
    game_->gotoAndStop(scene);
    runtime_->advance(50);
  }
  // Takes a pickup in `scene`: the holder's child offering `item`.
  void take(const std::string& scene, const std::string& holder, int item) {
    go(scene);
    // Item 6 in holder_spade_taken1 is tapped as holder_spade_taken1.pt6; once held, it is dragged
    // by the id i6.
    tap(holder + ".pt" + std::to_string(item));
    runtime_->advance(800);
  }
  int frame(const std::string& path) { return dynamic_cast<Clip*>(game_->at(path))->currentFrame(); }
  bool shown(const std::string& path) {
    DisplayObject* d = game_->at(path);
    return d && d->visible;
  }
  // An unknown flag reads "(none)", so a misspelt name fails a comparison with "false" instead of
  // passing it.
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }

  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  // Both point at the same gameMc clip inside the loaded level; fresh() renews them together.
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

TEST_F(Level25, TheWheelLocksOpenOnlyOnTheirCodeWithTheirClueSeenAndTheirWheelsWrap) {
  struct Case {
    const char* view;
    const char* lock;
    const char* clueView;   // shown first ("" none)
    std::vector<int> taps;  // per wheel
    bool opens;
  };
  // A wheel starts on 1 and has nine faces: 14 taps lead to 1 + 14 = 15, less 9 is 6, the same
  // face as 5 taps. Likewise, 9 taps bring a wheel back to 1.
  const Case cases[] = {
      {"zoom24", "dial_clickNum1_Corrected", "", {5, 8, 2}, false},        // the code, but no clue
      {"zoom24", "dial_clickNum1_Corrected", "zoom16", {4, 8, 2}, false},  // one wheel short
      {"zoom24", "dial_clickNum1_Corrected", "zoom16", {14, 8, 2}, true},  // once round and on to 6
      {"zoom27", "dial_clickNum2_Corrected", "", {1, 0, 2}, false},        // its clue is the paper
      {"zoom27", "dial_clickNum2_Corrected", "", {1, 9, 2}, false},        // 1 again, but tapped through
  };
  for (auto& c : cases) {
    fresh();
    if (*c.clueView) go(c.clueView);
    go(c.view);
    std::string lock = c.lock;
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(frame(lock + ".L" + std::to_string(w)), 1);
    for (int w = 1; w <= 3; ++w)
      for (int k = 0; k < c.taps[static_cast<std::size_t>(w - 1)]; ++k) tap(lock + ".L" + std::to_string(w));
    // Cutting the five characters of "dial_" from the clip's name leaves the flag's name,
    // clickNum1_Corrected for the first lock.
    std::string solved = lock.substr(5);
    EXPECT_EQ(flag(solved), c.opens ? "true" : "false") << lock;
    // The flag is expected right after the last tap, but the lock's clip needs this time to reach
    // its open frame and release "locked".
    runtime_->advance(1200);
    EXPECT_EQ(frame(lock), c.opens ? 16 : 1) << lock;
    EXPECT_EQ(flag("locked"), "false");
  }
}

TEST_F(Level25, OneStickFillsOneStageOfTheGround) {
  take("zoom6", "holder_spade_taken1", 6);
  take("zoom11", "holder_plantsticks_taken1", 9);
  take("zoom11", "holder_plantsticks_taken2", 10);
  go("zoom14");
  drag("i6", "ground");
  runtime_->advance(6000);
  ASSERT_EQ(frame("ground"), 126);
  drag("i10", "ground");
  // The second stick, i10, is dropped first and still sets the first flag: stages fill in order,
  // whichever stick is used.
  EXPECT_EQ(flag("plantstick_hit1"), "true");
  EXPECT_EQ(flag("plantstick_hit2"), "false");
  EXPECT_EQ(flag("plantstick_hit3"), "false");
  // Three items were taken; the spade and i10 are used up, which leaves i9.
  EXPECT_EQ(probe_->heldItems().size(), 1u);
  runtime_->advance(1000);
  // Seen again, the ground rests on the stage its flags reach.
  go("main2");
  go("zoom14");
  EXPECT_EQ(frame("ground"), 137);
}

TEST_F(Level25, TheFlowerBoxShowsExactlyThePlacedFlowersWhenSeenAgain) {
  take("zoom2", "holder_flower_taken1", 2);
  take("zoom4", "holder_flower_taken3", 4);
  go("zoom5");
  // The flowers go in against their numbering, and one of the three is never taken, so the box has
  // a gap to show.
  drag("i4", "box");
  drag("i2", "box");
  go("main1");
  go("zoom5");
  EXPECT_EQ(frame("box"), 1);
  EXPECT_TRUE(shown("box.i1"));
  // Places follow the number in the holder's name, not the item's: i4 came from
  // holder_flower_taken3 and shows as box.i3, so box.i2 stays empty although item i2 was placed.
  EXPECT_FALSE(shown("box.i2"));
  EXPECT_TRUE(shown("box.i3"));
  EXPECT_EQ(flag("flowerhitsolved"), "false");
}

}  // namespace
