// Level 22 in the built module: the sliding puzzle's taps and a known
// solution, and a pickup left in mid-flight.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/clip.h"
#include "platform/loader.h"
#include "platform/probe.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace {

using namespace platform;

// Places to tap, in order, from the start faces to the goal.
const int kSolution[] = {4,  5,  6,  12, 11, 10, 9,  3,  4,  5, 11, 10, 16, 15, 14, 8,  2,  3,  19, 4,  10,
                         16, 17, 11, 10, 16, 15, 14, 13, 7,  1, 2,  3,  4,  10, 16, 15, 14, 13, 7,  1,  2,
                         3,  4,  5,  6,  12, 11, 17, 16, 10, 4, 5,  11, 17, 18, 12, 11, 10, 16, 17, 11, 10,
                         16, 15, 14, 8,  9,  10, 16, 15, 9,  8, 14, 15, 9,  8,  7,  13, 14, 8,  9,  3,  19};

class Level22 : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = ROOMESCAPE_LEVEL_DIR;
    if (!std::filesystem::exists(folder + "/level-22.so")) GTEST_SKIP() << "level 22 is not built";
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{
        .headless = true,
        .virtualClock = true,
        .overrides = {{"levelFolder", folder}, {"dataFolder", ::testing::TempDir() + "/level22-test"}}});
    host_ = make<Clip>();
    runtime_->stage().setRoot(host_);
    fresh();
  }
  void TearDown() override {
    if (runtime_) runtime_->loader().unload();
  }
  void open() {
    runtime_->loader().unload();
    DisplayObject* root = nullptr;
    runtime_->loader().load(22, *host_, [&](DisplayPtr r) { root = r.get(); }, {});
    runtime_->advance(500);
    ASSERT_NE(root, nullptr);
    game_ = dynamic_cast<Clip*>(root->getChildByName("gameMc"));
    probe_ = dynamic_cast<LevelProbe*>(game_);
    ASSERT_NE(probe_, nullptr);
  }
  void fresh() {
    open();
    tap("playbtn");
    tap("backbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  void tap(const std::string& path) {
    DisplayObject* d = game_->at(path);
    ASSERT_NE(d, nullptr) << path;
    Point p = d->bounds().centre();
    runtime_->stage().pointerMove(p.x, p.y);
    runtime_->stage().pointerDown(p.x, p.y);
    runtime_->stage().pointerUp(p.x, p.y);
  }
  void go(const std::string& scene) {
    game_->gotoAndStop(scene);
    runtime_->advance(50);
  }
  std::string tile(int place) { return "sliding_puzzlesolved10.puz1.i" + std::to_string(place); }
  int face(int place) { return dynamic_cast<Clip*>(game_->at(tile(place)))->currentFrame(); }
  std::vector<int> faces() {
    std::vector<int> f;
    for (int p = 1; p <= 19; ++p) f.push_back(face(p));
    return f;
  }
  std::string flag(const std::string& name) const { return probe_->flag(name).value_or("(none)"); }

  std::unique_ptr<Runtime> runtime_;
  DisplayPtr host_;
  Clip* game_ = nullptr;
  LevelProbe* probe_ = nullptr;
};

const std::vector<int> kStart = {1, 2, 3, 1, 2, 3, 4, 6, 5, 5, 6, 4, 4, 5, 6, 2, 3, 1, 7};

TEST_F(Level22, OnlyATileBesideTheEmptyPlaceSlidesAndOnlyWhenNoneMoves) {
  struct Case {
    std::vector<int> taps;  // within one move's half second
    std::vector<int> changed;
  };
  const Case cases[] = {
      {{19}, {}},         // the empty place itself
      {{1}, {}},          // a tile that does not touch it
      {{3}, {3, 19}},     // a neighbour: its picture goes up, the empty place comes down
      {{3, 4}, {3, 19}},  // the second tap lands during the move
  };
  for (auto& c : cases) {
    go("zoom23");
    go("zoom17");
    ASSERT_EQ(faces(), kStart);
    for (int t : c.taps) {
      tap(tile(t));
      runtime_->advance(100);
    }
    runtime_->advance(600);
    std::vector<int> want = kStart;
    if (!c.changed.empty()) std::swap(want[2], want[18]);
    EXPECT_EQ(faces(), want);
    DisplayObject* moved = game_->at(tile(3));
    EXPECT_FALSE(moved->glow.has_value());
    EXPECT_EQ(flag("locked"), "false");
  }
}

TEST_F(Level22, TheKnownSolutionEndsTheLevelOnCongAlsoWhenLeftWhileTheBoardCloses) {
  for (bool leave : {false, true}) {
    fresh();
    go("zoom23");
    go("zoom17");
    for (int t : kSolution) {
      tap(tile(t));
      runtime_->advance(600);
    }
    EXPECT_EQ(flag("puzzlesolved10"), "true");
    EXPECT_EQ(flag("locked"), "true");  // the board closes
    if (leave) {
      // Continued, the solved board goes straight to the score.
      open();
      tap("continuebtn");
    }
    runtime_->advance(1500);
    EXPECT_EQ(probe_->sceneLabel(), "cong");
    EXPECT_EQ(flag("locked"), "false");
  }
}

TEST_F(Level22, APickupLeftInMidFlightIsOfferedAgain) {
  runtime_->advance(1500);  // a second played: the record holds "saved"
  tap("pickup_i1_taken");
  runtime_->advance(200);
  EXPECT_EQ(flag("i1_taken"), "false");
  // Leaving now loses nothing: the next visit continues with the axe still there.
  open();
  tap("continuebtn");
  runtime_->advance(300);
  ASSERT_EQ(probe_->sceneLabel(), "main1");
  EXPECT_EQ(flag("i1_taken"), "false");
  DisplayObject* axe = game_->at("pickup_i1_taken");
  ASSERT_NE(axe, nullptr);
  EXPECT_TRUE(axe->visible);
  EXPECT_TRUE(probe_->heldItems().empty());
  tap("pickup_i1_taken");
  runtime_->advance(800);
  EXPECT_EQ(flag("i1_taken"), "true");
  EXPECT_EQ(probe_->heldItems().size(), 1u);
}

}  // namespace
