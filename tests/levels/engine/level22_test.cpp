// Level 22 in the built module: the sliding puzzle's taps and a known
// solution, the one-tap props, and a pickup left in mid-flight.
#include "platform/sound.h"
#include "support/built_level.h"

namespace {

using namespace platform;

// Places to tap, in order, from the start faces to the goal.
const int kSolution[] = {4,  5,  6,  12, 11, 10, 9,  3,  4,  5, 11, 10, 16, 15, 14, 8,  2,  3,  19, 4,  10,
                         16, 17, 11, 10, 16, 15, 14, 13, 7,  1, 2,  3,  4,  10, 16, 15, 14, 13, 7,  1,  2,
                         3,  4,  5,  6,  12, 11, 17, 16, 10, 4, 5,  11, 17, 18, 12, 11, 10, 16, 17, 11, 10,
                         16, 15, 14, 8,  9,  10, 16, 15, 9,  8, 14, 15, 9,  8,  7,  13, 14, 8,  9,  3,  19};

class Level22 : public enginetest::BuiltLevel {
 protected:
  Level22() : BuiltLevel(22) {}
  void SetUp() override {
    BuiltLevel::SetUp();
    if (!IsSkipped()) fresh();
  }
  void fresh() {
    open();
    tap("playbtn");
    tap("backbtn");
    runtime_->advance(300);
    ASSERT_EQ(probe_->sceneLabel(), "main1");
  }
  std::string tile(int place) { return "sliding_puzzlesolved10.puz1.i" + std::to_string(place); }
  int face(int place) { return frame(tile(place)); }
  std::vector<int> faces() {
    std::vector<int> f;
    for (int p = 1; p <= 19; ++p) f.push_back(face(p));
    return f;
  }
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

TEST_F(Level22, TheOneTapPropsOpenOnASilentTapOfTheirWholeClip) {
  struct Case {
    const char* view;
    const char* prop;
    const char* flag;
    int open;  // the frame it rests on
  };
  const Case cases[] = {
      {"zoom5", "openable_puzzlesolved1", "puzzlesolved1", 2},    // the cupboard
      {"zoom14", "openable_puzzlesolved9", "puzzlesolved9", 3},   // the switch cover
      {"zoom23", "openable_puzzlesolved6", "puzzlesolved6", 26},  // the lid
  };
  auto clicks = [this] {
    int n = 0;
    for (auto& [id, p] : runtime_->sound().current()) n += p.linkage == "click";
    return n;
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.prop);
    {
      // Shown as the level's own navigation shows it: its taps play the level's sounds.
      ScopedOwner level(game_->owner);
      go(c.view);
    }
    EXPECT_EQ(game_->at(std::string(c.prop) + ".mc"), nullptr);  // no tap area: the clip takes the tap
    tap(c.prop);
    EXPECT_EQ(flag(c.flag), "true");
    EXPECT_EQ(clicks(), 0);
    runtime_->advance(1500);
    EXPECT_EQ(frame(c.prop), c.open);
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
