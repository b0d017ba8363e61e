// Level 27 in the built module: its two wheel locks (gates, wheels of ten
// numbers that wrap), and close-ups that give their item back when closed
// before what they hold is taken.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace {

using namespace platform;

class Level27 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-27.so")) GTEST_SKIP() << "level 25 is not built";
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/level27-test"}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    fresh();
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  // The module loaded afresh and played from its title.
  void fresh() {
    runtime_->loader().unload();
    DisplayObject* root = nullptr;
    runtime_->loader().load(27, *host_, [&](DisplayPtr r) { root = r.get(); }, {});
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
    Point a = from->bounds().centre(), b = to->bounds().centre();
    runtime_->stage().pointerMove(a.x, a.y);
    runtime_->stage().pointerDown(a.x, a.y);
    runtime_->stage().pointerMove(b.x, b.y);
    runtime_->stage().pointerUp(b.x, b.y);
  }
  void tap(const std::string& path) { pointer(game_->at(path), game_->at(path)); }
  void tapItem(const std::string& id) { pointer(probe_->itemHolder(id), probe_->itemHolder(id)); }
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
    tap(holder + ".pt" + std::to_string(item));
    runtime_->advance(800);
  }
  int frame(const std::string& path) { return dynamic_cast<Clip*>(game_->at(path))->currentFrame(); }
  bool shown(const std::string& path) {
    DisplayObject* d = game_->at(path);
    return d && d->visible;
  }
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }

  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

TEST_F(Level27, TheFourWheelLockOpensOnlyOnItsCodeWithEveryWheelSeenAndItsWheelsWrap) {
  struct Case {
    std::vector<const char*> clueViews;  // seen first
    std::vector<int> taps;               // per wheel
    bool opens;
  };
  const std::vector<const char*> all = {"zoom8", "zoom9", "zoom10", "zoom11"};
  const Case cases[] = {
      {all, {3, 2, 0, 1}, true},                            // 4 3 1 2, the third never tapped
      {{"zoom8", "zoom9", "zoom10"}, {3, 2, 0, 1}, false},  // the fourth wheel's view unseen
      {{}, {3, 2, 0, 1}, false},
      {all, {13, 2, 0, 1}, true},  // the first once round, 10 back to 1, and on to 4
      {all, {3, 2, 10, 1}, true},  // the third once round back to 1
      {all, {3, 2, 1, 1}, false},  // the third on 2
      {all, {2, 2, 0, 1}, false},  // the first one short
  };
  const std::string lock = "dial_clickNum1_Corrected";
  for (auto& c : cases) {
    fresh();
    for (auto* v : c.clueViews) go(v);
    go("zoom15");
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(frame(lock + ".L" + std::to_string(w)), 1);
    for (int w = 1; w <= 4; ++w)
      for (int k = 0; k < c.taps[static_cast<std::size_t>(w - 1)]; ++k) tap(lock + ".L" + std::to_string(w));
    EXPECT_EQ(flag("clickNum1_Corrected"), c.opens ? "true" : "false") << c.taps[0] << c.taps[2];
    runtime_->advance(1200);
    EXPECT_EQ(frame(lock), c.opens ? 17 : 1);
    EXPECT_EQ(flag("locked"), "false");
  }
}

// Closed before what it holds is taken, a close-up gives its item back; shown
// again it stands as its flags left it, the gift still on offer.
TEST_F(Level27, ACloseupClosedBeforeItsGiftIsTakenGivesItsItemBack) {
  struct Case {
    const char* view;
    const char* holder;
    int item;
    const char* closeup;
    const char* tapThere;  // "" nothing
    const char* clip;      // its clip there and the frame it shows when opened again
    int frameAgain;
  };
  const Case cases[] = {
      {"zoom5", "holder_stick_taken1", 5, "iner1", "", "magudi", 1},
      {"zoom12", "holder_wood_taken1", 9, "iner3", "openable_open1.mc", "openable_open1", 28},
  };
  for (auto& c : cases) {
    fresh();
    take(c.view, c.holder, c.item);
    std::string id = "i" + std::to_string(c.item);
    tapItem(id);
    runtime_->advance(100);
    ASSERT_EQ(probe_->sceneLabel(), c.closeup);
    if (*c.tapThere) {
      tap(c.tapThere);
      runtime_->advance(2000);
    }
    // Inside a close-up, pressing the item neither drags it nor opens anything.
    tapItem(id);
    runtime_->advance(100);
    EXPECT_EQ(probe_->sceneLabel(), c.closeup);
    tap("closeBtn");
    runtime_->advance(100);
    EXPECT_EQ(probe_->sceneLabel(), c.view);
    ASSERT_NE(probe_->itemHolder(id), nullptr) << id;
    EXPECT_TRUE(probe_->itemHolder(id)->visible) << id;
    tapItem(id);
    runtime_->advance(100);
    EXPECT_EQ(frame(c.clip), c.frameAgain) << id;
  }
}

}  // namespace
